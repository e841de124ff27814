// The function keys: trigonometric and hyperbolic functions and their inverses, pi, angle
// conversions, factorial, sums, powers, logarithms, roots and the bit functions.
#include "ap_engine.h"
#include "ap_errors.h"
#include "ap_guards.h"
#include "bignum/big_number.h"

using NTL::RR;
using NTL::ZZ;

namespace {

// Compared as 2^50 in cases 8 and 9, so an argument of exactly 2^50 is already refused as
// overflow.
constexpr long kMaxHyperbolicExponent = 50;

struct TrigRow {
    const char* name;
    bool nameOnly;  // pi and pi/2 take no argument
};
// Indexed directly by TrigFunction's kind, so kind must be 0..15 and this order must match its
// switch: index 11 is "d2r", case 11.
const TrigRow kTrig[16] = {{"sin", false},   {"cos", false},   {"tan", false},   {"pi", true},
                           {"asin", false},  {"acos", false},  {"atan", false},  {"pi/2", true},
                           {"sinh", false},  {"cosh", false},  {"tanh", false},  {"d2r", false},
                           {"asinh", false}, {"acosh", false}, {"atanh", false}, {"r2d", false}};

// Indexed by MathFunction's kind 0..12 in the order of its switch; the name goes on the expression
// line, so kind 8 shows "sqrt(...)".
const char* const kMathNames[13] = {"Factorial", "SigmaN", "E",   "exp", "log", "ln", "qube",
                                    "sqr",       "sqrt",   "inv", "rol", "ror", "NOT"};

// Below 2^-(precision + 8) sin x and tan x round to x and cos x to 1; the routines spend
// minutes on arguments near 10^-80000000, so the engine answers those itself.
bool Vanishing(const RR& x) {
    // Zero is left to the routines. At 64 bits of precision the cut-off is 2^-72.
    return !NTL::IsZero(x) && NTL::abs(x) < NTL::power2_RR(-(NTL::RR::precision() + 8));
}

// The big-number routines' pi has NTL's digits and is much faster at high precision.
RR Pi() { return BigPi(); }

}  // namespace

void ApEngine::TrigFunction(int kind) {
    // A blocked display refuses the key with one bell.
    if (IsBlocked()) return Beep();
    const TrigRow& row = kTrig[kind];
    if (row.nameOnly)
        ShowName(row.name, false);
    else
        ShowCall(row.name, false);
    // ShowCall has already read the display; if that put an error text there, the key ends with a
    // bell and adds no history.
    if (IsBlocked()) return Beep();
    RR x;
    // pi and pi/2 read the display as well, so an unreadable display shows its error and stops
    // them too.
    if (!ReadDisplayValue(x)) return;
    try {
        switch (kind) {
            case 0:
                ShowFloat(Vanishing(x) ? x : Sine(x));
                break;
            case 1:
                ShowFloat(Vanishing(x) ? RR(1) : Cosine(x));
                break;
            case 2:
                ShowFloat(Vanishing(x) ? x : Tangent(x));
                break;
            case 3:
                ShowFloat(Pi());
                // Cleared so that pi counts as an entered number, not as waiting for a new one.
                state.newEntry = false;
                break;
            case 4:
                // The inverse functions get the event's token, so a cancel can stop their long
                // work.
                ShowFloat(ArcSin(x, CurrentCancel()));
                break;
            case 5:
                ShowFloat(ArcCos(x, CurrentCancel()));
                break;
            case 6:
                ShowFloat(ArcTan(x, CurrentCancel()));
                break;
            case 7:
                ShowFloat(Pi() / 2);
                state.newEntry = false;
                break;
            case 8:
            case 9:
                // e^|x| beyond 2^(2^50) is past any exponent the big floats hold.
                if (NTL::abs(x) >= NTL::power2_RR(kMaxHyperbolicExponent))
                    throw BigNumberError(BigFailure::Overflow, "hyperbolic overflow");
                // The letter picks sinh for kind 8 and cosh for kind 9.
                ShowFloat(Hyperbolic(x, kind == 8 ? 's' : 'c'));
                break;
            case 10:
                ShowFloat(Hyperbolic(x, 't'));
                break;
            case 11:
                // Degrees to radians: 180 gives pi.
                ShowFloat(Pi() * (x / 180));
                break;
            case 12:
                ShowFloat(AreaSinh(x));
                break;
            case 13:
                ShowFloat(AreaCosh(x));
                break;
            case 14:
                ShowFloat(AreaTanh(x));
                break;
            case 15:
                // Radians to degrees: pi gives 180.
                ShowFloat((x / Pi()) * 180);
                break;
        }
    } catch (...) {
        // FailureText rethrows a cancellation, so a cancelled key leaves here before the history
        // line below.
        ShowError(FailureText(std::current_exception()));
    }
    // Reached after a caught failure too, so the error shown is recorded with its expression.
    AppendHistory(false);
}

void ApEngine::MathFunction(int kind) {
    if (IsBlocked()) return Beep();
    // Factorial takes every digit of a whole number only when the display has a point and no
    // exponent; SigmaN (1) and the bit keys (10..12) always do.
    const bool whole = kind == 0 ? (Contains(state.display, ".") && !Contains(state.display, "e"))
                                 : (kind == 1 || kind >= 10);
    // The precision in force, read once, shapes the text results of kinds 0, 2, 3, 6 and 7.
    const int bits = BitsValue(), digits = DigitsValue();
    try {
        ShowCall(kMathNames[kind], whole);
        if (IsBlocked()) return Beep();
        RR x;
        if (!ReadDisplayValue(x)) return;
        if (whole) x = ReadWholeNumber(state.display.utf8_string());  // as its expression shows it
        switch (kind) {
            case 0:
                // Thrown rather than shown, so FailureText turns it into the invalid-input text.
                if (x < 0) throw BigNumberError(BigFailure::InvalidInput, "negative factorial");
                state.display = Text(FactorialText(x, bits, digits, CurrentCancel()));
                break;
            case 1:
                ShowInteger(SumToN(FloorToInteger(x)));
                break;
            case 2:
                CheckDecimalExponent(x);
                state.display = Text(TenPowerText(x, bits, digits));
                break;
            case 3:
                CheckDecimalExponent(x);
                state.display = Text(ExpText(x, bits, digits));
                break;
            case 4:
            case 5:
                // Zero and negatives both give the invalid-input text.
                if (x <= 0) throw BigNumberError(BigFailure::InvalidInput, "logarithm of x <= 0");
                ShowFloat(kind == 4 ? DecimalLog(x) : NaturalLog(x));
                break;
            case 6:
                state.display = Text(PowerText(x, RR(3), bits, digits));
                break;
            case 7:
                state.display = Text(PowerText(x, RR(2), bits, digits));
                break;
            case 8:
                if (x < 0) throw BigNumberError(BigFailure::InvalidInput, "square root of x < 0");
                ShowFloat(NTL::SqrRoot(x));
                break;
            case 9:
                // Division by zero shows its own error directly; the history still records it.
                if (NTL::IsZero(x)) {
                    ShowError(kErrorDivideByZero);
                    break;
                }
                ShowFloat(1 / x);
                break;
            case 10:
                // Kinds 10 and 11 shift the floored integer by one bit, differing only in the flag
                // passed.
                ShowInteger(Shift(FloorToInteger(x), ZZ(1), true));
                break;
            case 11:
                ShowInteger(Shift(FloorToInteger(x), ZZ(1), false));
                break;
            case 12:
                // Bitwise NOT in two's complement: 5 gives -6, -1 gives 0.
                ShowInteger(-(FloorToInteger(x) + 1));
                break;
        }
    } catch (...) {
        ShowError(FailureText(std::current_exception()));
    }
    AppendHistory(false);
}
