// Fuzz target: the standard calculator's model, every button and key of its table and any typed
// or pasted text.
#include "error_texts.h"
#include "fuzz_driver.h"

namespace {

bool ShownTextValid(const std::string&, const std::string& text) {
    return text == ERROR_DIVIDE_BY_ZERO || text == ERROR_UNDEFINED || text == ERROR_INVALID_INPUT ||
           IsDecimalText(text);
}

const FuzzCalculator& Calculator() {
    static const FuzzCalculator calculator = [] {
        FuzzCalculator c = FuzzCalculatorOf(CalcKind::Standard);
        c.numberFields = {"display"};
        c.shownTextValid = ShownTextValid;
        return c;
    }();
    return calculator;
}

}  // namespace

NUMARIX_FUZZ_ENTRY_POINTS(Calculator)
