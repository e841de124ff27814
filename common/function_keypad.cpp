/*
 * Tables for the function keypad: its keys with captions, colours, spoken names and actions, and
 * the keyboard codes that stand for some of them. FunctionKeypad lays the table out four keys to a
 * row, putting a keypad's extra rows between the first eight keys and the rest, and numbers the
 * ids from firstId. FunctionKeyForCode and FunctionKeyCodes both read the same code table, so a
 * code added there is both recognised and reported.
 */
#include "function_keypad.h"

#include <wx/defs.h>

namespace {

using A = KeyAction;

// One keyboard code and the action it triggers; several codes may share an action, as main and
// numpad Enter both give Equals.
struct KeyCodeRow {
    int code;  // wxWidgets key code
    KeyAction action;
};

// Searched front to back, so a code listed twice acts as its first row; Delete maps to Clear, not
// to Backspace.
const KeyCodeRow KEY_CODES[] = {
    {WXK_BACK, A::Backspace},
    {WXK_RETURN, A::Equals},
    {WXK_DELETE, A::Clear},
    {WXK_NUMPAD_DELETE, A::Clear},
    {WXK_NUMPAD0, A::Digit0},
    {WXK_NUMPAD1, A::Digit1},
    {WXK_NUMPAD2, A::Digit2},
    {WXK_NUMPAD3, A::Digit3},
    {WXK_NUMPAD4, A::Digit4},
    {WXK_NUMPAD5, A::Digit5},
    {WXK_NUMPAD6, A::Digit6},
    {WXK_NUMPAD7, A::Digit7},
    {WXK_NUMPAD8, A::Digit8},
    {WXK_NUMPAD9, A::Digit9},
    {WXK_MULTIPLY, A::Multiply},
    {WXK_NUMPAD_MULTIPLY, A::Multiply},
    {WXK_ADD, A::Add},
    {WXK_NUMPAD_ADD, A::Add},
    {WXK_SUBTRACT, A::Subtract},
    {WXK_NUMPAD_SUBTRACT, A::Subtract},
    {WXK_DECIMAL, A::Point},
    {WXK_NUMPAD_DECIMAL, A::Point},
    {WXK_DIVIDE, A::Divide},
    {WXK_NUMPAD_DIVIDE, A::Divide},
    {WXK_NUMPAD_ENTER, A::Equals},
};

// The memory rows come first; a keypad's own rows follow them.
constexpr size_t FIRST_KEYS = 8;

}  // namespace

// Listed in layout order, four keys to a row: the first eight are the clear and memory rows, and
// the rest follow any extra rows. Captions are padded with spaces to a common width, and the blank
// key with action None fills the slot left of 7.
const FunctionKey FUNCTION_KEYS[FUNCTION_KEY_COUNT] = {
    {"   CE  ", KeyColour::ClearEntry, "clear entry", A::ClearEntry},
    {"   C   ", KeyColour::Clear, "clear all", A::Clear},
    {"   ←   ", KeyColour::Backspace, "backspace", A::Backspace},
    {"   ±   ", KeyColour::Sign, "change sign", A::Sign},
    {"   MC  ", KeyColour::Memory, "memory clear", A::MemoryClear},
    {"   M+  ", KeyColour::Memory, "memory add", A::MemoryAdd},
    {"   M-  ", KeyColour::Memory, "memory subtract", A::MemorySubtract},
    {"   MR  ", KeyColour::Memory, "memory recall", A::MemoryRecall},
    {"  sin  ", KeyColour::Trig, "sine", A::Sin},
    {"  cos  ", KeyColour::Trig, "cosine", A::Cos},
    {"  tan  ", KeyColour::Trig, "tangent", A::Tan},
    {"   π   ", KeyColour::Trig, "pi", A::Pi},
    {" sinˉ¹ ", KeyColour::Trig, "inverse sine", A::ArcSin},
    {" cosˉ¹ ", KeyColour::Trig, "inverse cosine", A::ArcCos},
    {" tanˉ¹ ", KeyColour::Trig, "inverse tangent", A::ArcTan},
    {"  π/2  ", KeyColour::Trig, "pi over 2", A::HalfPi},
    {"  sinh ", KeyColour::Trig, "hyperbolic sine", A::Sinh},
    {"  cosh ", KeyColour::Trig, "hyperbolic cosine", A::Cosh},
    {"  tanh ", KeyColour::Trig, "hyperbolic tangent", A::Tanh},
    {"  d2r  ", KeyColour::Trig, "degrees to radians", A::DegreesToRadians},
    {" sinhˉ¹", KeyColour::Trig, "inverse hyperbolic sine", A::AreaSinh},
    {" coshˉ¹", KeyColour::Trig, "inverse hyperbolic cosine", A::AreaCosh},
    {" tanhˉ¹", KeyColour::Trig, "inverse hyperbolic tangent", A::AreaTanh},
    {"  r2d  ", KeyColour::Trig, "radians to degrees", A::RadiansToDegrees},
    {"   N!  ", KeyColour::Combinatorics, "factorial", A::Factorial},
    {"  ᶰCᵣ  ", KeyColour::Combinatorics, "combinations", A::Combinations},
    {"  ᶰPᵣ  ", KeyColour::Combinatorics, "permutations", A::Permutations},
    {"  Ʃ N  ", KeyColour::Combinatorics, "sum from 1 to N", A::SumToN},
    {"  10ˣ  ", KeyColour::Function, "10 to the power of x", A::TenPower},
    {"   eˣ  ", KeyColour::Function, "e to the power of x", A::ExpPower},
    {"  log  ", KeyColour::Function, "common logarithm", A::Log},
    {"   ln  ", KeyColour::Function, "natural logarithm", A::Ln},
    {"  ʸ√x  ", KeyColour::Function, "y-th root of x", A::Root},
    {"   x³  ", KeyColour::Function, "cube", A::Cube},
    {"   xʸ  ", KeyColour::Function, "x to the power of y", A::Power},
    {"  Mod  ", KeyColour::Function, "modulo", A::Mod},
    {"   √   ", KeyColour::Function, "square root", A::SquareRoot},
    {"   x²  ", KeyColour::Function, "square", A::Square},
    {"  1⁄x  ", KeyColour::Function, "reciprocal", A::Reciprocal},
    {"       ", KeyColour::Operator, "unused key", A::None},
    {"   7   ", KeyColour::Digit, "digit 7", A::Digit7},
    {"   8   ", KeyColour::Digit, "digit 8", A::Digit8},
    {"   9   ", KeyColour::Digit, "digit 9", A::Digit9},
    {"   /   ", KeyColour::Operator, "divide", A::Divide},
    {"   4   ", KeyColour::Digit, "digit 4", A::Digit4},
    {"   5   ", KeyColour::Digit, "digit 5", A::Digit5},
    {"   6   ", KeyColour::Digit, "digit 6", A::Digit6},
    {"   ×   ", KeyColour::Operator, "multiply", A::Multiply},
    {"   1   ", KeyColour::Digit, "digit 1", A::Digit1},
    {"   2   ", KeyColour::Digit, "digit 2", A::Digit2},
    {"   3   ", KeyColour::Digit, "digit 3", A::Digit3},
    {"   -   ", KeyColour::Operator, "subtract", A::Subtract},
    {"   .   ", KeyColour::Point, "decimal point", A::Point},
    {"   0   ", KeyColour::Digit, "digit 0", A::Digit0},
    {"   =   ", KeyColour::Equals, "equals", A::Equals},
    {"   +   ", KeyColour::Operator, "add", A::Add},
};

// The extra rows go in after the first eight keys. Each key gets id firstId + position, row
// position / 4 and column position % 4: with four extra keys, the sin key, ninth of the table,
// lands at position 12, so row 3, column 0, id firstId + 12.
std::vector<ActionKey> FunctionKeypad(int firstId, const FunctionKey* extraRows,
                                      size_t extraCount) {
    std::vector<const FunctionKey*> order;
    for (size_t i = 0; i < FIRST_KEYS; ++i) order.push_back(&FUNCTION_KEYS[i]);
    for (size_t i = 0; i < extraCount; ++i) order.push_back(&extraRows[i]);
    for (size_t i = FIRST_KEYS; i < FUNCTION_KEY_COUNT; ++i) order.push_back(&FUNCTION_KEYS[i]);
    std::vector<ActionKey> keys;
    for (size_t i = 0; i < order.size(); ++i) {
        const int index = static_cast<int>(i);
        const FunctionKey& key = *order[i];
        keys.push_back({{firstId + index, key.caption, index / 4, index % 4, key.colour, key.name},
                        key.action});
    }
    return keys;
}

// Linear search of the code table; a code not listed gives KeyAction::None.
KeyAction FunctionKeyForCode(int code) {
    for (const KeyCodeRow& row : KEY_CODES)
        if (row.code == code) return row.action;
    return KeyAction::None;
}

// Every code of the table in its order, codes sharing an action included, for callers that need
// the full set of handled keys.
std::vector<int> FunctionKeyCodes() {
    std::vector<int> codes;
    for (const KeyCodeRow& row : KEY_CODES) codes.push_back(row.code);
    return codes;
}
