#include "ap_keys.h"

#include <gtest/gtest.h>

#include <set>

#include "ap_model.h"
#include "calc_menus.h"
#include "constant_table.h"

namespace {

TEST(ApKeys, MenuIdsAreUniqueAndCoverTheBlock) {
    std::set<int> ids;
    for (const ApMenuItem& item : AP_MENU_ITEMS) EXPECT_TRUE(ids.insert(item.id).second);
    for (const ConstantItem& item : CONSTANTS) EXPECT_TRUE(ids.insert(item.id).second);
    for (const UnitItem& item : UNITS) EXPECT_TRUE(ids.insert(item.id).second);
    for (int id = 1501; id <= 1579; ++id) {
        const bool unused = (id >= 1524 && id <= 1532) || id == 1577;
        EXPECT_EQ(ids.count(id) == 1, !unused) << id;
    }
}

TEST(ApKeys, EveryItemOfTheSharedMenusIsACommand) {
    for (const CalcMenuItem& item : CALC_MENU_ITEMS)
        EXPECT_NE(FindApMenuItem(item.id), nullptr) << item.text;
    for (const ApMenuItem& item : AP_MENU_ITEMS) EXPECT_NE(FindCalcMenuItem(item.id), nullptr);
}

}  // namespace
