// Fuzz target: the converter's model, every key of its table, the three lists, clicks on the two
// fields and any text typed or pasted into them.
#include <string>

#include "fuzz_driver.h"
#include "option_names.h"
#include "unit_catalogue.h"

namespace {

bool ShownTextValid(const std::string&, const std::string& text) { return IsDecimalText(text); }

// Every index a list holds, one past the largest, and a few it never holds.
std::vector<std::string> ListChoices(int count) {
    std::vector<std::string> choices = {"-1", "1001", "x"};
    for (int i = 0; i <= count; ++i) choices.push_back(std::to_string(i));
    return choices;
}

const FuzzCalculator& Calculator() {
    static const FuzzCalculator calculator = [] {
        FuzzCalculator c = FuzzCalculatorOf(CalcKind::Converter);
        int units = 0;
        for (int category = 0; category < UNIT_CATEGORY_COUNT; ++category)
            units = std::max(units, UnitCount(category));
        c.options = {{OPTION_CATEGORY, ListChoices(UNIT_CATEGORY_COUNT), false},
                     {OPTION_UPPER_UNIT, ListChoices(units), false},
                     {OPTION_LOWER_UNIT, ListChoices(units), false},
                     {OPTION_CLICK, {OPTION_CLICK_UPPER, OPTION_CLICK_LOWER, "middle"}, false}};
        c.numberFields = {"upper", "lower"};
        c.shownTextValid = ShownTextValid;
        return c;
    }();
    return calculator;
}

}  // namespace

NUMARIX_FUZZ_ENTRY_POINTS(Calculator)
