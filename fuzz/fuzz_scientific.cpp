// Fuzz target: the scientific calculator's model, every button, key and menu command of its
// tables (constants and units included) and any typed or pasted text.
#include "error_texts.h"
#include "fuzz_driver.h"

namespace {

bool ShownTextValid(const std::string&, const std::string& text) {
    return text == ERROR_DIVIDE_BY_ZERO || text == ERROR_UNDEFINED || text == ERROR_OVERFLOW ||
           text == ERROR_INVALID_INPUT || IsDecimalText(text) || IsFactorList(text);
}

const FuzzCalculator& Calculator() {
    static const FuzzCalculator calculator = [] {
        FuzzCalculator c = FuzzCalculatorOf(CalcKind::Scientific);
        c.numberFields = {"display"};
        c.shownTextValid = ShownTextValid;
        return c;
    }();
    return calculator;
}

}  // namespace

NUMARIX_FUZZ_ENTRY_POINTS(Calculator)
