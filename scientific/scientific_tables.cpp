#include "scientific_tables.h"

namespace {

constexpr Rgb CE{230, 0, 50};
constexpr Rgb C{230, 0, 0};
constexpr Rgb BACK{68, 34, 34};
constexpr Rgb SIGN{0, 64, 128};
constexpr Rgb MEM{0, 0, 255};
constexpr Rgb TRIG{0, 64, 0};
constexpr Rgb COMB{81, 81, 164};
constexpr Rgb FUNC{145, 0, 145};
constexpr Rgb DIGIT{0, 0, 64};
constexpr Rgb OPER{128, 0, 64};
constexpr Rgb POINT{0, 0, 0};
constexpr Rgb EQUALS{255, 128, 64};

}  // namespace

const ScientificKey SCIENTIFIC_KEYS[56] = {
    {{1080, "   CE  ", 0, 0, CE, "clear entry"}, ScientificOp::ClearEntry, 0},
    {{1081, "   C   ", 0, 1, C, "clear all"}, ScientificOp::Clear, 0},
    {{1082, "   ←   ", 0, 2, BACK, "backspace"}, ScientificOp::Backspace, 0},
    {{1083, "   ±   ", 0, 3, SIGN, "change sign"}, ScientificOp::Sign, 0},
    {{1084, "   MC  ", 1, 0, MEM, "memory clear"}, ScientificOp::MemoryClear, 0},
    {{1085, "   M+  ", 1, 1, MEM, "memory add"}, ScientificOp::MemoryStore, 0},
    {{1086, "   M-  ", 1, 2, MEM, "memory subtract"}, ScientificOp::MemoryStore, 1},
    {{1087, "   MR  ", 1, 3, MEM, "memory recall"}, ScientificOp::MemoryRecall, 0},
    {{1088, "  sin  ", 2, 0, TRIG, "sine"}, ScientificOp::Trig, 0},
    {{1089, "  cos  ", 2, 1, TRIG, "cosine"}, ScientificOp::Trig, 1},
    {{1090, "  tan  ", 2, 2, TRIG, "tangent"}, ScientificOp::Trig, 2},
    {{1091, "   π   ", 2, 3, TRIG, "pi"}, ScientificOp::Trig, 3},
    {{1092, " sinˉ¹ ", 3, 0, TRIG, "inverse sine"}, ScientificOp::Trig, 4},
    {{1093, " cosˉ¹ ", 3, 1, TRIG, "inverse cosine"}, ScientificOp::Trig, 5},
    {{1094, " tanˉ¹ ", 3, 2, TRIG, "inverse tangent"}, ScientificOp::Trig, 6},
    {{1095, "  π/2  ", 3, 3, TRIG, "pi over 2"}, ScientificOp::Trig, 7},
    {{1096, "  sinh ", 4, 0, TRIG, "hyperbolic sine"}, ScientificOp::Trig, 8},
    {{1097, "  cosh ", 4, 1, TRIG, "hyperbolic cosine"}, ScientificOp::Trig, 9},
    {{1098, "  tanh ", 4, 2, TRIG, "hyperbolic tangent"}, ScientificOp::Trig, 10},
    {{1099, "  d2r  ", 4, 3, TRIG, "degrees to radians"}, ScientificOp::Trig, 11},
    {{1100, " sinhˉ¹", 5, 0, TRIG, "inverse hyperbolic sine"}, ScientificOp::Trig, 12},
    {{1101, " coshˉ¹", 5, 1, TRIG, "inverse hyperbolic cosine"}, ScientificOp::Trig, 13},
    {{1102, " tanhˉ¹", 5, 2, TRIG, "inverse hyperbolic tangent"}, ScientificOp::Trig, 14},
    {{1103, "  r2d  ", 5, 3, TRIG, "radians to degrees"}, ScientificOp::Trig, 15},
    {{1104, "   N!  ", 6, 0, COMB, "factorial"}, ScientificOp::Function, 0},
    {{1105, "  ᶰCᵣ  ", 6, 1, COMB, "combinations"}, ScientificOp::Operator, 6},
    {{1106, "  ᶰPᵣ  ", 6, 2, COMB, "permutations"}, ScientificOp::Operator, 7},
    {{1107, "  Ʃ N  ", 6, 3, COMB, "sum from 1 to N"}, ScientificOp::Function, 1},
    {{1108, "  10ˣ  ", 7, 0, FUNC, "10 to the power of x"}, ScientificOp::Function, 2},
    {{1109, "   eˣ  ", 7, 1, FUNC, "e to the power of x"}, ScientificOp::Function, 3},
    {{1110, "  log  ", 7, 2, FUNC, "common logarithm"}, ScientificOp::Function, 4},
    {{1111, "   ln  ", 7, 3, FUNC, "natural logarithm"}, ScientificOp::Function, 5},
    {{1112, "  ʸ√x  ", 8, 0, FUNC, "y-th root of x"}, ScientificOp::Operator, 9},
    {{1113, "   x³  ", 8, 1, FUNC, "cube"}, ScientificOp::Function, 6},
    {{1114, "   xʸ  ", 8, 2, FUNC, "x to the power of y"}, ScientificOp::Operator, 8},
    {{1115, "  Mod  ", 8, 3, FUNC, "modulo"}, ScientificOp::Operator, 5},
    {{1116, "   √   ", 9, 0, FUNC, "square root"}, ScientificOp::Function, 8},
    {{1117, "   x²  ", 9, 1, FUNC, "square"}, ScientificOp::Function, 7},
    {{1118, "  1⁄x  ", 9, 2, FUNC, "reciprocal"}, ScientificOp::Function, 9},
    {{1119, "       ", 9, 3, OPER, "unused key"}, ScientificOp::None, 0},
    {{1120, "   7   ", 10, 0, DIGIT, "digit 7"}, ScientificOp::Digit, '7'},
    {{1121, "   8   ", 10, 1, DIGIT, "digit 8"}, ScientificOp::Digit, '8'},
    {{1122, "   9   ", 10, 2, DIGIT, "digit 9"}, ScientificOp::Digit, '9'},
    {{1123, "   /   ", 10, 3, OPER, "divide"}, ScientificOp::Operator, 4},
    {{1124, "   4   ", 11, 0, DIGIT, "digit 4"}, ScientificOp::Digit, '4'},
    {{1125, "   5   ", 11, 1, DIGIT, "digit 5"}, ScientificOp::Digit, '5'},
    {{1126, "   6   ", 11, 2, DIGIT, "digit 6"}, ScientificOp::Digit, '6'},
    {{1127, "   ×   ", 11, 3, OPER, "multiply"}, ScientificOp::Operator, 3},
    {{1128, "   1   ", 12, 0, DIGIT, "digit 1"}, ScientificOp::Digit, '1'},
    {{1129, "   2   ", 12, 1, DIGIT, "digit 2"}, ScientificOp::Digit, '2'},
    {{1130, "   3   ", 12, 2, DIGIT, "digit 3"}, ScientificOp::Digit, '3'},
    {{1131, "   -   ", 12, 3, OPER, "subtract"}, ScientificOp::Operator, 2},
    {{1132, "   .   ", 13, 0, POINT, "decimal point"}, ScientificOp::Point, 0},
    {{1133, "   0   ", 13, 1, DIGIT, "digit 0"}, ScientificOp::Digit, '0'},
    {{1134, "   =   ", 13, 2, EQUALS, "equals"}, ScientificOp::Equals, 0},
    {{1135, "   +   ", 13, 3, OPER, "add"}, ScientificOp::Operator, 1},
};

// Digits and operators come from the numeric keypad only: the digit keys of the main row are
// deliberately absent.
const ScientificKeyCode SCIENTIFIC_KEY_CODES[25] = {
    {8, ScientificOp::Backspace, 0},  // WXK_BACK
    {13, ScientificOp::Equals, 0},    // WXK_RETURN
    {127, ScientificOp::Clear, 0},    // WXK_DELETE
    {324, ScientificOp::Digit, '0'},  // WXK_NUMPAD0
    {325, ScientificOp::Digit, '1'},  {326, ScientificOp::Digit, '2'},
    {327, ScientificOp::Digit, '3'},  {328, ScientificOp::Digit, '4'},
    {329, ScientificOp::Digit, '5'},  {330, ScientificOp::Digit, '6'},
    {331, ScientificOp::Digit, '7'},  {332, ScientificOp::Digit, '8'},
    {333, ScientificOp::Digit, '9'},   // WXK_NUMPAD9
    {334, ScientificOp::Operator, 3},  // WXK_MULTIPLY
    {387, ScientificOp::Operator, 3},  // WXK_NUMPAD_MULTIPLY
    {335, ScientificOp::Operator, 1},  // WXK_ADD
    {388, ScientificOp::Operator, 1},  // WXK_NUMPAD_ADD
    {337, ScientificOp::Operator, 2},  // WXK_SUBTRACT
    {390, ScientificOp::Operator, 2},  // WXK_NUMPAD_SUBTRACT
    {338, ScientificOp::Point, 0},     // WXK_DECIMAL
    {391, ScientificOp::Point, 0},     // WXK_NUMPAD_DECIMAL
    {339, ScientificOp::Operator, 4},  // WXK_DIVIDE
    {392, ScientificOp::Operator, 4},  // WXK_NUMPAD_DIVIDE
    {370, ScientificOp::Equals, 0},    // WXK_NUMPAD_ENTER
    {385, ScientificOp::Clear, 0},     // WXK_NUMPAD_DELETE
};

const ScientificMenuItem SCIENTIFIC_MENU_ITEMS[10] = {
    {1501, ScientificOp::SaveResult, 0},
    {1502, ScientificOp::ShowHistory, 0},
    {1503, ScientificOp::Exit, 0},
    {1570, ScientificOp::Random, 0},
    {1571, ScientificOp::NumberTool, IS_PRIME},
    {1572, ScientificOp::NumberTool, NEXT_PRIME},
    {1573, ScientificOp::NumberTool, PREVIOUS_PRIME},
    {1574, ScientificOp::NumberTool, FIND_FACTOR},
    {1575, ScientificOp::NumberTool, FIND_ALL_FACTORS},
    {1576, ScientificOp::About, 0},
};

const ScientificKey* FindScientificKey(int id) {
    for (const ScientificKey& key : SCIENTIFIC_KEYS)
        if (key.key.id == id) return &key;
    return nullptr;
}

const ScientificKeyCode* FindScientificKeyCode(int code) {
    for (const ScientificKeyCode& key : SCIENTIFIC_KEY_CODES)
        if (key.code == code) return &key;
    return nullptr;
}

const ScientificMenuItem* FindScientificMenuItem(int id) {
    for (const ScientificMenuItem& item : SCIENTIFIC_MENU_ITEMS)
        if (item.id == id) return &item;
    return nullptr;
}
