#include "standard_model.h"

#include "double_operations.h"

namespace {

const DoubleOperator STANDARD_OPERATORS[] = {
    {KeyAction::Add, " + ", false, nullptr, Sum},
    {KeyAction::Subtract, " - ", false, nullptr, Difference},
    {KeyAction::Multiply, " * ", false, nullptr, Product},
    {KeyAction::Divide, " / ", false, DivisorIsZero, Quotient},
    {KeyAction::Mod, " Mod ", true, NoRemainder, Remainder},
};

const DoubleFunction STANDARD_FUNCTIONS[] = {
    {KeyAction::SquareRoot, "sqrt", CallForm::Call, NegativeArgument, SquareRoot},
    {KeyAction::Square, "sqr", CallForm::Call, nullptr, [](double x) { return x * x; }},
    {KeyAction::Reciprocal, "inv", CallForm::Call, ZeroArgument, Reciprocal},
};

}  // namespace

// Backspace takes a character off a factor list; only an error text makes it clear everything.
StandardModel::StandardModel() : DoubleEntry(STANDARD_OPERATORS, STANDARD_FUNCTIONS, true) {}

bool StandardModel::Press(int id) {
    const ActionKey* key = FindStandardKey(id);
    if (!key) return false;
    if (KeyEnabled(key->action)) RunKey(key->action);
    return true;
}

bool StandardModel::Key(int code) {
    const int id = StandardIdForKeyCode(code);
    return id != 0 && Press(id);
}

std::vector<KeySpec> StandardModel::Keys() const { return KeySpecsOf(STANDARD_KEYS); }

CalcInputs StandardModel::Inputs() const {
    CalcInputs inputs;
    for (const StandardKeyCode& code : STANDARD_KEY_CODES) inputs.keyCodes.push_back(code.code);
    return inputs;
}

CalcReport StandardModel::Report() const {
    CalcReport report;
    report.Text("display", entry_.display)
        .Text("expression", entry_.expression)
        .Number("bells", Bells());
    return report.Ids("disabled", DisabledIds());
}

// A number as the display writes one: sign, point, exponent, within the longest result.
bool StandardModel::ReadsAsNumber(const wxString& text) const {
    return IsDecimalNumber(text, kLongestDecimalText);
}

void StandardModel::TakePaste(const wxString& entry) {
    entry_.display = entry;
    entry_.newEntry = false;
}

std::vector<int> StandardModel::DisabledIds() const { return DisabledKeyIds(STANDARD_KEYS); }
