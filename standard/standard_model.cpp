/*
 * Sets up the standard calculator on DoubleModel with five operators and three functions, and
 * turns keyboard codes into presses of button ids.
 */
#include "standard_model.h"

#include "double_operations.h"
#include "standard_keys.h"

namespace {

// Mod is written " Mod " here but " mod " in the scientific table, as each expression line shows
// it.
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
StandardModel::StandardModel()
    : DoubleModel(STANDARD_KEYS, STANDARD_KEY_COUNT, STANDARD_OPERATORS, STANDARD_FUNCTIONS, true) {
}

bool StandardModel::Key(int code) {
    const int id = StandardIdForKeyCode(code);
    // An unmapped key returns false without pressing anything; otherwise Press decides the result.
    return id != 0 && Press(id);
}

CalcInputs StandardModel::Inputs() const {
    CalcInputs inputs;
    // Only key codes are filled in, so the window gets no menu ids from this model.
    for (const StandardKeyCode& code : STANDARD_KEY_CODES) inputs.keyCodes.push_back(code.code);
    return inputs;
}
