// The Misc menu's number tools on the displayed value: random value, primality, prime searches,
// factors, Mersenne exponents and random primes. A tool's answer is the display text; an argument
// outside its domain is refused with a BigNumberError.
#include "ap_engine.h"
#include "ap_errors.h"
#include "ap_number_text.h"
#include "big_number.h"
#include "error_texts.h"
#include "number_tools.h"
#include "platform.h"
#include "prime64.h"

using NTL::RR;
using NTL::ZZ;

namespace {

constexpr long MERSENNE_LIMIT = 74207281;
constexpr long MAX_RANDOM_PRIME_BITS = 1048576;

wxString Integer(const ZZ& n) { return Text(IntegerText(n)); }

void Refuse(bool refused, BigFailure failure, const char* why) {
    if (refused) throw BigNumberError(failure, why);
}

wxString RandomAnswer(const RR&) {
    RR v;
    NTL::random(v);
    return Text(FloatText(v));
}

wxString IsPrimeAnswer(const RR& x) {
    return x >= 2 && IsProbablePrime(FloorToInteger(x), 10, CurrentCancel()) ? "1" : "0";
}

wxString NextPrimeAnswer(const RR& x) {
    return Integer(x < 2 ? ZZ(2) : NextPrimeAfter(FloorToInteger(x), CurrentCancel()));
}

wxString PreviousPrimeAnswer(const RR& x) {
    Refuse(x <= 3, BigFailure::InvalidInput, "no prime below");
    return Integer(PreviousPrimeBefore(FloorToInteger(x), CurrentCancel()));
}

wxString FactorAnswer(const RR& x) {
    Refuse(x < 2, BigFailure::InvalidInput, "no factor below 2");
    const FactorResult found = FindBigFactor(FloorToInteger(x), CurrentCancel());
    return found.found ? Integer(found.factor) : wxString(ERROR_FUNCTION_FAILED);
}

// What the search cannot split is shown beside the primes it found, with the failure.
wxString FactorsAnswer(const RR& x) {
    Refuse(x < 2, BigFailure::InvalidInput, "no factor below 2");
    const Factorisation factors = FactorAll(FloorToInteger(x), CurrentCancel());
    wxString text;
    for (const ZZ& p : factors.primes) text += Integer(p) + "*";
    if (!factors.complete) text += Integer(factors.rest) + ", " + ERROR_FUNCTION_FAILED + "*";
    text.RemoveLast();
    return text;
}

wxString IsMersenneAnswer(const RR& x) {
    Refuse(x > MERSENNE_LIMIT, BigFailure::Overflow, "above limit");
    Refuse(x < 0, BigFailure::InvalidInput, "negative exponent");
    const unsigned long p = NTL::to_ulong(FloorToInteger(x));
    Refuse(!IsPrime64(p), BigFailure::InvalidInput, "exponent not prime");
    bool known = false;
    for (uint32_t e : MERSENNE_EXPONENTS) known = known || e == p;
    return known ? "1" : "0";
}

wxString RandomPrimeAnswer(const RR& x) {
    Refuse(x < 1, BigFailure::InvalidInput, "no size");
    const ZZ n = FloorToInteger(x);
    Refuse(n <= 0, BigFailure::InvalidInput, "no size");
    // floor(log2 n), exactly and without a logarithm at the working precision.
    const long b = NTL::NumBits(n) - 1;
    Refuse(b < 2 || b > MAX_RANDOM_PRIME_BITS, BigFailure::InvalidInput, "size outside 2 ... 2^20");
    return Integer(RandomPrime(b, CurrentCancel()));
}

// What each tool of the Misc menu (calc_menus.h) answers for the display's value.
struct ToolAnswer {
    int id;
    wxString (*answer)(const RR& x);
};

const ToolAnswer TOOLS[] = {
    {MENU_RANDOM, RandomAnswer},          {MENU_IS_PRIME, IsPrimeAnswer},
    {MENU_NEXT_PRIME, NextPrimeAnswer},   {MENU_PREVIOUS_PRIME, PreviousPrimeAnswer},
    {MENU_FACTOR, FactorAnswer},          {MENU_FACTORS, FactorsAnswer},
    {MENU_IS_MERSENNE, IsMersenneAnswer}, {MENU_RANDOM_PRIME, RandomPrimeAnswer},
};

}  // namespace

// The time label shows how long the tool took.
void ApEngine::NumberTool(const CalcMenuItem& tool, const RR& x) {
    const uint64_t start = NowMs();
    for (const ToolAnswer& row : TOOLS) {
        if (row.id != tool.id) continue;
        try {
            if (tool.form == CallForm::NoArgument)
                ShowName(tool.callName, true);
            else
                ShowCall(tool.callName, tool.form == CallForm::CallWhole);
            entry_.display = row.answer(x);
        } catch (...) {
            ShowError(FailureText(std::current_exception()));
        }
    }
    state.elapsedMs = static_cast<uint32_t>(NowMs() - start);
    AppendHistory(false);
}
