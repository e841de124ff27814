// Fuzz target: the arbitrary-precision calculator's model, every button, key and menu command of
// its tables (constants, units and number tools included), the two precision fields and any typed
// or pasted text. Commands run with a cancel token that the watchdog sets 100 ms after they start.
#include <string>

#include "error_texts.h"
#include "fuzz_driver.h"
#include "option_names.h"

namespace {

bool IsErrorText(const std::string& text) {
    return text == ERROR_DIVIDE_BY_ZERO || text == ERROR_UNDEFINED || text == ERROR_INVALID_INPUT ||
           text == ERROR_OVERFLOW || text == ERROR_FUNCTION_FAILED;
}

bool ShownTextValid(const std::string& field, const std::string& text) {
    if (field == "time") {
        const size_t blank = text.find(' ');
        return blank != std::string::npos && blank > 0 && text.substr(blank) == " msec" &&
               IsDecimalText(text.substr(0, blank));
    }
    if (IsErrorText(text) || IsDecimalText(text) || IsFactorList(text)) return true;
    // A power of ten beyond any exponent a number holds: "1.0e(4.5e1749)".
    const size_t open = text.find("e(");
    if (open != std::string::npos && text.back() == ')')
        return IsDecimalText(text.substr(0, open)) &&
               IsDecimalText(text.substr(open + 2, text.size() - open - 3));
    // The factors found, then what could not be split.
    const std::string failed = std::string(", ") + ERROR_FUNCTION_FAILED;
    return text.size() > failed.size() &&
           text.compare(text.size() - failed.size(), failed.size(), failed) == 0 &&
           IsFactorList(text.substr(0, text.size() - failed.size()));
}

const FuzzCalculator& Calculator() {
    static const FuzzCalculator calculator = [] {
        FuzzCalculator c = FuzzCalculatorOf(CalcKind::Precise);
        // Empty, 0, the field's largest, beyond it, and junk.
        c.options = {
            {OPTION_BITS, {"", "0", "1", "53", "350", "1000", "20000", "99999", "1e9", "-5"}, true},
            {OPTION_DIGITS,
             {"", "0", "1", "30", "100", "1000", "5000", "9999", "1e9", "-1"},
             true}};
        c.numberFields = {"display", "time"};
        c.shownTextValid = ShownTextValid;
        return c;
    }();
    return calculator;
}

}  // namespace

NUMARIX_FUZZ_ENTRY_POINTS(Calculator)
