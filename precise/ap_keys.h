// The arbitrary-precision calculator's keypad: every button with the operation it runs. The window
// builds its keypad from these rows; the model, the tests and the replay tool dispatch through
// them. Its menu commands are those of calc_menus.h.
#pragma once

#include <vector>

#include "key_action.h"

// The 64 keypad buttons in id order, ids 1380 + 4 * row + column: the 56 keys it shares with the
// scientific keypad, and the big-integer keys in rows 2 and 3.
inline constexpr int AP_FIRST_BUTTON_ID = 1380;
inline constexpr int AP_BUTTON_COUNT = 64;
const std::vector<ActionKey>& ApKeys();
const ActionKey* FindApKey(int id);
