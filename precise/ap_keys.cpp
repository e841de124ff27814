#include "ap_keys.h"

// clang-format off
const ApButton AP_BUTTONS[kApButtonCount] = {
    {{1380, "   CE  ", 0, 0, KeyColour::ClearEntry, "clear entry"}, ApAction::Clear, 1},
    {{1381, "   C   ", 0, 1, KeyColour::Clear, "clear all"}, ApAction::Clear, 0},
    {{1382, "   \u2190   ", 0, 2, KeyColour::Backspace, "backspace"}, ApAction::Backspace, 0},
    {{1383, "   \u00b1   ", 0, 3, KeyColour::Sign, "change sign"}, ApAction::Sign, 0},
    {{1384, "   MC  ", 1, 0, KeyColour::Memory, "memory clear"}, ApAction::MemoryClear, 0},
    {{1385, "   M+  ", 1, 1, KeyColour::Memory, "memory add"}, ApAction::MemoryStore, 0},
    {{1386, "   M-  ", 1, 2, KeyColour::Memory, "memory subtract"}, ApAction::MemoryStore, 1},
    {{1387, "   MR  ", 1, 3, KeyColour::Memory, "memory recall"}, ApAction::MemoryRecall, 0},
    {{1388, "  lsh  ", 2, 0, KeyColour::Bits, "shift left"}, ApAction::Operator, 10},
    {{1389, "  rsh  ", 2, 1, KeyColour::Bits, "shift right"}, ApAction::Operator, 11},
    {{1390, "  rol  ", 2, 2, KeyColour::Bits, "rotate left"}, ApAction::Math, 10},
    {{1391, "  ror  ", 2, 3, KeyColour::Bits, "rotate right"}, ApAction::Math, 11},
    {{1392, "  AND  ", 3, 0, KeyColour::Bits, "bitwise and"}, ApAction::Operator, 12},
    {{1393, "   OR  ", 3, 1, KeyColour::Bits, "bitwise or"}, ApAction::Operator, 13},
    {{1394, "  NOT  ", 3, 2, KeyColour::Bits, "bitwise not"}, ApAction::Math, 12},
    {{1395, "  XOR  ", 3, 3, KeyColour::Bits, "bitwise exclusive or"}, ApAction::Operator, 14},
    {{1396, "  sin  ", 4, 0, KeyColour::Trig, "sine"}, ApAction::Trig, 0},
    {{1397, "  cos  ", 4, 1, KeyColour::Trig, "cosine"}, ApAction::Trig, 1},
    {{1398, "  tan  ", 4, 2, KeyColour::Trig, "tangent"}, ApAction::Trig, 2},
    {{1399, "   \u03c0   ", 4, 3, KeyColour::Trig, "pi"}, ApAction::Trig, 3},
    {{1400, " sin\u02c9\u00b9 ", 5, 0, KeyColour::Trig, "inverse sine"}, ApAction::Trig, 4},
    {{1401, " cos\u02c9\u00b9 ", 5, 1, KeyColour::Trig, "inverse cosine"}, ApAction::Trig, 5},
    {{1402, " tan\u02c9\u00b9 ", 5, 2, KeyColour::Trig, "inverse tangent"}, ApAction::Trig, 6},
    {{1403, "  \u03c0/2  ", 5, 3, KeyColour::Trig, "pi over 2"}, ApAction::Trig, 7},
    {{1404, "  sinh ", 6, 0, KeyColour::Trig, "hyperbolic sine"}, ApAction::Trig, 8},
    {{1405, "  cosh ", 6, 1, KeyColour::Trig, "hyperbolic cosine"}, ApAction::Trig, 9},
    {{1406, "  tanh ", 6, 2, KeyColour::Trig, "hyperbolic tangent"}, ApAction::Trig, 10},
    {{1407, "  d2r  ", 6, 3, KeyColour::Trig, "degrees to radians"}, ApAction::Trig, 11},
    {{1408, " sinh\u02c9\u00b9", 7, 0, KeyColour::Trig, "inverse hyperbolic sine"}, ApAction::Trig, 12},
    {{1409, " cosh\u02c9\u00b9", 7, 1, KeyColour::Trig, "inverse hyperbolic cosine"}, ApAction::Trig, 13},
    {{1410, " tanh\u02c9\u00b9", 7, 2, KeyColour::Trig, "inverse hyperbolic tangent"}, ApAction::Trig, 14},
    {{1411, "  r2d  ", 7, 3, KeyColour::Trig, "radians to degrees"}, ApAction::Trig, 15},
    {{1412, "   N!  ", 8, 0, KeyColour::Combinatorics, "factorial"}, ApAction::Math, 0},
    {{1413, "  \u1db0C\u1d63  ", 8, 1, KeyColour::Combinatorics, "combinations"}, ApAction::Operator, 6},
    {{1414, "  \u1db0P\u1d63  ", 8, 2, KeyColour::Combinatorics, "permutations"}, ApAction::Operator, 7},
    {{1415, "  \u01a9 N  ", 8, 3, KeyColour::Combinatorics, "sum from 1 to N"}, ApAction::Math, 1},
    {{1416, "  10\u02e3  ", 9, 0, KeyColour::Function, "10 to the power of x"}, ApAction::Math, 2},
    {{1417, "   e\u02e3  ", 9, 1, KeyColour::Function, "e to the power of x"}, ApAction::Math, 3},
    {{1418, "  log  ", 9, 2, KeyColour::Function, "common logarithm"}, ApAction::Math, 4},
    {{1419, "   ln  ", 9, 3, KeyColour::Function, "natural logarithm"}, ApAction::Math, 5},
    {{1420, "  \u02b8\u221ax  ", 10, 0, KeyColour::Function, "y-th root of x"}, ApAction::Operator, 9},
    {{1421, "   x\u00b3  ", 10, 1, KeyColour::Function, "cube"}, ApAction::Math, 6},
    {{1422, "   x\u02b8  ", 10, 2, KeyColour::Function, "x to the power of y"}, ApAction::Operator, 8},
    {{1423, "  Mod  ", 10, 3, KeyColour::Function, "modulo"}, ApAction::Operator, 5},
    {{1424, "   \u221a   ", 11, 0, KeyColour::Function, "square root"}, ApAction::Math, 8},
    {{1425, "   x\u00b2  ", 11, 1, KeyColour::Function, "square"}, ApAction::Math, 7},
    {{1426, "  1\u2044x  ", 11, 2, KeyColour::Function, "reciprocal"}, ApAction::Math, 9},
    {{1427, "       ", 11, 3, KeyColour::Operator, "unused key"}, ApAction::Nothing, 0},
    {{1428, "   7   ", 12, 0, KeyColour::Digit, "digit 7"}, ApAction::Digit, '7'},
    {{1429, "   8   ", 12, 1, KeyColour::Digit, "digit 8"}, ApAction::Digit, '8'},
    {{1430, "   9   ", 12, 2, KeyColour::Digit, "digit 9"}, ApAction::Digit, '9'},
    {{1431, "   /   ", 12, 3, KeyColour::Operator, "divide"}, ApAction::Operator, 4},
    {{1432, "   4   ", 13, 0, KeyColour::Digit, "digit 4"}, ApAction::Digit, '4'},
    {{1433, "   5   ", 13, 1, KeyColour::Digit, "digit 5"}, ApAction::Digit, '5'},
    {{1434, "   6   ", 13, 2, KeyColour::Digit, "digit 6"}, ApAction::Digit, '6'},
    {{1435, "   \u00d7   ", 13, 3, KeyColour::Operator, "multiply"}, ApAction::Operator, 3},
    {{1436, "   1   ", 14, 0, KeyColour::Digit, "digit 1"}, ApAction::Digit, '1'},
    {{1437, "   2   ", 14, 1, KeyColour::Digit, "digit 2"}, ApAction::Digit, '2'},
    {{1438, "   3   ", 14, 2, KeyColour::Digit, "digit 3"}, ApAction::Digit, '3'},
    {{1439, "   -   ", 14, 3, KeyColour::Operator, "subtract"}, ApAction::Operator, 2},
    {{1440, "   .   ", 15, 0, KeyColour::Point, "decimal point"}, ApAction::Point, 0},
    {{1441, "   0   ", 15, 1, KeyColour::Digit, "digit 0"}, ApAction::Digit, '0'},
    {{1442, "   =   ", 15, 2, KeyColour::Equals, "equals"}, ApAction::Equals, 0},
    {{1443, "   +   ", 15, 3, KeyColour::Operator, "add"}, ApAction::Operator, 1},
};

const ApKeyCode AP_KEY_CODES[] = {
    {8, ApAction::Backspace, 0},
    {13, ApAction::Equals, 0},
    {127, ApAction::Clear, 0},
    {324, ApAction::Digit, '0'}, {325, ApAction::Digit, '1'}, {326, ApAction::Digit, '2'},
    {327, ApAction::Digit, '3'}, {328, ApAction::Digit, '4'}, {329, ApAction::Digit, '5'},
    {330, ApAction::Digit, '6'}, {331, ApAction::Digit, '7'}, {332, ApAction::Digit, '8'},
    {333, ApAction::Digit, '9'},
    {334, ApAction::Operator, 3}, {387, ApAction::Operator, 3},
    {335, ApAction::Operator, 1}, {388, ApAction::Operator, 1},
    {337, ApAction::Operator, 2}, {390, ApAction::Operator, 2},
    {338, ApAction::Point, 0}, {391, ApAction::Point, 0},
    {339, ApAction::Operator, 4}, {392, ApAction::Operator, 4},
    {370, ApAction::Equals, 0},
    {385, ApAction::Clear, 0},
};
const size_t AP_KEY_CODE_COUNT = sizeof(AP_KEY_CODES) / sizeof(AP_KEY_CODES[0]);

const ApMenuItem AP_MENU_ITEMS[12] = {
    {1501, ApMenuAction::SaveResult},
    {1502, ApMenuAction::ShowHistory},
    {1503, ApMenuAction::Exit},
    {kToolRandom, ApMenuAction::Tool},
    {kToolIsPrime, ApMenuAction::Tool},
    {kToolNextPrime, ApMenuAction::Tool},
    {kToolPreviousPrime, ApMenuAction::Tool},
    {kToolFactor, ApMenuAction::Tool},
    {kToolFactors, ApMenuAction::Tool},
    {kToolIsMersenne, ApMenuAction::Tool},
    {kToolRandomPrime, ApMenuAction::Tool},
    {1576, ApMenuAction::About},
};
// clang-format on

const ApButton* FindApButton(int id) {
    if (id < kApFirstButtonId || id >= kApFirstButtonId + kApButtonCount) return nullptr;
    return &AP_BUTTONS[id - kApFirstButtonId];
}

bool IsTimed(ApAction action) {
    return action == ApAction::Operator || action == ApAction::Equals || action == ApAction::Trig ||
           action == ApAction::Math;
}

const ApKeyCode* FindApKeyCode(int code) {
    for (const ApKeyCode& key : AP_KEY_CODES)
        if (key.code == code) return &key;
    return nullptr;
}

const ApMenuItem* FindApMenuItem(int id) {
    for (const ApMenuItem& item : AP_MENU_ITEMS)
        if (item.id == id) return &item;
    return nullptr;
}
