/*
 * Declares the converter's keypad as a table of rows and maps keyboard codes onto its buttons,
 * with a linear lookup over each. A keypad row carries a button id, caption, grid row and column,
 * colour, translatable spoken name and the action the model runs. The code table pairs a wxWidgets
 * key code with one of those ids, so the keyboard reaches the model only through a button. Both
 * arrays are sized by the header's counts; a row the initializer leaves out would be zeroed, which
 * the assertions catch at compile time.
 */
#include "converter_keys.h"

#include <wx/defs.h>

#include "table_check.h"

namespace {

using A = KeyAction;

}  // namespace

// Ids run from 1186 to 1199 in grid order after the blank key's 1185; for example row 2, column 1
// is " 5 " with id 1192. Captions keep their padding spaces.
constexpr ActionKey CONVERTOR_KEYS[] = {
    {{CONVERTOR_BLANK_KEY, "   ", 0, 0, KeyColour::ClearEntry, wxTRANSLATE("unused key")}, A::None},
    {{1186, " CE", 0, 1, KeyColour::Clear, wxTRANSLATE("clear entry")}, A::ClearEntry},
    {{1187, " \u2190 ", 0, 2, KeyColour::Backspace, wxTRANSLATE("backspace")}, A::Backspace},
    {{1188, " 7 ", 1, 0, KeyColour::Digit, wxTRANSLATE("digit 7")}, A::Digit7},
    {{1189, " 8 ", 1, 1, KeyColour::Digit, wxTRANSLATE("digit 8")}, A::Digit8},
    {{1190, " 9 ", 1, 2, KeyColour::Digit, wxTRANSLATE("digit 9")}, A::Digit9},
    {{1191, " 4 ", 2, 0, KeyColour::Digit, wxTRANSLATE("digit 4")}, A::Digit4},
    {{1192, " 5 ", 2, 1, KeyColour::Digit, wxTRANSLATE("digit 5")}, A::Digit5},
    {{1193, " 6 ", 2, 2, KeyColour::Digit, wxTRANSLATE("digit 6")}, A::Digit6},
    {{1194, " 1 ", 3, 0, KeyColour::Digit, wxTRANSLATE("digit 1")}, A::Digit1},
    {{1195, " 2 ", 3, 1, KeyColour::Digit, wxTRANSLATE("digit 2")}, A::Digit2},
    {{1196, " 3 ", 3, 2, KeyColour::Digit, wxTRANSLATE("digit 3")}, A::Digit3},
    {{1197, " \u00b1 ", 4, 0, KeyColour::Sign, wxTRANSLATE("change sign")}, A::Sign},
    {{1198, " 0 ", 4, 1, KeyColour::Digit, wxTRANSLATE("digit 0")}, A::Digit0},
    {{1199, " . ", 4, 2, KeyColour::Point, wxTRANSLATE("decimal point")}, A::Point},
};
static_assert(EveryRow(CONVERTOR_KEYS, [](const ActionKey& r) { return r.key.caption != nullptr; }),
              "a row of CONVERTOR_KEYS is missing");

// Only numeric-keypad digits are listed, so the digit keys on the main row do nothing; Delete and
// keypad Delete both stand for CE.
constexpr ConvertorKeyCode CONVERTOR_KEY_CODES[] = {
    {WXK_BACK, 1187},    {WXK_DELETE, 1186},  {WXK_NUMPAD_DELETE, 1186},  {WXK_NUMPAD0, 1198},
    {WXK_NUMPAD1, 1194}, {WXK_NUMPAD2, 1195}, {WXK_NUMPAD3, 1196},        {WXK_NUMPAD4, 1191},
    {WXK_NUMPAD5, 1192}, {WXK_NUMPAD6, 1193}, {WXK_NUMPAD7, 1188},        {WXK_NUMPAD8, 1189},
    {WXK_NUMPAD9, 1190}, {WXK_DECIMAL, 1199}, {WXK_NUMPAD_DECIMAL, 1199},
};
static_assert(EveryRow(CONVERTOR_KEY_CODES, [](const ConvertorKeyCode& r) { return r.code != 0; }),
              "a row of CONVERTOR_KEY_CODES is missing");

const ActionKey* FindConvertorKey(int id) {
    for (const ActionKey& key : CONVERTOR_KEYS)
        if (key.key.id == id) return &key;
    return nullptr;
}

// 0 works as "no key" because no button has id 0.
int ConvertorIdForKeyCode(int code) {
    for (const ConvertorKeyCode& key : CONVERTOR_KEY_CODES)
        if (key.code == code) return key.keyId;
    return 0;
}
