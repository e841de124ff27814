// The scientific calculator's keys and menu commands as data: the window builds its buttons and
// menus from these rows, and the model dispatches every click, key and menu command through them.
#pragma once

#include <vector>

#include "calc_menus.h"
#include "key_action.h"

constexpr int SCIENTIFIC_FIRST_KEY_ID = 1080;

// The 56 buttons in grid order, ids 1080 to 1135, rows and columns counted from 0.
const std::vector<ActionKey>& ScientificKeys();
const ActionKey* FindScientificKey(int id);

// What each File, Misc and Help item of the shared menu table (calc_menus.h) runs here: a request
// to the window, or (CalcRequest::None) a tool of the Misc menu.
struct ScientificMenuItem {
    int id;
    CalcRequest request;
};

extern const ScientificMenuItem SCIENTIFIC_MENU_ITEMS[10];

// File, Misc or Help item with that id; constants and units are looked up in constant_table.h.
const ScientificMenuItem* FindScientificMenuItem(int id);
