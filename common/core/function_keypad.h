// The 56 keys that the scientific and arbitrary-precision keypads share, and the keyboard keys
// that stand for them. Each window gives the keys its own ids; each model maps their actions to its
// own operations.
#pragma once

#include <cstddef>
#include <vector>

#include "key_action.h"

struct FunctionKey {
    const char* caption;  // UTF-8, padded to seven characters as written on the key
    Rgb colour;
    const char* name;  // the accessible name and tooltip
    KeyAction action;
};

// Four to a row, row by row, as the scientific keypad lays them out.
inline constexpr size_t FUNCTION_KEY_COUNT = 56;
extern const FunctionKey FUNCTION_KEYS[FUNCTION_KEY_COUNT];

// The keypad of a window: the shared keys with `extraRows` (four keys each) put in after the first
// two rows, ids counted from `firstId` in that order, four to a row from row 0.
std::vector<ActionKey> FunctionKeypad(int firstId, const FunctionKey* extraRows, size_t extraCount);

// Digits and operators come from the numeric keypad only: the digit keys of the main row are not
// mapped. KeyAction::None for a key that does nothing.
KeyAction FunctionKeyForCode(int code);
// The key codes mapped, for those who try every one.
std::vector<int> FunctionKeyCodes();
