// The arbitrary-precision calculator's one table: every button, keyboard key and menu command
// with the operation it runs. The window builds its keypad and menus from these rows; the model,
// the tests and the replay tool dispatch through them.
#pragma once

#include <vector>

#include "calc_menus.h"
#include "key_action.h"

// The 64 keypad buttons in id order, ids 1380 + 4 * row + column: the 56 keys it shares with the
// scientific keypad, and the big-integer keys in rows 2 and 3.
inline constexpr int AP_FIRST_BUTTON_ID = 1380;
inline constexpr int AP_BUTTON_COUNT = 64;
const std::vector<ActionKey>& ApKeys();
const ActionKey* FindApKey(int id);

// What each File, Misc and Help item of the shared menu table (calc_menus.h) runs here: a request
// to the window, or (CalcRequest::None) a number-theory tool of the Misc menu. The constants and
// units are those of constant_table.h.
struct ApMenuItem {
    int id;
    CalcRequest request;
};
extern const ApMenuItem AP_MENU_ITEMS[12];

const ApMenuItem* FindApMenuItem(int id);

// Menu ids of the Misc tools.
inline constexpr int AP_TOOL_RANDOM = 1570;
inline constexpr int AP_TOOL_IS_PRIME = 1571;
inline constexpr int AP_TOOL_NEXT_PRIME = 1572;
inline constexpr int AP_TOOL_PREVIOUS_PRIME = 1573;
inline constexpr int AP_TOOL_FACTOR = 1574;
inline constexpr int AP_TOOL_FACTORS = 1575;
inline constexpr int AP_TOOL_IS_MERSENNE = 1578;
inline constexpr int AP_TOOL_RANDOM_PRIME = 1579;
