// Fuzz target: the standard calculator's model, every button and key of its table and any typed
// or pasted text.
#include "error_texts.h"
#include "fuzz_driver.h"
#include "standard_model.h"

namespace {

bool ShownTextValid(const std::string&, const std::string& text) {
    return text == ERROR_DIVIDE_BY_ZERO || text == ERROR_UNDEFINED || text == ERROR_INVALID_INPUT ||
           IsDecimalText(text);
}

const FuzzCalculator& Calculator() {
    static const FuzzCalculator calculator = [] {
        FuzzCalculator c;
        c.name = "standard";
        c.make = MakeModel<StandardModel>;
        const StandardModel model;
        for (const KeySpec& key : model.Keys()) c.keyIds.push_back(key.id);
        c.keyCodes = model.Inputs().keyCodes;
        c.numberFields = {"display"};
        c.shownTextValid = ShownTextValid;
        return c;
    }();
    return calculator;
}

}  // namespace

NUMARIX_FUZZ_ENTRY_POINTS(Calculator)
