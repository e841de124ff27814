// Reading the display as a number, writing numbers, calls and errors into the display and the
// expression line, the history, the time label and the precision fields.
#include <climits>
#include <cmath>

#include "ap_engine.h"
#include "ap_errors.h"
#include "bignum/big_number.h"
#include "format.h"
#include "history_text.h"
#include "platform.h"

using NTL::RR;
using NTL::ZZ;

namespace {

// A display value whose decimal exponent reaches this cannot be used as an operand: just below
// 2^28 binary digits, where the big floats' exponents are meant to end.
constexpr long long kMaxOperandExponent = 80800000;

enum class Reading { Number, Zero, NotANumber, TooLarge };

// Checks a display text before NTL reads it: the shape NTL's decimal input accepts, and a value
// within the range the engine can compute with. Values too small to hold read as zero.
Reading CheckNumberText(const std::string& t) {
    size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    long long integerDigits = 0, leadingFractionZeros = 0, digits = 0;
    bool point = false, nonZero = false;
    long long firstNonZero = 0;  // decimal exponent of the first non-zero digit, plus one
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '.') {
            if (point) return Reading::NotANumber;
            point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        ++digits;
        if (!point) ++integerDigits;
        if (!nonZero && c != '0') {
            nonZero = true;
            firstNonZero = point ? -leadingFractionZeros : integerDigits;
        } else if (!nonZero && point) {
            ++leadingFractionZeros;
        }
    }
    if (digits == 0) return Reading::NotANumber;
    // The magnitude of the integer part counts from its first non-zero digit to the point.
    if (nonZero && firstNonZero > 0) firstNonZero = integerDigits - firstNonZero + 1;
    long long exponent = 0;
    bool hugeExponent = false;
    if (i < t.size()) {
        if (t[i] != 'e' && t[i] != 'E') return Reading::NotANumber;
        ++i;
        bool negative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
        if (i == t.size()) return Reading::NotANumber;
        for (; i < t.size(); ++i) {
            if (t[i] < '0' || t[i] > '9') return Reading::NotANumber;
            if (exponent > 100000000000LL)
                hugeExponent = true;
            else
                exponent = exponent * 10 + (t[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    if (!nonZero) return Reading::Zero;
    if (hugeExponent) return exponent < 0 ? Reading::Zero : Reading::TooLarge;
    // The value lies in [10^(magnitude - 1), 10^magnitude).
    const long long magnitude = firstNonZero + exponent;
    if (magnitude - 1 >= kMaxOperandExponent) return Reading::TooLarge;
    if (magnitude <= -kMaxOperandExponent) return Reading::Zero;
    return Reading::Number;
}

int FieldValue(const wxString& text) {
    const double value = DisplayToDouble(text);
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

bool ApReadsAsNumber(const wxString& text) {
    const std::string t = text.utf8_string();
    if (t.find("e(") != std::string::npos) return false;
    const Reading reading = CheckNumberText(t);
    return reading == Reading::Number || reading == Reading::Zero;
}

int ApEngine::BitsValue() const { return FieldValue(state.bitsText); }
int ApEngine::DigitsValue() const { return FieldValue(state.digitsText); }

void ApEngine::ShowTimeLabel() { state.timeLabel = FormatUInt64(state.elapsedMs) + " msec"; }

bool ApEngine::IsBlocked() const {
    return Contains(state.display, "ERROR") || Contains(state.display, "*");
}

bool ApEngine::ReadDisplayValue(RR& x) {
    const std::string t = state.display.utf8_string();
    if (t.find("e(") != std::string::npos) {
        ShowError(kErrorOverflow);
        return false;
    }
    switch (CheckNumberText(t)) {
        case Reading::NotANumber:
            ShowError(kErrorInvalidInput);
            return false;
        case Reading::TooLarge:
            ShowError(kErrorOverflow);
            return false;
        case Reading::Zero:
            x = 0;
            return true;
        case Reading::Number:
            break;
    }
    try {
        x = TextToFloat(t);
        return true;
    } catch (const BigNumberError&) {
        ShowError(FailureText(std::current_exception()));
        return false;
    }
}

void ApEngine::ShowFloat(const RR& v) { state.display = Text(FloatText(v)); }

void ApEngine::ShowInteger(const ZZ& n) { state.display = Text(IntegerText(n)); }

bool ApEngine::ShowCall(const wxString& name, bool wholeArgument) {
    if (IsBlocked()) {
        Beep();
        return false;
    }
    RR v;
    if (!ReadDisplayValue(v)) {
        ShowExpression(name + "(" + state.display + ")");
        return false;
    }
    if (!wholeArgument) {
        ShowExpression(name + "(" + state.display + ")");
        return true;
    }
    try {
        v = ReadWholeNumber(state.display.utf8_string());  // as the integer tools read it
        ShowExpression(name + "(" + Text(IntegerText(FloorToInteger(v))) + ")");
    } catch (const BigNumberError&) {
        ShowExpression(name + "(" + state.display + ")");
        throw;
    }
    // Writing the expression of a number of half a million digits takes a while of its own.
    CheckCurrentCancel();
    return true;
}

void ApEngine::ShowName(const wxString& name, bool withParens) {
    if (IsBlocked()) return Beep();
    ShowExpression(withParens ? name + "()" : name);
}

void ApEngine::AppendHistory(bool fromResult) {
    historyText += HistoryEntry(state.expression, fromResult ? state.resultText : state.display);
}
