/*
 * Holds the menu bar titles and the File, Misc and Help rows, with a lookup by id.
 */
#include "calc_menus.h"

const char* const CALC_MENU_TITLES[5] = {"&File", "&Constants", "&Units", "Misc", "&Help"};

// Each row's menu text must equal a title exactly, since menus are matched by text.
const CalcMenuItem CALC_MENU_ITEMS[12] = {
    {1501, "&File", "Save Result", MenuOwner::Both},
    {1502, "&File", "Show History", MenuOwner::Both},
    {1503, "&File", "Exit", MenuOwner::Both},
    {1570, "Misc", "Random", MenuOwner::Both},
    {1571, "Misc", "Is Prime ?", MenuOwner::Both},
    {1572, "Misc", "Next Prime", MenuOwner::Both},
    {1573, "Misc", "Previous Prime", MenuOwner::Both},
    {1574, "Misc", "Find A Factor", MenuOwner::Both},
    {1575, "Misc", "Find All Factors", MenuOwner::Both},
    {1578, "Misc", "Is Mersenne Prime ?", MenuOwner::PreciseOnly},
    {1579, "Misc", "Generate Random Prime", MenuOwner::PreciseOnly},
    {1576, "&Help", "About", MenuOwner::Both},
};

// Returns the first row with the id, or null when no row has it.
const CalcMenuItem* FindCalcMenuItem(int id) {
    for (const CalcMenuItem& item : CALC_MENU_ITEMS)
        if (item.id == id) return &item;
    return nullptr;
}
