// Keying a number into the display, the clearing, sign and memory keys, the operator and equals
// keys.
#include "ap_engine.h"

void ApEngine::RunAction(ApAction action, int arg) {
    switch (action) {
        case ApAction::Nothing:
            break;
        case ApAction::Clear:
            ClearKey(arg != 0);
            break;
        case ApAction::Backspace:
            BackspaceKey();
            break;
        case ApAction::Sign:
            SignKey();
            break;
        case ApAction::MemoryClear:
            MemoryClear();
            break;
        case ApAction::MemoryStore:
            MemoryStore(arg != 0);
            break;
        case ApAction::MemoryRecall:
            MemoryRecall();
            break;
        case ApAction::Digit:
            DigitKey(static_cast<char>(arg));
            break;
        case ApAction::Point:
            PointKey();
            break;
        case ApAction::Operator:
            OperatorKey(arg);
            break;
        case ApAction::Equals:
            EqualsKey();
            break;
        case ApAction::Trig:
            TrigFunction(arg);
            break;
        case ApAction::Math:
            MathFunction(arg);
            break;
    }
}

void ApEngine::DigitKey(char digit) {
    if (IsBlocked()) return Beep();
    if (state.newEntry) {
        state.newEntry = false;
        state.display = wxString(digit);
        return;
    }
    // A power of ten beyond any exponent, "1.0e(4.5e1749)", takes no more digits: a digit
    // starts a new number.
    if (state.display == "0" || state.display.EndsWith(")")) state.display.clear();
    state.display += digit;
}

void ApEngine::PointKey() {
    if (IsBlocked()) return Beep();
    // An exponent takes no point: the point starts a new number.
    if (state.display.find_first_of("eE") != wxString::npos) {
        state.display = "0.";
        return;
    }
    if (state.display.length() < 19 && state.display.Find('.') == wxNOT_FOUND) state.display += '.';
}

void ApEngine::BackspaceKey() {
    if (IsBlocked()) return ClearKey(false);
    if (state.display == "0") return;
    // A power of ten beyond any exponent is one value, not digits to take back one by one.
    if (state.display.Contains("e(")) {
        state.display = "0";
        return;
    }
    state.display.RemoveLast();
    // An exponent left without digits goes with them: "1e5" becomes "1", not "1e".
    if (state.display.EndsWith("e-") || state.display.EndsWith("e+")) state.display.RemoveLast();
    if (state.display.EndsWith("e") || state.display.EndsWith("E")) state.display.RemoveLast();
    if (state.display.empty() || state.display == "-") state.display = "0";
}

void ApEngine::SignKey() {
    if (IsBlocked()) return Beep();
    // Read at the window's precision (already applied), so that a precision just raised is not
    // lost to the previous one.
    NTL::RR v;
    if (!ReadDisplayValue(v)) return;
    ShowFloat(-v);
}

void ApEngine::ClearKey(bool entryOnly) {
    state.display = "0";
    if (entryOnly) return;
    state.operand = 0;
    state.resultText = "0";
    state.newEntry = false;
    state.pendingOp = 0;
    state.elapsedMs = 0;
    state.expression.clear();
    ShowTimeLabel();
}

void ApEngine::OperatorKey(int code) {
    if (IsBlocked()) return Beep();
    Evaluate();
    if (IsBlocked()) return Beep();
    state.display = state.resultText;
    // The operand is the value as printed, so the chain continues with what the user sees.
    NTL::RR value;
    if (ReadDisplayValue(value)) state.operand = value;
    state.newEntry = true;
    state.pendingOp = code;
}

void ApEngine::EqualsKey() {
    if (IsBlocked()) return Beep();
    Evaluate();
    if (IsBlocked()) return Beep();
    state.display = state.resultText;
    state.pendingOp = 0;
}

void ApEngine::MemoryStore(bool negate) {
    if (IsBlocked()) return Beep();
    NTL::RR value;
    if (!ReadDisplayValue(value)) return;
    state.memory = negate ? -value : value;
    state.memoryStored = true;
}

void ApEngine::MemoryClear() {
    state.memory = 0;
    state.memoryStored = false;
}

void ApEngine::MemoryRecall() {
    ShowFloat(state.memory);
    state.newEntry = false;
}
