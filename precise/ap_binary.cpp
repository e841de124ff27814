// The pending binary operation: evaluated when an operator key or "=" follows a second operand.
#include "ap_engine.h"
#include "ap_errors.h"
#include "ap_guards.h"
#include "bignum/big_number.h"

using NTL::RR;
using NTL::ZZ;

namespace {

// Shifted integers are held to the length the big-number routines allow any integer text
// (log2(10) bits per decimal digit).
constexpr long kMaxIntegerBits = static_cast<long>(kMaxIntegerDigits * 3.3219280948873623);

// This table is indexed by pendingOp, as in BinaryResult's switch: 1–4 arithmetic, 5–7 mod, nCr
// and nPr, 8–9 power and root, 10–11 shifts, 12–14 bitwise. Index 0 means no operation.
const char* const kSymbols[15] = {"",      " + ",   " - ",   " * ",  " / ",
                                  " mod ", " nCr ", " nPr ", " ^ ",  " yroot ",
                                  " lsh ", " rsh ", " AND ", " OR ", " XOR "};

// These are the operations whose operands BinaryResult floors to integers: 5, 6, 7 and 10 through
// 14.
bool IntegerOperands(int op) { return op == 5 || op == 6 || op == 7 || op >= 10; }

// "7.9" -> "7" for the expression line of the integer operations.
wxString IntegerPart(const wxString& text) {
    // A text with an exponent is kept whole, because cutting at '.' would lose the exponent.
    if (text.Find('.') == wxNOT_FOUND || text.Find('e') != wxNOT_FOUND) return text;
    return text.BeforeFirst('.');
}

}  // namespace

// A negative count reverses the direction: value 5, count -1, left gives 5 >> 1 = 2.
ZZ Shift(const ZZ& value, ZZ count, bool left) {
    if (NTL::IsZero(value)) return value;
    if (NTL::sign(count) < 0) {
        left = !left;
        count = -count;
    }
    if (!left) {
        // A count that is too large for a long, or that reaches the value's bit length, gives 0
        // without converting the count.
        if (NTL::NumBits(count) > 62 || NTL::to_long(count) >= NTL::NumBits(value)) return ZZ(0);
        return value >> NTL::to_long(count);
    }
    // An oversized left shift throws; BinaryResult's catch turns the exception into failure text.
    if (NTL::NumBits(count) > 62 || NTL::NumBits(value) + NTL::to_long(count) > kMaxIntegerBits)
        throw BigNumberError(BigFailure::Overflow, "shifted integer too long");
    return value << NTL::to_long(count);
}

void ApEngine::Evaluate() {
    if (IsBlocked()) return Beep();
    if (state.newEntry) return;
    // A display that cannot be read stays shown with its error; nothing is computed or
    // recorded with a value the user did not key.
    RR x;
    if (!ReadDisplayValue(x)) return;
    // With no pending operation, only resultText is refreshed, and no expression or history is
    // written.
    if (state.pendingOp == 0) {
        state.resultText = Text(FloatText(x));
        return;
    }
    // Division by zero is caught before BinaryResult: the error and "a / 0" are shown, but no
    // history entry is added.
    if (state.pendingOp == 4 && NTL::IsZero(x)) {
        state.resultText = kErrorDivideByZero;
        state.display = state.resultText;
        ShowExpression(Text(FloatText(state.operand)) + " / " + "0");
        return;
    }
    // The expression first, so a window can show what a long operation is computing.
    wxString a = Text(FloatText(state.operand)), b = Text(FloatText(x));
    if (IntegerOperands(state.pendingOp)) {
        a = IntegerPart(a);
        b = IntegerPart(b);
    }
    ShowExpression(a + kSymbols[state.pendingOp] + b);
    state.resultText = BinaryResult(x);
    // Only error results replace the display; the history entry is appended either way.
    if (Contains(state.resultText, "ERROR")) state.display = state.resultText;
    AppendHistory(true);
}

wxString ApEngine::BinaryResult(const RR& x) {
    const int bits = BitsValue(), digits = DigitsValue();
    const RR& operand = state.operand;
    try {
        switch (state.pendingOp) {
            case 1:
                return Text(FloatText(operand + x));
            case 2:
                return Text(FloatText(operand - x));
            case 3:
                return Text(FloatText(operand * x));
            case 4:
                return Text(FloatText(operand / x));
            // Both operands are floored first: 7.9 mod 2.5 becomes 7 mod 2 = 1.
            case 5: {
                const ZZ divisor = FloorToInteger(x);
                if (NTL::IsZero(divisor)) return kErrorUndefined;
                ZZ remainder;
                NTL::rem(remainder, FloorToInteger(operand), divisor);
                return Text(IntegerText(remainder));
            }
            case 6:
                return Text(CombinationsText(FloorToInteger(operand), FloorToInteger(x), bits,
                                             digits, CurrentCancel()));
            case 7:
                return Text(PermutationsText(FloorToInteger(operand), FloorToInteger(x), bits,
                                             digits, CurrentCancel()));
            case 8:
                CheckPower(operand, x);
                return Text(PowerText(operand, x, bits, digits));
            case 9:
                // A root of degree 0 has no value.
                if (NTL::IsZero(x)) return kErrorInvalidInput;
                // yroot raises the operand to 1/x: 8 yroot 3 is 8^(1/3) = 2. CheckPower is given
                // the same exponent as PowerText.
                CheckPower(operand, 1 / x);
                return Text(PowerText(operand, 1 / x, bits, digits));
            case 10:
            case 11:
                return Text(IntegerText(
                    Shift(FloorToInteger(operand), FloorToInteger(x), state.pendingOp == 10)));
            case 12:
                // The bitwise operations use absolute values, so -6 AND 3 computes 6 AND 3 = 2.
                return Text(
                    IntegerText(NTL::abs(FloorToInteger(operand)) & NTL::abs(FloorToInteger(x))));
            case 13:
                return Text(
                    IntegerText(NTL::abs(FloorToInteger(operand)) | NTL::abs(FloorToInteger(x))));
            case 14:
                return Text(
                    IntegerText(NTL::abs(FloorToInteger(operand)) ^ NTL::abs(FloorToInteger(x))));
        }
    } catch (...) {
        // Any exception from the cases above becomes a text, which Evaluate shows when it contains
        // "ERROR".
        return FailureText(std::current_exception());
    }
    // This is reached only when pendingOp is outside 1–14, and it returns the second operand
    // unchanged.
    return Text(FloatText(x));
}
