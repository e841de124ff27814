#include "ap_keys.h"

#include <gtest/gtest.h>

#include <set>

#include "calc_menus.h"
#include "constant_table.h"

namespace {

TEST(ApKeys, GridMatchesIdsAndCaptionsAreSevenCharacters) {
    for (int i = 0; i < kApButtonCount; ++i) {
        const KeySpec& key = AP_BUTTONS[i].key;
        EXPECT_EQ(key.id, kApFirstButtonId + i);
        EXPECT_EQ(key.id, kApFirstButtonId + 4 * key.row + key.column) << key.caption;
        EXPECT_EQ(wxString::FromUTF8(key.caption).length(), 7u) << key.caption;
    }
}

TEST(ApKeys, CaptionTokensNameOneKeyEach) {
    std::set<wxString> seen;
    for (const ApButton& button : AP_BUTTONS) {
        const wxString caption = TrimmedCaption(button.key.caption);
        if (caption.empty()) continue;
        EXPECT_TRUE(seen.insert(caption).second) << caption;
    }
    EXPECT_EQ(seen.size(), 63u);
}

TEST(ApKeys, TimedKeysAreTheComputingOnes) {
    int timed = 0;
    for (const ApButton& button : AP_BUTTONS) timed += IsTimed(button.action) ? 1 : 0;
    // 64 keys less rows 0 and 1, ten digits, the point and the blank key.
    EXPECT_EQ(timed, 64 - 8 - 10 - 1 - 1);
}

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
