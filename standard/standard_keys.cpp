/*
 * Defines the standard keypad: each row holds an id, a caption, a grid row and column, a colour
 * and a description, bound to a key action. A second table maps wxWidgets key codes to those
 * button ids. StandardIdForKeyCode looks a code up and returns the id, which StandardModel then
 * presses as if clicked. A key therefore takes the same path through the model as a click on its
 * button.
 */
#include "standard_keys.h"

#include <wx/defs.h>

#include "table_check.h"

namespace {

using A = KeyAction;

}  // namespace

// Ids run 1030 to 1057 without gaps in grid order, seven rows of four, as the header's rule
// "button i has id 1030 + i" needs. The MC and MR ids and the key-code table name these ids
// directly, so renumbering a button means changing them too. wxTRANSLATE only marks each
// description for the translation catalogue.
constexpr ActionKey STANDARD_KEYS[] = {
    {{1030, " CE", 0, 0, KeyColour::ClearEntry, wxTRANSLATE("clear entry")}, A::ClearEntry},
    {{1031, " C ", 0, 1, KeyColour::Clear, wxTRANSLATE("clear all")}, A::Clear},
    {{1032, " ← ", 0, 2, KeyColour::Backspace, wxTRANSLATE("backspace")}, A::Backspace},
    {{1033, " ± ", 0, 3, KeyColour::Sign, wxTRANSLATE("change sign")}, A::Sign},
    {{1034, " MC", 1, 0, KeyColour::Memory, wxTRANSLATE("memory clear")}, A::MemoryClear},
    {{1035, " M+", 1, 1, KeyColour::Memory, wxTRANSLATE("memory add")}, A::MemoryAdd},
    {{1036, " M-", 1, 2, KeyColour::Memory, wxTRANSLATE("memory subtract")}, A::MemorySubtract},
    {{1037, " MR", 1, 3, KeyColour::Memory, wxTRANSLATE("memory recall")}, A::MemoryRecall},
    {{1038, " √ ", 2, 0, KeyColour::Function, wxTRANSLATE("square root")}, A::SquareRoot},
    {{1039, " x²", 2, 1, KeyColour::Function, wxTRANSLATE("square")}, A::Square},
    {{1040, "1⁄x", 2, 2, KeyColour::Function, wxTRANSLATE("reciprocal")}, A::Reciprocal},
    {{1041, "Mod", 2, 3, KeyColour::Operator, wxTRANSLATE("modulo")}, A::Mod},
    {{1042, " 7 ", 3, 0, KeyColour::Digit, wxTRANSLATE("digit 7")}, A::Digit7},
    {{1043, " 8 ", 3, 1, KeyColour::Digit, wxTRANSLATE("digit 8")}, A::Digit8},
    {{1044, " 9 ", 3, 2, KeyColour::Digit, wxTRANSLATE("digit 9")}, A::Digit9},
    {{1045, " / ", 3, 3, KeyColour::Operator, wxTRANSLATE("divide")}, A::Divide},
    {{1046, " 4 ", 4, 0, KeyColour::Digit, wxTRANSLATE("digit 4")}, A::Digit4},
    {{1047, " 5 ", 4, 1, KeyColour::Digit, wxTRANSLATE("digit 5")}, A::Digit5},
    {{1048, " 6 ", 4, 2, KeyColour::Digit, wxTRANSLATE("digit 6")}, A::Digit6},
    {{1049, " × ", 4, 3, KeyColour::Operator, wxTRANSLATE("multiply")}, A::Multiply},
    {{1050, " 1 ", 5, 0, KeyColour::Digit, wxTRANSLATE("digit 1")}, A::Digit1},
    {{1051, " 2 ", 5, 1, KeyColour::Digit, wxTRANSLATE("digit 2")}, A::Digit2},
    {{1052, " 3 ", 5, 2, KeyColour::Digit, wxTRANSLATE("digit 3")}, A::Digit3},
    {{1053, " - ", 5, 3, KeyColour::Operator, wxTRANSLATE("subtract")}, A::Subtract},
    {{1054, " . ", 6, 0, KeyColour::Point, wxTRANSLATE("decimal point")}, A::Point},
    {{1055, " 0 ", 6, 1, KeyColour::Digit, wxTRANSLATE("digit 0")}, A::Digit0},
    {{1056, " = ", 6, 2, KeyColour::Equals, wxTRANSLATE("equals")}, A::Equals},
    {{1057, " + ", 6, 3, KeyColour::Operator, wxTRANSLATE("add")}, A::Add},
};
// A list shorter than 28 leaves zero-filled rows whose null caption fails this check; a longer
// list does not compile.
static_assert(EveryRow(STANDARD_KEYS, [](const ActionKey& r) { return r.key.caption != nullptr; }),
              "a row of STANDARD_KEYS is missing");

// Digits and operators come from the numeric keypad only; the main row's digits, the main Enter
// and Escape are deliberately absent.
constexpr StandardKeyCode STANDARD_KEY_CODES[] = {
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
// A zero code marks a zero-filled row, so a list shorter than the declared 24 fails here.
static_assert(EveryRow(STANDARD_KEY_CODES, [](const StandardKeyCode& r) { return r.code != 0; }),
              "a row of STANDARD_KEY_CODES is missing");

// Linear search returning the first match. Several codes share one id: Delete and keypad Delete
// both clear all, and keypad Enter gives 1056, equals. An unmapped code, such as the main row's
// '7', falls through to 0, which no button uses.
int StandardIdForKeyCode(int code) {
    for (const StandardKeyCode& entry : STANDARD_KEY_CODES)
        if (entry.code == code) return entry.id;
    return 0;
}
