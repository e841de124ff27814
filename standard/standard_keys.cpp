#include "standard_keys.h"

#include <wx/defs.h>

namespace {

constexpr Rgb CLEAR_ENTRY{230, 0, 50};
constexpr Rgb CLEAR_ALL{230, 0, 0};
constexpr Rgb BACKSPACE{68, 34, 34};
constexpr Rgb SIGN{0, 64, 128};
constexpr Rgb MEMORY{0, 0, 255};
constexpr Rgb FUNCTION{145, 0, 145};
constexpr Rgb OPERATOR{128, 0, 64};
constexpr Rgb DIGIT{0, 0, 64};
constexpr Rgb POINT{0, 0, 0};
constexpr Rgb EQUALS{255, 128, 64};

using A = StandardAction;

}  // namespace

const StandardKey STANDARD_KEYS[STANDARD_KEY_COUNT] = {
    {{1030, " CE", 1, 1, CLEAR_ENTRY, "clear entry"}, A::ClearEntry, 0},
    {{1031, " C ", 1, 2, CLEAR_ALL, "clear all"}, A::ClearAll, 0},
    {{1032, " ← ", 1, 3, BACKSPACE, "backspace"}, A::Backspace, 0},
    {{1033, " ± ", 1, 4, SIGN, "change sign"}, A::ChangeSign, 0},
    {{1034, " MC", 2, 1, MEMORY, "memory clear"}, A::MemoryClear, 0},
    {{1035, " M+", 2, 2, MEMORY, "memory add"}, A::MemoryPlus, 0},
    {{1036, " M-", 2, 3, MEMORY, "memory subtract"}, A::MemoryMinus, 0},
    {{1037, " MR", 2, 4, MEMORY, "memory recall"}, A::MemoryRecall, 0},
    {{1038, " √ ", 3, 1, FUNCTION, "square root"}, A::SquareRoot, 0},
    {{1039, " x²", 3, 2, FUNCTION, "square"}, A::Square, 0},
    {{1040, "1⁄x", 3, 3, FUNCTION, "reciprocal"}, A::Reciprocal, 0},
    {{1041, "Mod", 3, 4, OPERATOR, "modulo"}, A::Operator, '%'},
    {{1042, " 7 ", 4, 1, DIGIT, "digit 7"}, A::Digit, '7'},
    {{1043, " 8 ", 4, 2, DIGIT, "digit 8"}, A::Digit, '8'},
    {{1044, " 9 ", 4, 3, DIGIT, "digit 9"}, A::Digit, '9'},
    {{1045, " / ", 4, 4, OPERATOR, "divide"}, A::Operator, '/'},
    {{1046, " 4 ", 5, 1, DIGIT, "digit 4"}, A::Digit, '4'},
    {{1047, " 5 ", 5, 2, DIGIT, "digit 5"}, A::Digit, '5'},
    {{1048, " 6 ", 5, 3, DIGIT, "digit 6"}, A::Digit, '6'},
    {{1049, " × ", 5, 4, OPERATOR, "multiply"}, A::Operator, '*'},
    {{1050, " 1 ", 6, 1, DIGIT, "digit 1"}, A::Digit, '1'},
    {{1051, " 2 ", 6, 2, DIGIT, "digit 2"}, A::Digit, '2'},
    {{1052, " 3 ", 6, 3, DIGIT, "digit 3"}, A::Digit, '3'},
    {{1053, " - ", 6, 4, OPERATOR, "subtract"}, A::Operator, '-'},
    {{1054, " . ", 7, 1, POINT, "decimal point"}, A::Point, 0},
    {{1055, " 0 ", 7, 2, DIGIT, "digit 0"}, A::Digit, '0'},
    {{1056, " = ", 7, 3, EQUALS, "equals"}, A::Equals, 0},
    {{1057, " + ", 7, 4, OPERATOR, "add"}, A::Operator, '+'},
};

// Digits and operators come from the numeric keypad only; the main row's digits, the main Enter
// and Escape are deliberately absent.
const StandardKeyCode STANDARD_KEY_CODES[STANDARD_KEY_CODE_COUNT] = {
    {WXK_BACK, 1032},
    {WXK_DELETE, 1031},
    {WXK_NUMPAD_DELETE, 1031},
    {WXK_NUMPAD0, 1055},
    {WXK_NUMPAD1, 1050},
    {WXK_NUMPAD2, 1051},
    {WXK_NUMPAD3, 1052},
    {WXK_NUMPAD4, 1046},
    {WXK_NUMPAD5, 1047},
    {WXK_NUMPAD6, 1048},
    {WXK_NUMPAD7, 1042},
    {WXK_NUMPAD8, 1043},
    {WXK_NUMPAD9, 1044},
    {WXK_MULTIPLY, 1049},
    {WXK_NUMPAD_MULTIPLY, 1049},
    {WXK_ADD, 1057},
    {WXK_NUMPAD_ADD, 1057},
    {WXK_SUBTRACT, 1053},
    {WXK_NUMPAD_SUBTRACT, 1053},
    {WXK_DECIMAL, 1054},
    {WXK_NUMPAD_DECIMAL, 1054},
    {WXK_DIVIDE, 1045},
    {WXK_NUMPAD_DIVIDE, 1045},
    {WXK_NUMPAD_ENTER, 1056},
};

const StandardKey* FindStandardKey(int id) {
    for (const StandardKey& key : STANDARD_KEYS)
        if (key.key.id == id) return &key;
    return nullptr;
}

int StandardIdForKeyCode(int code) {
    for (const StandardKeyCode& entry : STANDARD_KEY_CODES)
        if (entry.code == code) return entry.id;
    return 0;
}
