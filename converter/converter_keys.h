// The converter's keys: one row per button, from which the window builds its keypad and through
// which the model runs every click, and the keyboard codes that stand for those buttons.
#pragma once

#include "key_action.h"

// Window ids of the converter's lists and fields.
constexpr int CONVERTOR_CATEGORY_LIST = 1180;
constexpr int CONVERTOR_UPPER_UNIT_LIST = 1181;
constexpr int CONVERTOR_LOWER_UNIT_LIST = 1182;
constexpr int CONVERTOR_UPPER_FIELD = 1183;
constexpr int CONVERTOR_LOWER_FIELD = 1184;
// The blank key in the corner: present for the grid's shape, never enabled.
constexpr int CONVERTOR_BLANK_KEY = 1185;

// The keypad in grid order (5 rows of 3); the window builds its buttons from it. The blank key
// has no action; CE clears the upper field, whichever field is the input.
constexpr int CONVERTOR_KEY_COUNT = 15;
extern const ActionKey CONVERTOR_KEYS[CONVERTOR_KEY_COUNT];

// Keyboard keys (wxWidgets key codes) and the keypad key each one stands for.
struct ConvertorKeyCode {
    int code;
    int keyId;
};
constexpr int CONVERTOR_KEY_CODE_COUNT = 15;
extern const ConvertorKeyCode CONVERTOR_KEY_CODES[CONVERTOR_KEY_CODE_COUNT];

// The row of the button with this id, or null.
const ActionKey* FindConvertorKey(int id);
// The button a key code stands for, or 0 when the key does nothing.
int ConvertorIdForKeyCode(int code);
