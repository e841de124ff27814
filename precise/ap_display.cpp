// Reading the display as a number, writing numbers and calls into the display and the expression
// line, the history, the time label and the precision fields.
#include <algorithm>
#include <cmath>

#include "ap_engine.h"
#include "ap_errors.h"
#include "ap_number_text.h"
#include "big_number.h"
#include "error_texts.h"
#include "format.h"
#include "history_text.h"
#include "platform.h"

using NTL::RR;

namespace {

// The decimal digits a binary precision carries: every number of that many significant digits
// survives the trip into `bits` bits and back, as DBL_DIG (15) is for the 53 bits of a double.
// Results are shown with no more digits than this, so that no digit shown is noise of the binary
// value: 64 bits show pi as 3.14159265358979324, never 3.141592653589793238512808959...
int DigitsCarried(int bits) {
    return static_cast<int>(std::floor((bits - 1) * 0.30102999566398120));
}

}  // namespace

int ApEngine::BitsValue() const { return std::clamp(state.bits, 53, kMaxPrecisionBits); }

int ApEngine::DigitsValue() const {
    return std::clamp(state.digits, 1, DigitsCarried(BitsValue()));
}

// Bits typed below 53 show as the 53 in force, and digits beyond what the bits carry follow them
// down: 40 digits at 64 bits show as 18.
void ApEngine::ShowPrecisionInForce() {
    state.bits = BitsValue();
    state.digits = DigitsValue();
    state.bitsText = FormatDouble(state.bits);
    state.digitsText = FormatDouble(state.digits);
}

void ApEngine::ShowTimeLabel() { state.timeLabel = FormatUInt64(state.elapsedMs) + " msec"; }

// A huge factorial text, or a value beyond the big floats' range, is shown but cannot be used.
bool ApEngine::ReadDisplayValue(RR& x) {
    const std::string t = entry_.display.utf8_string();
    if (t.find("e(") != std::string::npos) {
        ShowError(ERROR_OVERFLOW);
        return false;
    }
    switch (CheckNumberText(t)) {
        case Reading::NotANumber:
            ShowError(ERROR_INVALID_INPUT);
            return false;
        case Reading::TooLarge:
            ShowError(ERROR_OVERFLOW);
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

void ApEngine::ShowFloat(const RR& v) { entry_.display = Text(FloatText(v)); }

void ApEngine::ShowInteger(const NTL::ZZ& n) { entry_.display = Text(IntegerText(n)); }

bool ApEngine::ShowCall(const wxString& name, bool wholeArgument) {
    if (IsBlocked()) {
        Beep();
        return false;
    }
    RR v;
    if (!ReadDisplayValue(v) || !wholeArgument) {
        ShowExpression(name + "(" + entry_.display + ")");
        return !IsBlocked();
    }
    try {
        v = ReadWholeNumber(entry_.display.utf8_string());  // as the integer tools read it
        ShowExpression(name + "(" + Text(IntegerText(FloorToInteger(v))) + ")");
    } catch (const BigNumberError&) {
        ShowExpression(name + "(" + entry_.display + ")");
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
    historyText += HistoryEntry(entry_.expression, fromResult ? state.resultText : entry_.display);
}
