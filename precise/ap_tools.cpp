// The Misc menu's number tools on the displayed value: random value, primality, prime searches,
// factors, Mersenne exponents and random primes.
#include "ap_engine.h"
#include "ap_errors.h"
#include "bignum/big_number.h"
#include "number_tools.h"
#include "platform.h"
#include "prime64.h"

using NTL::RR;
using NTL::ZZ;

namespace {

constexpr long kMersenneLimit = 74207281;
constexpr long kMaxRandomPrimeBits = 1048576;

}  // namespace

void ApEngine::NumberTool(int id, const RR& x) {
    const uint64_t start = NowMs();
    try {
        switch (id) {
            case kToolRandom: {
                ShowName("Random", true);
                RR v;
                NTL::random(v);
                ShowFloat(v);
                break;
            }
            case kToolIsPrime:
                ShowCall("IsPrime", false);
                state.display =
                    x >= 2 && IsProbablePrime(FloorToInteger(x), 10, CurrentCancel()) ? "1" : "0";
                break;
            case kToolNextPrime:
                ShowCall("NextPrime", false);
                ShowInteger(x < 2 ? ZZ(2) : NextPrimeAfter(FloorToInteger(x), CurrentCancel()));
                break;
            case kToolPreviousPrime:
                ShowCall("PreviousPrime", false);
                if (x <= 3) throw BigNumberError(BigFailure::InvalidInput, "no prime below");
                ShowInteger(PreviousPrimeBefore(FloorToInteger(x), CurrentCancel()));
                break;
            case kToolFactor: {
                ShowCall("Factor", true);
                if (x < 2) throw BigNumberError(BigFailure::InvalidInput, "no factor below 2");
                const FactorResult found = FindBigFactor(FloorToInteger(x), CurrentCancel());
                if (found.found)
                    ShowInteger(found.factor);
                else
                    ShowError(kErrorFunctionFailed);
                break;
            }
            case kToolFactors: {
                ShowCall("Factors", true);
                if (x < 2) throw BigNumberError(BigFailure::InvalidInput, "no factor below 2");
                const Factorisation factors = FactorAll(FloorToInteger(x), CurrentCancel());
                wxString text;
                for (const ZZ& p : factors.primes) text += Text(IntegerText(p)) + "*";
                if (!factors.complete)
                    text += Text(IntegerText(factors.rest)) + ", " + kErrorFunctionFailed + "*";
                text.RemoveLast();
                state.display = text;
                break;
            }
            case kToolIsMersenne: {
                ShowCall("IsMersennePrime", true);
                if (x > kMersenneLimit) throw BigNumberError(BigFailure::Overflow, "above limit");
                if (x < 0) throw BigNumberError(BigFailure::InvalidInput, "negative exponent");
                const ZZ n = FloorToInteger(x);
                if (!IsPrime64(NTL::to_ulong(n)))
                    throw BigNumberError(BigFailure::InvalidInput, "exponent not prime");
                const unsigned long p = NTL::to_ulong(n);
                bool known = false;
                for (uint32_t e : MERSENNE_EXPONENTS) known = known || e == p;
                state.display = known ? "1" : "0";
                break;
            }
            case kToolRandomPrime: {
                ShowCall("RandomPrime", true);
                if (x < 1) throw BigNumberError(BigFailure::InvalidInput, "no size");
                const ZZ n = FloorToInteger(x);
                if (n <= 0) throw BigNumberError(BigFailure::InvalidInput, "no size");
                // floor(log2 n), exactly and without a logarithm at the working precision.
                const long b = NTL::NumBits(n) - 1;
                if (b < 2 || b > kMaxRandomPrimeBits)
                    throw BigNumberError(BigFailure::InvalidInput, "size outside 2 ... 2^20 bits");
                ShowInteger(RandomPrime(b, CurrentCancel()));
                break;
            }
        }
    } catch (...) {
        ShowError(FailureText(std::current_exception()));
    }
    state.elapsedMs = static_cast<uint32_t>(NowMs() - start);
    AppendHistory(false);
}
