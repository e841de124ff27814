// The decimal entry on big floats: the keys, the pending binary operation and the function keys.
#include "ap_engine.h"

#include <cstdint>

#include "ap_errors.h"
#include "ap_number_text.h"
#include "big_number.h"
#include "error_texts.h"

using NTL::RR;

namespace {

// A power of ten beyond any exponent, "1.0e(4.5e1749)", takes no more digits.
bool EndsInBracket(const wxString& display) { return display.EndsWith(")"); }
// An exponent takes no point.
bool HasExponent(const wxString& display) { return display.find_first_of("eE") != wxString::npos; }
// A power of ten beyond any exponent is one value, not digits to take back one by one.
bool IsHugePower(const wxString& display) { return display.Contains("e("); }

// The number keys append without limit.
const EntryRules AP_RULES = {SIZE_MAX, EndsInBracket, HasExponent, IsHugePower, true, false};

// "7.9" -> "7" for the expression line of the integer operations; an exponent text stays whole.
wxString IntegerPart(const wxString& text) {
    if (text.Find('.') == wxNOT_FOUND || text.Find('e') != wxNOT_FOUND) return text;
    return text.BeforeFirst('.');
}

}  // namespace

ApEngine::ApEngine() : DecimalEntry(AP_RULES) {}

void ApEngine::Restore(const Snapshot& snapshot) {
    entry_ = snapshot.entry;
    state = snapshot.state;
}

void ApEngine::RunKey(KeyAction key) {
    if (RunEntryKey(key)) return;
    if (FindApOperator(key)) return EnterOperator(key);
    if (const ApFunction* function = FindApFunction(key)) ApplyFunction(*function);
}

void ApEngine::TypeDisplay(const wxString& text) {
    entry_.display = text;
    entry_.newEntry = false;
}

// A display that cannot be read stays shown with its error; nothing is computed or recorded with
// a value the user did not key.
void ApEngine::Evaluate() {
    if (entry_.newEntry) return;
    RR x;
    if (!ReadDisplayValue(x)) return;
    const ApOperator* op = FindApOperator(entry_.pendingOp);
    if (!op) {
        state.resultText = Text(FloatText(x));
        return;
    }
    // The expression first, so a window can show what a long operation is computing.
    wxString a = Text(FloatText(state.operand)), b = Text(FloatText(x));
    if (op->wholeOperands) {
        a = IntegerPart(a);
        b = IntegerPart(b);
    }
    ShowExpression(a + op->symbol + b);
    const char* refusal = nullptr;
    try {
        refusal = op->check ? op->check(state.operand, x) : nullptr;
        state.resultText = refusal ? wxString(refusal) : op->apply(state.operand, x, Precision());
    } catch (...) {
        state.resultText = FailureText(std::current_exception());
    }
    if (ShowsError(state.resultText)) entry_.display = state.resultText;
    if (!refusal || op->recordsRefusal) AppendHistory(true);
}

// The operand is the value as printed, so the chain continues with what the user sees.
void ApEngine::TakeOperand() {
    RR value;
    if (ReadDisplayValue(value)) state.operand = value;
}

// Read at the window's precision (already applied), so that a precision just raised is not lost
// to the previous one.
void ApEngine::ShowNegated() {
    RR v;
    if (ReadDisplayValue(v)) ShowFloat(-v);
}

// At the window's precision, as + and - compute.
bool ApEngine::StoreMemory(bool negate) {
    RR value;
    if (!ReadDisplayValue(value)) return false;
    state.memory = negate ? state.memory - value : state.memory + value;
    return true;
}

// No blocked test: MR replaces an error text.
void ApEngine::RecallMemory() { ShowFloat(state.memory); }

void ApEngine::ResetCalculation() {
    state.operand = 0;
    state.resultText = "0";
    state.elapsedMs = 0;
    ShowTimeLabel();
}

// A blocked display refuses the key with one bell; a display that cannot be read shows why and
// records nothing.
void ApEngine::ApplyFunction(const ApFunction& function) {
    if (IsBlocked()) return Beep();
    const wxString& shown = entry_.display;
    const bool whole =
        function.form == CallForm::CallWhole || (function.form == CallForm::CallWholeIfFraction &&
                                                 shown.Contains(".") && !shown.Contains("e"));
    try {
        if (function.form == CallForm::Name)
            ShowName(function.name, false);
        else
            ShowCall(function.name, whole);
        if (IsBlocked()) return Beep();
        RR x;
        if (!ReadDisplayValue(x)) return;
        // Integer keys take every digit of a whole number, as the expression shows it.
        if (whole) x = ReadWholeNumber(entry_.display.utf8_string());
        const char* refusal = function.check ? function.check(x) : nullptr;
        entry_.display = refusal ? wxString(refusal) : function.apply(x, Precision());
        if (function.endsEntry) entry_.newEntry = false;
    } catch (...) {
        ShowError(FailureText(std::current_exception()));
    }
    AppendHistory(false);
}
