// Helpers shared by the big-number routines; not for use outside precise/bignum.
#pragma once

#include <NTL/RR.h>
#include <NTL/ZZ.h>

#include <new>
#include <string>
#include <vector>

#include "big_number.h"

namespace bignum_detail {

[[noreturn]] inline void Fail(BigFailure failure, const char* why) {
    throw BigNumberError(failure, why);
}

// The NTL build on this platform ends the process on a refused argument (it is built without
// exceptions), so every routine checks domains and magnitudes before NTL sees them. Guarded
// turns what may still be thrown (allocation failure, and NTL errors should NTL ever be built
// with exceptions) into a BigNumberError.
template <class Body>
auto Guarded(Body&& body) -> decltype(body()) {
    try {
        return body();
    } catch (const NTL::InputErrorObject& e) {
        throw BigNumberError(BigFailure::InvalidInput, e.what());
    } catch (const NTL::ErrorObject& e) {
        throw BigNumberError(BigFailure::Overflow, e.what());
    } catch (const std::bad_alloc&) {
        throw BigNumberError(BigFailure::Overflow, "out of memory");
    }
}

// Temporarily changes the working precision of the calling thread.
class PrecisionScope {
  public:
    explicit PrecisionScope(long bits) : saved_(NTL::RR::precision()) {
        NTL::RR::SetPrecision(bits);
    }
    ~PrecisionScope() { NTL::RR::SetPrecision(saved_); }
    PrecisionScope(const PrecisionScope&) = delete;
    PrecisionScope& operator=(const PrecisionScope&) = delete;

  private:
    long saved_;
};

// Decimal digits (optional leading "-") to a big integer, subquadratic. The text must be valid.
NTL::ZZ DecimalToInteger(const std::string& text);

// FloatText(m) + "e" + IntegerText(k), where a float text that already carries an exponent
// ("0.25e101") has it added into k: the float text alone would leave two exponents in the text.
std::string JoinExponent(const NTL::RR& m, const NTL::ZZ& k);

// Product of the integers hi, hi-1, ..., hi-count+1 (count >= 0) by a balanced product tree.
NTL::ZZ FallingProduct(const NTL::ZZ& hi, long count, const CancelToken& cancel);

// The binomial coefficient C(n, k) for 0 <= k <= n <= kPrimeBinomialLimit, exactly: the product
// of its prime powers (Legendre's formula), far quicker than two products of k factors and their
// quotient.
inline constexpr long kPrimeBinomialLimit = 200000;
NTL::ZZ BinomialByPrimes(long n, long k, const CancelToken& cancel);

// True when pi is kept (for the whole process) for `bits` bits or more.
bool PiHolds(long bits);

// log2 |x| rounded up (x != 0): x lies in [2^(m-1), 2^m).
inline long BinaryMagnitude(const NTL::RR& x) { return x.exponent() + NumBits(x.mantissa()); }

// Results whose binary exponent passes this are refused before NTL computes them; NTL itself
// gives up at 2^60, and the margin leaves room for the caller's next few operations.
inline constexpr long kMaxBinaryExponent = 1L << 52;

// Working precision for a quantity whose fractional part matters and whose integer part has
// about `magnitude` bits (10^frac of an exponent, for instance): the integer part must not eat
// the bits of the fraction. The extra bits are capped so that astronomically large exponents
// cost no more than a few times the plain computation.
inline long GuardedPrecision(long bits, long magnitude) {
    long extra = magnitude > 0 ? magnitude + 16 : 16;
    long cap = 2 * bits + 256;
    return bits + (extra < cap ? extra : cap);
}

// Number of decimal digits a big float would have left of the point (0 for |x| < 1), from its
// binary exponent; an upper estimate good to one digit.
double DecimalMagnitude(const NTL::RR& x);

// x - floor, exactly, then rounded to the working precision: floor may carry more bits than the
// working precision, and rounding it first would leave a "fraction" of any size.
NTL::RR FractionalPart(const NTL::RR& x, const NTL::ZZ& floor);

// Fixed-point big integers: y as round-toward-zero y * 2^bits.
NTL::ZZ ToFixed(const NTL::RR& y, long bits);

// exp, e^x - 1, ln, ln(1 + x), log10, x^y (x > 0) and 10^x at the working precision, giving
// the same digits as NTL's exp, expm1, log, log1p, log10 and pow but much faster at thousands of
// digits. Arguments must be inside the domains the callers check (log of x > 0, x > -1).
NTL::RR Exp(const NTL::RR& x);
NTL::RR Expm1(const NTL::RR& x);
NTL::RR Log(const NTL::RR& x);
NTL::RR Log1p(const NTL::RR& x);
NTL::RR Log10(const NTL::RR& x);
NTL::RR Pow(const NTL::RR& x, const NTL::RR& y);
NTL::RR TenTo(const NTL::RR& f);
NTL::RR Ln10();

// Angles beyond 2^kMaxTrigMagnitude are refused: reducing them needs pi to that many bits.
inline constexpr long kMaxTrigMagnitude = 200000;

// sin x and cos x at the working precision (either pointer may be null); same digits as NTL's
// sin and cos, a fraction of their time at thousands of digits.
void SinCos(const NTL::RR& x, NTL::RR* sine, NTL::RR* cosine);

}  // namespace bignum_detail
