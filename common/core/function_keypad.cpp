/*
 * Lays out the shared keypad and maps keyboard codes to its actions. FunctionKeypad copies the
 * first two rows of FUNCTION_KEYS, splices a window's extra rows after them and appends the rest.
 * It then numbers ids and grid positions in that final order. KEY_CODES is searched separately by
 * FunctionKeyForCode, so a keyboard key yields an action directly, without going through any key
 * id.
 */
#include "function_keypad.h"

#include <wx/defs.h>

#include "table_check.h"

namespace {

using A = KeyAction;

// Several codes may share an action, but each code appears only once, so the first match is the
// only one.
struct KeyCodeRow {
    int code;  // wxWidgets key code
    KeyAction action;
};

// Both the main keyboard's and the numeric keypad's variants of the operator keys are listed.
// Delete clears everything (C), not only the entry, and Return and keypad Enter both give =.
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

// Laid out four to a row with no extra rows: CE to ± make row 0, the memory keys row 1, and sin
// starts row 2. The blank A::None row is index 39, the last slot of the √ row above /, and + ends
// row 13 at index 55.
constexpr FunctionKey FUNCTION_KEYS[] = {
    {"   CE  ", KeyColour::ClearEntry, wxTRANSLATE("clear entry"), A::ClearEntry},
    {"   C   ", KeyColour::Clear, wxTRANSLATE("clear all"), A::Clear},
    {"   ←   ", KeyColour::Backspace, wxTRANSLATE("backspace"), A::Backspace},
    {"   ±   ", KeyColour::Sign, wxTRANSLATE("change sign"), A::Sign},
    {"   MC  ", KeyColour::Memory, wxTRANSLATE("memory clear"), A::MemoryClear},
    {"   M+  ", KeyColour::Memory, wxTRANSLATE("memory add"), A::MemoryAdd},
    {"   M-  ", KeyColour::Memory, wxTRANSLATE("memory subtract"), A::MemorySubtract},
    {"   MR  ", KeyColour::Memory, wxTRANSLATE("memory recall"), A::MemoryRecall},
    {"  sin  ", KeyColour::Trig, wxTRANSLATE("sine"), A::Sin},
    {"  cos  ", KeyColour::Trig, wxTRANSLATE("cosine"), A::Cos},
    {"  tan  ", KeyColour::Trig, wxTRANSLATE("tangent"), A::Tan},
    {"   π   ", KeyColour::Trig, wxTRANSLATE("pi"), A::Pi},
    {" sinˉ¹ ", KeyColour::Trig, wxTRANSLATE("inverse sine"), A::ArcSin},
    {" cosˉ¹ ", KeyColour::Trig, wxTRANSLATE("inverse cosine"), A::ArcCos},
    {" tanˉ¹ ", KeyColour::Trig, wxTRANSLATE("inverse tangent"), A::ArcTan},
    {"  π/2  ", KeyColour::Trig, wxTRANSLATE("pi over 2"), A::HalfPi},
    {"  sinh ", KeyColour::Trig, wxTRANSLATE("hyperbolic sine"), A::Sinh},
    {"  cosh ", KeyColour::Trig, wxTRANSLATE("hyperbolic cosine"), A::Cosh},
    {"  tanh ", KeyColour::Trig, wxTRANSLATE("hyperbolic tangent"), A::Tanh},
    {"  d2r  ", KeyColour::Trig, wxTRANSLATE("degrees to radians"), A::DegreesToRadians},
    {" sinhˉ¹", KeyColour::Trig, wxTRANSLATE("inverse hyperbolic sine"), A::AreaSinh},
    {" coshˉ¹", KeyColour::Trig, wxTRANSLATE("inverse hyperbolic cosine"), A::AreaCosh},
    {" tanhˉ¹", KeyColour::Trig, wxTRANSLATE("inverse hyperbolic tangent"), A::AreaTanh},
    {"  r2d  ", KeyColour::Trig, wxTRANSLATE("radians to degrees"), A::RadiansToDegrees},
    {"   N!  ", KeyColour::Combinatorics, wxTRANSLATE("factorial"), A::Factorial},
    {"  ᶰCᵣ  ", KeyColour::Combinatorics, wxTRANSLATE("combinations"), A::Combinations},
    {"  ᶰPᵣ  ", KeyColour::Combinatorics, wxTRANSLATE("permutations"), A::Permutations},
    {"  Ʃ N  ", KeyColour::Combinatorics, wxTRANSLATE("sum from 1 to N"), A::SumToN},
    {"  10ˣ  ", KeyColour::Function, wxTRANSLATE("10 to the power of x"), A::TenPower},
    {"   eˣ  ", KeyColour::Function, wxTRANSLATE("e to the power of x"), A::ExpPower},
    {"  log  ", KeyColour::Function, wxTRANSLATE("common logarithm"), A::Log},
    {"   ln  ", KeyColour::Function, wxTRANSLATE("natural logarithm"), A::Ln},
    {"  ʸ√x  ", KeyColour::Function, wxTRANSLATE("y-th root of x"), A::Root},
    {"   x³  ", KeyColour::Function, wxTRANSLATE("cube"), A::Cube},
    {"   xʸ  ", KeyColour::Function, wxTRANSLATE("x to the power of y"), A::Power},
    {"  Mod  ", KeyColour::Function, wxTRANSLATE("modulo"), A::Mod},
    {"   √   ", KeyColour::Function, wxTRANSLATE("square root"), A::SquareRoot},
    {"   x²  ", KeyColour::Function, wxTRANSLATE("square"), A::Square},
    {"  1⁄x  ", KeyColour::Function, wxTRANSLATE("reciprocal"), A::Reciprocal},
    {"       ", KeyColour::Operator, wxTRANSLATE("unused key"), A::None},
    {"   7   ", KeyColour::Digit, wxTRANSLATE("digit 7"), A::Digit7},
    {"   8   ", KeyColour::Digit, wxTRANSLATE("digit 8"), A::Digit8},
    {"   9   ", KeyColour::Digit, wxTRANSLATE("digit 9"), A::Digit9},
    {"   /   ", KeyColour::Operator, wxTRANSLATE("divide"), A::Divide},
    {"   4   ", KeyColour::Digit, wxTRANSLATE("digit 4"), A::Digit4},
    {"   5   ", KeyColour::Digit, wxTRANSLATE("digit 5"), A::Digit5},
    {"   6   ", KeyColour::Digit, wxTRANSLATE("digit 6"), A::Digit6},
    {"   ×   ", KeyColour::Operator, wxTRANSLATE("multiply"), A::Multiply},
    {"   1   ", KeyColour::Digit, wxTRANSLATE("digit 1"), A::Digit1},
    {"   2   ", KeyColour::Digit, wxTRANSLATE("digit 2"), A::Digit2},
    {"   3   ", KeyColour::Digit, wxTRANSLATE("digit 3"), A::Digit3},
    {"   -   ", KeyColour::Operator, wxTRANSLATE("subtract"), A::Subtract},
    {"   .   ", KeyColour::Point, wxTRANSLATE("decimal point"), A::Point},
    {"   0   ", KeyColour::Digit, wxTRANSLATE("digit 0"), A::Digit0},
    {"   =   ", KeyColour::Equals, wxTRANSLATE("equals"), A::Equals},
    {"   +   ", KeyColour::Operator, wxTRANSLATE("add"), A::Add},
};
// Rows missing from the initializer are zero-filled up to the declared 56, and a zero-filled row
// has a null caption, which stops the build here.
static_assert(EveryRow(FUNCTION_KEYS, [](const FunctionKey& r) { return r.caption != nullptr; }),
              "a row of FUNCTION_KEYS is missing");

std::vector<ActionKey> FunctionKeypad(int firstId, const FunctionKey* extraRows,
                                      size_t extraCount) {
    std::vector<const FunctionKey*> order;
    // Shared rows 0 to 7 come first, then the extra rows, then shared rows 8 to 55. With four
    // extra keys, sin moves from index 8 to index 12, which is row 3, column 0.
    for (size_t i = 0; i < FIRST_KEYS; ++i) order.push_back(&FUNCTION_KEYS[i]);
    for (size_t i = 0; i < extraCount; ++i) order.push_back(&extraRows[i]);
    for (size_t i = FIRST_KEYS; i < FUNCTION_KEY_COUNT; ++i) order.push_back(&FUNCTION_KEYS[i]);
    std::vector<ActionKey> keys;
    for (size_t i = 0; i < order.size(); ++i) {
        const int index = static_cast<int>(i);
        const FunctionKey& key = *order[i];
        // Ids and grid places follow the spliced order, so an extra count that is not a multiple
        // of four shifts every later key: with two extras, sin lands at row 2, column 2.
        keys.push_back({{firstId + index, key.caption, index / 4, index % 4, key.colour, key.name},
                        key.action});
    }
    return keys;
}

KeyAction FunctionKeyForCode(int code) {
    for (const KeyCodeRow& row : KEY_CODES)
        if (row.code == code) return row.action;
    return KeyAction::None;
}

std::vector<int> FunctionKeyCodes() {
    std::vector<int> codes;
    // Codes are listed in table order, one per row, so each mapped code appears once.
    for (const KeyCodeRow& row : KEY_CODES) codes.push_back(row.code);
    return codes;
}
