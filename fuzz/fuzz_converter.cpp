// Fuzz target: the converter's model, every key of its table, the three lists, clicks on the two
// fields and any text typed or pasted into them.
#include <string>

#include "converter_keys.h"
#include "converter_model.h"
#include "fuzz_driver.h"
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
        FuzzCalculator c;
        c.name = "converter";
        c.make = MakeModel<ConvertorModel>;
        for (const ConvertorKey& key : CONVERTOR_KEYS) c.keyIds.push_back(key.key.id);
        for (const ConvertorKeyCode& code : CONVERTOR_KEY_CODES) c.keyCodes.push_back(code.code);
        int units = 0;
        for (int category = 0; category < UNIT_CATEGORY_COUNT; ++category)
            units = std::max(units, UnitCount(category));
        c.options = {{"category", ListChoices(UNIT_CATEGORY_COUNT), false},
                     {"upper-unit", ListChoices(units), false},
                     {"lower-unit", ListChoices(units), false},
                     {"click", {"upper", "lower", "middle"}, false}};
        c.numberFields = {"upper", "lower"};
        c.shownTextValid = ShownTextValid;
        return c;
    }();
    return calculator;
}

}  // namespace

NUMARIX_FUZZ_ENTRY_POINTS(Calculator)
