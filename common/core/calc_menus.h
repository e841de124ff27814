// The menu bar of the scientific and arbitrary-precision calculators as one table, so the two
// windows show the same menus. The constants and units fill "&Constants" and "&Units" from
// constant_table.h; each model maps these ids to its own operations.
#pragma once

#include <cstddef>

// Which calculators carry a menu item.
enum class MenuOwner { Both, PreciseOnly };

struct CalcMenuItem {
    int id;
    const char* menu;  // the menu bar title it sits under
    const char* text;
    MenuOwner owner;
};

constexpr int CALC_FIRST_MENU_ID = 1501;
constexpr int CALC_LAST_MENU_ID = 1579;

// Menu bar titles in order.
extern const char* const CALC_MENU_TITLES[5];
// File, Misc and Help items in menu order.
extern const CalcMenuItem CALC_MENU_ITEMS[12];

const CalcMenuItem* FindCalcMenuItem(int id);

// What a menu command asks of the window beyond the texts it shows.
enum class CalcRequest { None, SaveResult, ShowHistory, Exit, About };
