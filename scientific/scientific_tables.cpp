#include "scientific_tables.h"

const ScientificKey SCIENTIFIC_KEYS[56] = {
    {{1080, "   CE  ", 0, 0, KeyColour::ClearEntry, "clear entry"}, ScientificOp::ClearEntry, 0},
    {{1081, "   C   ", 0, 1, KeyColour::Clear, "clear all"}, ScientificOp::Clear, 0},
    {{1082, "   ←   ", 0, 2, KeyColour::Backspace, "backspace"}, ScientificOp::Backspace, 0},
    {{1083, "   ±   ", 0, 3, KeyColour::Sign, "change sign"}, ScientificOp::Sign, 0},
    {{1084, "   MC  ", 1, 0, KeyColour::Memory, "memory clear"}, ScientificOp::MemoryClear, 0},
    {{1085, "   M+  ", 1, 1, KeyColour::Memory, "memory add"}, ScientificOp::MemoryStore, 0},
    {{1086, "   M-  ", 1, 2, KeyColour::Memory, "memory subtract"}, ScientificOp::MemoryStore, 1},
    {{1087, "   MR  ", 1, 3, KeyColour::Memory, "memory recall"}, ScientificOp::MemoryRecall, 0},
    {{1088, "  sin  ", 2, 0, KeyColour::Trig, "sine"}, ScientificOp::Trig, 0},
    {{1089, "  cos  ", 2, 1, KeyColour::Trig, "cosine"}, ScientificOp::Trig, 1},
    {{1090, "  tan  ", 2, 2, KeyColour::Trig, "tangent"}, ScientificOp::Trig, 2},
    {{1091, "   π   ", 2, 3, KeyColour::Trig, "pi"}, ScientificOp::Trig, 3},
    {{1092, " sinˉ¹ ", 3, 0, KeyColour::Trig, "inverse sine"}, ScientificOp::Trig, 4},
    {{1093, " cosˉ¹ ", 3, 1, KeyColour::Trig, "inverse cosine"}, ScientificOp::Trig, 5},
    {{1094, " tanˉ¹ ", 3, 2, KeyColour::Trig, "inverse tangent"}, ScientificOp::Trig, 6},
    {{1095, "  π/2  ", 3, 3, KeyColour::Trig, "pi over 2"}, ScientificOp::Trig, 7},
    {{1096, "  sinh ", 4, 0, KeyColour::Trig, "hyperbolic sine"}, ScientificOp::Trig, 8},
    {{1097, "  cosh ", 4, 1, KeyColour::Trig, "hyperbolic cosine"}, ScientificOp::Trig, 9},
    {{1098, "  tanh ", 4, 2, KeyColour::Trig, "hyperbolic tangent"}, ScientificOp::Trig, 10},
    {{1099, "  d2r  ", 4, 3, KeyColour::Trig, "degrees to radians"}, ScientificOp::Trig, 11},
    {{1100, " sinhˉ¹", 5, 0, KeyColour::Trig, "inverse hyperbolic sine"}, ScientificOp::Trig, 12},
    {{1101, " coshˉ¹", 5, 1, KeyColour::Trig, "inverse hyperbolic cosine"}, ScientificOp::Trig, 13},
    {{1102, " tanhˉ¹", 5, 2, KeyColour::Trig, "inverse hyperbolic tangent"},
     ScientificOp::Trig,
     14},
    {{1103, "  r2d  ", 5, 3, KeyColour::Trig, "radians to degrees"}, ScientificOp::Trig, 15},
    {{1104, "   N!  ", 6, 0, KeyColour::Combinatorics, "factorial"}, ScientificOp::Function, 0},
    {{1105, "  ᶰCᵣ  ", 6, 1, KeyColour::Combinatorics, "combinations"}, ScientificOp::Operator, 6},
    {{1106, "  ᶰPᵣ  ", 6, 2, KeyColour::Combinatorics, "permutations"}, ScientificOp::Operator, 7},
    {{1107, "  Ʃ N  ", 6, 3, KeyColour::Combinatorics, "sum from 1 to N"},
     ScientificOp::Function,
     1},
    {{1108, "  10ˣ  ", 7, 0, KeyColour::Function, "10 to the power of x"},
     ScientificOp::Function,
     2},
    {{1109, "   eˣ  ", 7, 1, KeyColour::Function, "e to the power of x"},
     ScientificOp::Function,
     3},
    {{1110, "  log  ", 7, 2, KeyColour::Function, "common logarithm"}, ScientificOp::Function, 4},
    {{1111, "   ln  ", 7, 3, KeyColour::Function, "natural logarithm"}, ScientificOp::Function, 5},
    {{1112, "  ʸ√x  ", 8, 0, KeyColour::Function, "y-th root of x"}, ScientificOp::Operator, 9},
    {{1113, "   x³  ", 8, 1, KeyColour::Function, "cube"}, ScientificOp::Function, 6},
    {{1114, "   xʸ  ", 8, 2, KeyColour::Function, "x to the power of y"},
     ScientificOp::Operator,
     8},
    {{1115, "  Mod  ", 8, 3, KeyColour::Function, "modulo"}, ScientificOp::Operator, 5},
    {{1116, "   √   ", 9, 0, KeyColour::Function, "square root"}, ScientificOp::Function, 8},
    {{1117, "   x²  ", 9, 1, KeyColour::Function, "square"}, ScientificOp::Function, 7},
    {{1118, "  1⁄x  ", 9, 2, KeyColour::Function, "reciprocal"}, ScientificOp::Function, 9},
    {{1119, "       ", 9, 3, KeyColour::Operator, "unused key"}, ScientificOp::None, 0},
    {{1120, "   7   ", 10, 0, KeyColour::Digit, "digit 7"}, ScientificOp::Digit, '7'},
    {{1121, "   8   ", 10, 1, KeyColour::Digit, "digit 8"}, ScientificOp::Digit, '8'},
    {{1122, "   9   ", 10, 2, KeyColour::Digit, "digit 9"}, ScientificOp::Digit, '9'},
    {{1123, "   /   ", 10, 3, KeyColour::Operator, "divide"}, ScientificOp::Operator, 4},
    {{1124, "   4   ", 11, 0, KeyColour::Digit, "digit 4"}, ScientificOp::Digit, '4'},
    {{1125, "   5   ", 11, 1, KeyColour::Digit, "digit 5"}, ScientificOp::Digit, '5'},
    {{1126, "   6   ", 11, 2, KeyColour::Digit, "digit 6"}, ScientificOp::Digit, '6'},
    {{1127, "   ×   ", 11, 3, KeyColour::Operator, "multiply"}, ScientificOp::Operator, 3},
    {{1128, "   1   ", 12, 0, KeyColour::Digit, "digit 1"}, ScientificOp::Digit, '1'},
    {{1129, "   2   ", 12, 1, KeyColour::Digit, "digit 2"}, ScientificOp::Digit, '2'},
    {{1130, "   3   ", 12, 2, KeyColour::Digit, "digit 3"}, ScientificOp::Digit, '3'},
    {{1131, "   -   ", 12, 3, KeyColour::Operator, "subtract"}, ScientificOp::Operator, 2},
    {{1132, "   .   ", 13, 0, KeyColour::Point, "decimal point"}, ScientificOp::Point, 0},
    {{1133, "   0   ", 13, 1, KeyColour::Digit, "digit 0"}, ScientificOp::Digit, '0'},
    {{1134, "   =   ", 13, 2, KeyColour::Equals, "equals"}, ScientificOp::Equals, 0},
    {{1135, "   +   ", 13, 3, KeyColour::Operator, "add"}, ScientificOp::Operator, 1},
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
