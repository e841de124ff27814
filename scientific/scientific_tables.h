// The scientific calculator's keys as data: the window builds its buttons from these rows, and the
// model dispatches every click and key through them. Its menu commands are those of calc_menus.h.
#pragma once

#include <vector>

#include "key_action.h"

constexpr int SCIENTIFIC_FIRST_KEY_ID = 1080;

// The 56 buttons in grid order, ids 1080 to 1135, rows and columns counted from 0.
const std::vector<ActionKey>& ScientificKeys();
const ActionKey* FindScientificKey(int id);
