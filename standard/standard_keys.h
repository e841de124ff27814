// The standard calculator's keys: one row per button, from which the window builds its keypad and
// through which the model runs every click, and the keyboard codes that stand for those buttons.
#pragma once

#include <cstddef>

#include "key_action.h"

constexpr size_t STANDARD_KEY_COUNT = 28;
// In keypad order: button i has id 1030 + i.
extern const ActionKey STANDARD_KEYS[STANDARD_KEY_COUNT];

// The memory keys, usable only while something is stored.
constexpr int STANDARD_MC_ID = 1034;
constexpr int STANDARD_MR_ID = 1037;

// A key on the keyboard acts as a click on the button with this id.
struct StandardKeyCode {
    int code;  // wxWidgets key code
    int id;
};

constexpr size_t STANDARD_KEY_CODE_COUNT = 24;
extern const StandardKeyCode STANDARD_KEY_CODES[STANDARD_KEY_CODE_COUNT];

// The button a key code stands for, or 0 when the key does nothing.
int StandardIdForKeyCode(int code);
