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
    {{1030, " CE", 1, 1, CLEAR_ENTRY}, A::ClearEntry, 0},
    {{1031, " C ", 1, 2, CLEAR_ALL}, A::ClearAll, 0},
    {{1032, " ← ", 1, 3, BACKSPACE}, A::Backspace, 0},
    {{1033, " ± ", 1, 4, SIGN}, A::ChangeSign, 0},
    {{1034, " MC", 2, 1, MEMORY}, A::MemoryClear, 0},
    {{1035, " M+", 2, 2, MEMORY}, A::MemoryPlus, 0},
    {{1036, " M-", 2, 3, MEMORY}, A::MemoryMinus, 0},
    {{1037, " MR", 2, 4, MEMORY}, A::MemoryRecall, 0},
    {{1038, " √ ", 3, 1, FUNCTION}, A::SquareRoot, 0},
    {{1039, " x²", 3, 2, FUNCTION}, A::Square, 0},
    {{1040, "1⁄x", 3, 3, FUNCTION}, A::Reciprocal, 0},
    {{1041, "Mod", 3, 4, OPERATOR}, A::Operator, '%'},
    {{1042, " 7 ", 4, 1, DIGIT}, A::Digit, '7'},
    {{1043, " 8 ", 4, 2, DIGIT}, A::Digit, '8'},
    {{1044, " 9 ", 4, 3, DIGIT}, A::Digit, '9'},
    {{1045, " / ", 4, 4, OPERATOR}, A::Operator, '/'},
    {{1046, " 4 ", 5, 1, DIGIT}, A::Digit, '4'},
    {{1047, " 5 ", 5, 2, DIGIT}, A::Digit, '5'},
    {{1048, " 6 ", 5, 3, DIGIT}, A::Digit, '6'},
    {{1049, " × ", 5, 4, OPERATOR}, A::Operator, '*'},
    {{1050, " 1 ", 6, 1, DIGIT}, A::Digit, '1'},
    {{1051, " 2 ", 6, 2, DIGIT}, A::Digit, '2'},
    {{1052, " 3 ", 6, 3, DIGIT}, A::Digit, '3'},
    {{1053, " - ", 6, 4, OPERATOR}, A::Operator, '-'},
    {{1054, " . ", 7, 1, POINT}, A::Point, 0},
    {{1055, " 0 ", 7, 2, DIGIT}, A::Digit, '0'},
    {{1056, " = ", 7, 3, EQUALS}, A::Equals, 0},
    {{1057, " + ", 7, 4, OPERATOR}, A::Operator, '+'},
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
