#include "calc_menus.h"

#include <iterator>

#include "constant_table.h"

namespace {

constexpr bool SameText(const char* a, const char* b) {
    for (; *a && *a == *b; ++a) ++b;
    return *a == *b;
}

constexpr bool UnderATitle(const CalcMenuItem& item) {
    for (const char* title : CALC_MENU_TITLES)
        if (SameText(item.menu, title)) return true;
    return false;
}

// A window binds one handler to the menu block and a model finds a command by its id: every row
// sits under a title of the bar, inside the block, once per menu bar, and names a call exactly
// when it runs a tool.
constexpr bool RowsAreSound() {
    for (size_t i = 0; i < std::size(CALC_MENU_ITEMS); ++i) {
        const CalcMenuItem& item = CALC_MENU_ITEMS[i];
        if (!UnderATitle(item) || item.id < CALC_FIRST_MENU_ID || item.id > CALC_LAST_MENU_ID)
            return false;
        if ((item.request == CalcRequest::None) != (item.callName != nullptr)) return false;
        for (size_t j = 0; j < i; ++j) {
            const CalcMenuItem& other = CALC_MENU_ITEMS[j];
            const bool shareABar = item.owner == MenuOwner::Both ||
                                   other.owner == MenuOwner::Both || item.owner == other.owner;
            if (other.id == item.id && shareABar) return false;
        }
    }
    return true;
}
static_assert(RowsAreSound());

}  // namespace

const CalcMenuItem* FindCalcMenuItem(MenuOwner calculator, int id) {
    for (const CalcMenuItem& item : CALC_MENU_ITEMS)
        if (item.id == id && Carries(calculator, item)) return &item;
    return nullptr;
}

std::vector<int> CalcMenuIds(MenuOwner calculator) {
    std::vector<int> ids;
    for (const CalcMenuItem& item : CALC_MENU_ITEMS)
        if (Carries(calculator, item)) ids.push_back(item.id);
    for (const ConstantItem& item : CONSTANTS) ids.push_back(item.id);
    for (const UnitItem& item : UNITS) ids.push_back(item.id);
    return ids;
}
