/*
 * Carries a double-precision calculation through the display text. Each operator and function
 * reads the display with DisplayToDouble, applies a row of the tables the constructor was given,
 * and writes the outcome back in FormatDouble's form, so the next step reads exactly what is
 * shown. Evaluate applies the pending operator to the operand that TakeOperand captured when the
 * operator key was pressed. A NaN never reaches the display as "nan": it is turned into an error
 * text.
 */
#include "double_entry.h"

#include <cmath>

#include "error_texts.h"
#include "format.h"

// The digit limit is 14 characters. An infinite display starts afresh for a digit or a point and
// clears on Backspace. Backspace never takes an exponent along with its last digit.
EntryRules DoubleEntry::DoubleRules(bool factorListShortens) {
    return {DOUBLE_DIGIT_LIMIT, ShowsInfinity, ShowsInfinity,
            ShowsInfinity,      false,         factorListShortens};
}

wxString DoubleResultText(double v) {
    return std::isnan(v) ? wxString(ERROR_UNDEFINED) : FormatDouble(v);
}

wxString DoubleValueText(double v) {
    return std::isnan(v) ? wxString(ERROR_INVALID_INPUT) : FormatDouble(v);
}

// With no point the whole text comes back: "12.7" gives "12", "-3" stays "-3".
wxString CutAtPoint(const wxString& text) { return text.BeforeFirst('.'); }

const DoubleOperator* DoubleEntry::FindOperator(KeyAction key) const {
    for (size_t i = 0; i < operatorCount_; ++i)
        if (operators_[i].key == key) return &operators_[i];
    return nullptr;
}

// Entry keys are tried first, then the operator table, then the function table. A key matched
// earlier never reaches a later table, and within the function table the first matching row wins.
bool DoubleEntry::RunKey(KeyAction key) {
    if (RunEntryKey(key)) return true;
    if (FindOperator(key)) {
        EnterOperator(key);
        return true;
    }
    for (size_t i = 0; i < functionCount_; ++i)
        if (functions_[i].key == key) {
            ApplyFunction(functions_[i]);
            return true;
        }
    return false;
}

void DoubleEntry::Evaluate() {
    // Right after an operator there is no right operand yet.
    if (entry_.newEntry) return;
    const double x = DisplayToDouble(entry_.display);
    // The typed text is kept before an error text can overwrite the display, so the expression
    // line still shows the right operand.
    const wxString right = entry_.display;
    const DoubleOperator* op = FindOperator(entry_.pendingOp);
    // With no pending operator, as on the first =, the display's value simply becomes the result
    // and nothing is recorded.
    if (!op) {
        result_ = x;
        return;
    }
    // A refusal from the check replaces the operation, so apply never sees operands outside its
    // domain.
    const char* refusal = op->check ? op->check(operand_, x) : nullptr;
    const DoubleOutcome outcome = refusal ? DoubleOutcome(refusal) : op->apply(operand_, x);
    // A failed operation keeps the previous result.
    if (outcome.error)
        entry_.display = outcome.error;
    else
        result_ = outcome.value;
    // For 7.9 Mod 2.5 with wholeOperands, the line shows 7 and 2 around the symbol, the values
    // Remainder actually uses. Other operators show both texts as typed.
    entry_.expression = op->wholeOperands
                            ? CutAtPoint(operandText_) + op->symbol + CutAtPoint(right)
                            : operandText_ + op->symbol + right;
    Record(true);
}

wxString DoubleEntry::ResultText() const { return DoubleResultText(result_); }

// The operand continues as displayed, so one third goes on as 0.3333333333.
void DoubleEntry::TakeOperand() {
    operand_ = DisplayToDouble(entry_.display);
    operandText_ = entry_.display;
}

// Rewritten in the result format: a half-typed "5." becomes "-5".
void DoubleEntry::ShowNegated() {
    entry_.display = DoubleResultText(-DisplayToDouble(entry_.display));
}

// The memory keeps the value itself, so a tiny or long number comes back whole.
bool DoubleEntry::StoreMemory(bool negate) {
    const double v = DisplayToDouble(entry_.display);
    // An overflow leaves the memory infinite, and infinity minus infinity leaves a NaN, which
    // RecallMemory shows as undefined.
    memory_ = negate ? memory_ - v : memory_ + v;
    return true;
}

void DoubleEntry::RecallMemory() { entry_.display = DoubleResultText(memory_); }

void DoubleEntry::ForgetMemory() { memory_ = 0; }

// The memory is left alone, so MR still has its value after C.
void DoubleEntry::ResetCalculation() {
    operand_ = 0;
    result_ = 0;
}

bool DoubleEntry::ShowCall(const wxString& name, bool wholePart) {
    if (IsBlocked()) {
        Beep();
        return false;
    }
    const wxString argument = wholePart ? CutAtPoint(entry_.display) : entry_.display;
    entry_.expression = name + "(" + argument + ")";
    return true;
}

bool DoubleEntry::ShowName(const wxString& name, bool withParens) {
    if (IsBlocked()) {
        Beep();
        return false;
    }
    entry_.expression = withParens ? name + "()" : name;
    return true;
}

bool DoubleEntry::ShowCall(const wxString& name, CallForm form) {
    switch (form) {
        case CallForm::Call:
        case CallForm::CallWhole:
            return ShowCall(name, form == CallForm::CallWhole);
        case CallForm::CallWholeIfFraction:
            // A fraction such as "5.7" shows as name(5). A display with an exponent keeps its
            // whole text, since cutting "1.5e20" at its point would show 1.
            return ShowCall(name, entry_.display.Contains(".") && !entry_.display.Contains("e"));
        case CallForm::Name:
        case CallForm::NoArgument:
            return ShowName(name, form == CallForm::NoArgument);
    }
    return false;
}

void DoubleEntry::ApplyFunction(const DoubleFunction& function) {
    ShowCall(function.name, function.form);
    // ShowCall has already rung the bell on a blocked display. This check rings it a second time
    // and stops before the display is read.
    if (IsBlocked()) return Beep();
    const double x = DisplayToDouble(entry_.display);
    const char* refusal = function.check ? function.check(x) : nullptr;
    entry_.display = refusal ? wxString(refusal) : DoubleValueText(function.apply(x));
    // A value that reads no argument (pi) is a number put in place of the entry: right after an
    // operator it is the operand, so 2 * pi = gives 6.2831853072.
    if (function.form == CallForm::Name || function.form == CallForm::NoArgument)
        entry_.newEntry = false;
    Record(false);
}

void DoubleEntry::Record(bool) {}
