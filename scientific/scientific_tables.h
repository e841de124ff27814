// The scientific calculator's keys, keyboard and menus as data: the window builds its buttons and
// menus from these rows, and the model dispatches every click, key and menu command through them.
#pragma once

#include <cstddef>

#include "keypad.h"

enum class ScientificOp {
    None,  // the blank key
    ClearEntry,
    Clear,
    Backspace,
    Sign,
    MemoryClear,
    MemoryStore,  // arg 1: store the negation (M-)
    MemoryRecall,
    Trig,      // arg: kind 0-15
    Function,  // arg: kind 0-9
    Operator,  // arg: pending-operation code 1-9
    Digit,     // arg: the digit character
    Point,
    Equals,
    SaveResult,
    ShowHistory,
    Exit,
    Random,
    NumberTool,  // arg: NumberToolKind
    About,
};

enum NumberToolKind { IS_PRIME, NEXT_PRIME, PREVIOUS_PRIME, FIND_FACTOR, FIND_ALL_FACTORS };

struct ScientificKey {
    KeySpec key;
    ScientificOp op;
    int arg;
};

struct ScientificKeyCode {
    int code;  // wxWidgets key code
    ScientificOp op;
    int arg;
};

// What each File, Misc and Help item of the shared menu table (calc_menus.h) runs here.
struct ScientificMenuItem {
    int id;
    ScientificOp op;
    int arg;
};

constexpr int SCIENTIFIC_FIRST_KEY_ID = 1080;
constexpr int SCIENTIFIC_BLANK_KEY_ID = 1119;
constexpr int SCIENTIFIC_MC_ID = 1084;
constexpr int SCIENTIFIC_MR_ID = 1087;
constexpr int SCIENTIFIC_GRID_ROWS = 14;
constexpr int SCIENTIFIC_GRID_COLUMNS = 4;
constexpr int SCIENTIFIC_FIRST_MENU_ID = 1501;
constexpr int SCIENTIFIC_LAST_MENU_ID = 1576;

// The 56 buttons in grid order, rows and columns counted from 0.
extern const ScientificKey SCIENTIFIC_KEYS[56];
extern const ScientificKeyCode SCIENTIFIC_KEY_CODES[25];

extern const ScientificMenuItem SCIENTIFIC_MENU_ITEMS[10];

const ScientificKey* FindScientificKey(int id);
const ScientificKeyCode* FindScientificKeyCode(int code);
// File, Misc or Help item with that id; constants and units are looked up in constant_table.h.
const ScientificMenuItem* FindScientificMenuItem(int id);
