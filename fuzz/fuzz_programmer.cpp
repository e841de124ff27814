// Fuzz target: the programmer calculator's model, every button and key of its table, the base
// selector and any typed or pasted text.
#include <cctype>

#include "error_texts.h"
#include "fuzz_driver.h"
#include "option_names.h"

namespace {

// A 64-bit value as one of the four radix texts writes it: HEX and OCT digits of the bit
// pattern, DEC with a sign, BIN in groups of four each followed by a blank.
bool IsRadixText(const std::string& text) {
    if (text.empty()) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    bool hex = true, binary = true;
    for (size_t k = i; k < text.size(); ++k) {
        const char c = text[k];
        hex = hex && (std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F'));
        binary = binary && (c == '0' || c == '1' || c == ' ');
    }
    return hex || (i == 0 && binary);
}

bool ShownTextValid(const std::string& field, const std::string& text) {
    if (field == "display" &&
        (text == ERROR_DIVIDE_BY_ZERO || text == ERROR_UNDEFINED || text == ERROR_INVALID_INPUT))
        return true;
    return IsRadixText(text);
}

const FuzzCalculator& Calculator() {
    static const FuzzCalculator calculator = [] {
        FuzzCalculator c = FuzzCalculatorOf(CalcKind::Programmer);
        // Two choices the selector does not have, to be refused.
        c.options = {{OPTION_BASE, {"HEX", "DEC", "OCT", "BIN", "hex", ""}, false}};
        c.numberFields = {"display", "labels"};
        c.shownTextValid = ShownTextValid;
        return c;
    }();
    return calculator;
}

}  // namespace

NUMARIX_FUZZ_ENTRY_POINTS(Calculator)
