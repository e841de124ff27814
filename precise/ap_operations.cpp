/*
 * Maps each calculator key to the big-number work it runs, in two tables: binary operators and
 * one-argument functions. Each row holds the key, the text written into the expression, and an
 * optional check. The check returns an error text that refuses the operands before anything is
 * computed, or null to let them through. Each row also holds the routine that computes the result
 * and returns it as display text. FindApOperator and FindApFunction look a key up in its table.
 * Shift, used by lsh, rsh, rol and ror, throws an overflow error when a left shift would exceed
 * the integer length limit.
 */
#include "ap_operations.h"

#include "ap_guards.h"
#include "ap_number_text.h"
#include "big_number.h"
#include "error_texts.h"

using NTL::RR;
using NTL::ZZ;

namespace {

using A = KeyAction;

// Shifted integers are held to the length the big-number routines allow any integer text
// (log2(10) bits per decimal digit).
constexpr long MAX_INTEGER_BITS = static_cast<long>(kMaxIntegerDigits * 3.3219280948873623);
// e^|x| beyond 2^(2^50) is past any exponent the big floats hold.
constexpr long MAX_HYPERBOLIC_EXPONENT = 50;

// Float and Integer write a result as display text through the big-number routines. Floor gives
// the integer that the integer operators work on.
wxString Float(const RR& v) { return Text(FloatText(v)); }
wxString Integer(const ZZ& n) { return Text(IntegerText(n)); }
ZZ Floor(const RR& x) { return FloorToInteger(x); }

// ---- binary operations

const char* ZeroDivisor(const RR&, const RR& x) {
    // A zero divisor is refused with the divide-by-zero text, so Divide never sees one.
    return NTL::IsZero(x) ? ERROR_DIVIDE_BY_ZERO : nullptr;
}
const char* NoRemainder(const RR&, const RR& x) {
    // Remainder divides integer parts, so a divisor whose integer part is 0 is refused even though
    // it is not zero, such as 0.7.
    return NTL::IsZero(Floor(x)) ? ERROR_UNDEFINED : nullptr;
}
const char* PowerOutOfReach(const RR& a, const RR& x) {
    // PowerInReach estimates y·log10|a| in double precision. A result whose decimal exponent
    // reaches 10^100 is refused as overflow before PowerText runs.
    return PowerInReach(a, x) ? nullptr : ERROR_OVERFLOW;
}
// A root of degree 0 has no value.
const char* RootOutOfDomain(const RR& a, const RR& x) {
    if (NTL::IsZero(x)) return ERROR_INVALID_INPUT;
    // A root of degree x is a^(1/x), so it passes the same reach test as that power: a degree of
    // 0.001 is tested as a raised to 1000.
    return PowerOutOfReach(a, 1 / x);
}

// The four arithmetic operators compute at the RR precision in force and write the full float.
wxString Add(const RR& a, const RR& x, const ApPrecision&) { return Float(a + x); }
wxString Subtract(const RR& a, const RR& x, const ApPrecision&) { return Float(a - x); }
wxString Multiply(const RR& a, const RR& x, const ApPrecision&) { return Float(a * x); }
wxString Divide(const RR& a, const RR& x, const ApPrecision&) { return Float(a / x); }

// Floor division: the remainder is 0 or has the sign of the divisor.
wxString Remainder(const RR& a, const RR& x, const ApPrecision&) {
    ZZ remainder;
    // With floored quotients, -7 mod 3 is -7 - 3·(-3) = 2, and 7 mod -3 is 7 - (-3)·(-3) = -2.
    NTL::rem(remainder, Floor(a), Floor(x));
    return Integer(remainder);
}

wxString Choose(const RR& a, const RR& x, const ApPrecision& p) {
    // nCr and nPr take both floors, both precision settings and the running event's cancel token.
    return Text(CombinationsText(Floor(a), Floor(x), p.bits, p.digits, CurrentCancel()));
}
wxString Arrange(const RR& a, const RR& x, const ApPrecision& p) {
    return Text(PermutationsText(Floor(a), Floor(x), p.bits, p.digits, CurrentCancel()));
}
wxString Power(const RR& a, const RR& x, const ApPrecision& p) {
    return Text(PowerText(a, x, p.bits, p.digits));
}
wxString Root(const RR& a, const RR& x, const ApPrecision& p) {
    return Text(RootText(a, x, p.bits, p.digits));
}

// A negative count shifts the other way.
wxString ShiftLeft(const RR& a, const RR& x, const ApPrecision&) {
    // 5 lsh -1 becomes 5 rsh 1, which is 2.
    return Integer(Shift(Floor(a), Floor(x), true));
}
wxString ShiftRight(const RR& a, const RR& x, const ApPrecision&) {
    return Integer(Shift(Floor(a), Floor(x), false));
}
// The bitwise operations act on the magnitudes: -6 AND 3 is 2.
wxString And(const RR& a, const RR& x, const ApPrecision&) {
    return Integer(NTL::abs(Floor(a)) & NTL::abs(Floor(x)));
}
wxString Or(const RR& a, const RR& x, const ApPrecision&) {
    // On magnitudes, -6 is 110 and 3 is 011, so OR gives 111 = 7.
    return Integer(NTL::abs(Floor(a)) | NTL::abs(Floor(x)));
}
wxString Xor(const RR& a, const RR& x, const ApPrecision&) {
    // Likewise, -6 XOR 3 gives 110 ^ 011 = 101 = 5.
    return Integer(NTL::abs(Floor(a)) ^ NTL::abs(Floor(x)));
}

// The first flag is set on exactly the rows whose routines floor their operands: mod, nCr, nPr,
// the shifts and the bitwise operators.
const ApOperator OPERATORS[] = {
    {A::Add, " + ", false, nullptr, true, Add},
    {A::Subtract, " - ", false, nullptr, true, Subtract},
    {A::Multiply, " * ", false, nullptr, true, Multiply},
    {A::Divide, " / ", false, ZeroDivisor, false, Divide},
    {A::Mod, " mod ", true, NoRemainder, true, Remainder},
    {A::Combinations, " nCr ", true, nullptr, true, Choose},
    {A::Permutations, " nPr ", true, nullptr, true, Arrange},
    {A::Power, " ^ ", false, PowerOutOfReach, true, Power},
    {A::Root, " yroot ", false, RootOutOfDomain, true, Root},
    {A::ShiftLeft, " lsh ", true, nullptr, true, ShiftLeft},
    {A::ShiftRight, " rsh ", true, nullptr, true, ShiftRight},
    {A::And, " AND ", true, nullptr, true, And},
    {A::Or, " OR ", true, nullptr, true, Or},
    {A::Xor, " XOR ", true, nullptr, true, Xor},
};

// ---- functions

const char* Negative(const RR& x) { return x < 0 ? ERROR_INVALID_INPUT : nullptr; }
// log and ln refuse 0 as well as negatives, while Negative lets 0 through to sqrt and Factorial.
const char* NotPositive(const RR& x) { return x <= 0 ? ERROR_INVALID_INPUT : nullptr; }
// inv reports a zero operand as division by zero, not as invalid input.
const char* Zero(const RR& x) { return NTL::IsZero(x) ? ERROR_DIVIDE_BY_ZERO : nullptr; }
const char* ExponentOutOfReach(const RR& x) {
    // E and exp refuse an argument whose magnitude reaches 10^100; 0 always passes.
    return DecimalExponentInReach(x) ? nullptr : ERROR_OVERFLOW;
}
const char* HyperbolicOverflows(const RR& x) {
    // sinh and cosh refuse |x| from 2^50 on; tanh has no check.
    return NTL::abs(x) >= NTL::power2_RR(MAX_HYPERBOLIC_EXPONENT) ? ERROR_OVERFLOW : nullptr;
}

// Below 2^-(precision + 8) sin x and tan x round to x and cos x to 1; the routines spend
// minutes on arguments near 10^-80000000, so those are answered here.
bool Vanishing(const RR& x) {
    // At 200 bits the bound is 2^-208, about 2.4·10^-63. Zero itself does not count as vanishing
    // and goes to the routines.
    return !NTL::IsZero(x) && NTL::abs(x) < NTL::power2_RR(-(NTL::RR::precision() + 8));
}

// The big-number routines' pi has NTL's digits and is much faster at high precision.
RR Pi() { return BigPi(); }

wxString SinOf(const RR& x, const ApPrecision&) { return Float(Vanishing(x) ? x : Sine(x)); }
wxString CosOf(const RR& x, const ApPrecision&) { return Float(Vanishing(x) ? RR(1) : Cosine(x)); }
wxString TanOf(const RR& x, const ApPrecision&) { return Float(Vanishing(x) ? x : Tangent(x)); }
// pi and pi/2 ignore their operand.
wxString PiValue(const RR&, const ApPrecision&) { return Float(Pi()); }
wxString HalfPiValue(const RR&, const ApPrecision&) { return Float(Pi() / 2); }
// The three inverse trigonometric functions take the running event's cancel token.
wxString ArcSinOf(const RR& x, const ApPrecision&) { return Float(ArcSin(x, CurrentCancel())); }
wxString ArcCosOf(const RR& x, const ApPrecision&) { return Float(ArcCos(x, CurrentCancel())); }
wxString ArcTanOf(const RR& x, const ApPrecision&) { return Float(ArcTan(x, CurrentCancel())); }
wxString SinhOf(const RR& x, const ApPrecision&) { return Float(Hyperbolic(x, 's')); }
wxString CoshOf(const RR& x, const ApPrecision&) { return Float(Hyperbolic(x, 'c')); }
wxString TanhOf(const RR& x, const ApPrecision&) { return Float(Hyperbolic(x, 't')); }
wxString ToRadians(const RR& x, const ApPrecision&) { return Float(Pi() * (x / 180)); }
wxString ToDegrees(const RR& x, const ApPrecision&) { return Float((x / Pi()) * 180); }
wxString AreaSinhOf(const RR& x, const ApPrecision&) { return Float(AreaSinh(x)); }
wxString AreaCoshOf(const RR& x, const ApPrecision&) { return Float(AreaCosh(x)); }
wxString AreaTanhOf(const RR& x, const ApPrecision&) { return Float(AreaTanh(x)); }

// The operand reaches FactorialText as it stands, not floored here; its row's check refuses
// negatives.
wxString FactorialOf(const RR& x, const ApPrecision& p) {
    return Text(FactorialText(x, p.bits, p.digits, CurrentCancel()));
}
wxString SumToNOf(const RR& x, const ApPrecision&) { return Integer(SumToN(Floor(x))); }
wxString TenPowerOf(const RR& x, const ApPrecision& p) {
    return Text(TenPowerText(x, p.bits, p.digits));
}
wxString ExpOf(const RR& x, const ApPrecision& p) { return Text(ExpText(x, p.bits, p.digits)); }
wxString LogOf(const RR& x, const ApPrecision&) { return Float(DecimalLog(x)); }
wxString LnOf(const RR& x, const ApPrecision&) { return Float(NaturalLog(x)); }
wxString CubeOf(const RR& x, const ApPrecision& p) {
    // Cube and square go through PowerText with a fixed exponent and have no reach check.
    return Text(PowerText(x, RR(3), p.bits, p.digits));
}
wxString SquareOf(const RR& x, const ApPrecision& p) {
    return Text(PowerText(x, RR(2), p.bits, p.digits));
}
// NTL::SqrRoot runs at the RR precision in force; the Negative check keeps negatives from reaching
// it.
wxString SquareRootOf(const RR& x, const ApPrecision&) { return Float(NTL::SqrRoot(x)); }
wxString ReciprocalOf(const RR& x, const ApPrecision&) { return Float(1 / x); }
// rol and ror are plain shifts by one bit: a big integer has no width to rotate in.
wxString RotateLeftOf(const RR& x, const ApPrecision&) {
    // 5 rol gives 10, and 5 ror gives 2.
    return Integer(Shift(Floor(x), ZZ(1), true));
}
wxString RotateRightOf(const RR& x, const ApPrecision&) {
    return Integer(Shift(Floor(x), ZZ(1), false));
}
// The two's-complement complement of the integer part.
wxString NotOf(const RR& x, const ApPrecision&) { return Integer(-(Floor(x) + 1)); }

using F = CallForm;

// The last flag is set only on pi and pi/2, the two rows of the Name form.
const ApFunction FUNCTIONS[] = {
    {A::Sin, "sin", F::Call, nullptr, SinOf, false},
    {A::Cos, "cos", F::Call, nullptr, CosOf, false},
    {A::Tan, "tan", F::Call, nullptr, TanOf, false},
    {A::Pi, "pi", F::Name, nullptr, PiValue, true},
    {A::ArcSin, "asin", F::Call, nullptr, ArcSinOf, false},
    {A::ArcCos, "acos", F::Call, nullptr, ArcCosOf, false},
    {A::ArcTan, "atan", F::Call, nullptr, ArcTanOf, false},
    {A::HalfPi, "pi/2", F::Name, nullptr, HalfPiValue, true},
    {A::Sinh, "sinh", F::Call, HyperbolicOverflows, SinhOf, false},
    {A::Cosh, "cosh", F::Call, HyperbolicOverflows, CoshOf, false},
    {A::Tanh, "tanh", F::Call, nullptr, TanhOf, false},
    {A::DegreesToRadians, "d2r", F::Call, nullptr, ToRadians, false},
    {A::AreaSinh, "asinh", F::Call, nullptr, AreaSinhOf, false},
    {A::AreaCosh, "acosh", F::Call, nullptr, AreaCoshOf, false},
    {A::AreaTanh, "atanh", F::Call, nullptr, AreaTanhOf, false},
    {A::RadiansToDegrees, "r2d", F::Call, nullptr, ToDegrees, false},
    {A::Factorial, "Factorial", F::CallWholeIfFraction, Negative, FactorialOf, false},
    {A::SumToN, "SigmaN", F::CallWhole, nullptr, SumToNOf, false},
    {A::TenPower, "E", F::Call, ExponentOutOfReach, TenPowerOf, false},
    {A::ExpPower, "exp", F::Call, ExponentOutOfReach, ExpOf, false},
    {A::Log, "log", F::Call, NotPositive, LogOf, false},
    {A::Ln, "ln", F::Call, NotPositive, LnOf, false},
    {A::Cube, "qube", F::Call, nullptr, CubeOf, false},
    {A::Square, "sqr", F::Call, nullptr, SquareOf, false},
    {A::SquareRoot, "sqrt", F::Call, Negative, SquareRootOf, false},
    {A::Reciprocal, "inv", F::Call, Zero, ReciprocalOf, false},
    {A::RotateLeft, "rol", F::CallWhole, nullptr, RotateLeftOf, false},
    {A::RotateRight, "ror", F::CallWhole, nullptr, RotateRightOf, false},
    {A::Not, "NOT", F::CallWhole, nullptr, NotOf, false},
};

}  // namespace

// The model times just the keys found by these two lookups.
const ApOperator* FindApOperator(KeyAction key) { return FindRow(OPERATORS, key); }
const ApFunction* FindApFunction(KeyAction key) { return FindRow(FUNCTIONS, key); }

ZZ Shift(const ZZ& value, ZZ count, bool left) {
    // Zero comes back unchanged for any count, so 0 lsh with a count of 100 digits does not throw.
    if (NTL::IsZero(value)) return value;
    // A negative count reverses the direction: 12 rsh -2 becomes 12 lsh 2, which is 48.
    if (NTL::sign(count) < 0) {
        left = !left;
        count = -count;
    }
    if (!left) {
        // A count over 62 bits, or at least the value's bit length, shifts every bit out: 5, three
        // bits, rsh 3 gives 0. The width is tested first so that to_long stays within long.
        if (NTL::NumBits(count) > 62 || NTL::to_long(count) >= NTL::NumBits(value)) return ZZ(0);
        return value >> NTL::to_long(count);
    }
    // Any count over 62 bits is refused, and so is a result longer than MAX_INTEGER_BITS. Testing
    // the width first keeps to_long within long.
    if (NTL::NumBits(count) > 62 || NTL::NumBits(value) + NTL::to_long(count) > MAX_INTEGER_BITS)
        throw BigNumberError(BigFailure::Overflow, "shifted integer too long");
    return value << NTL::to_long(count);
}
