#include "ap_keys.h"

#include <gtest/gtest.h>

#include <set>

#include "../keypad_check.h"
#include "ap_model.h"
#include "calc_menus.h"

namespace {

// The keypad as printed: sixteen rows of four, ids 1380 + 4 * row + column.
const PrintedKey AP_KEYPAD[] = {
    {1380, "   CE  ", 0, 0},  {1381, "   C   ", 0, 1},  {1382, "   ←   ", 0, 2},
    {1383, "   ±   ", 0, 3},  {1384, "   MC  ", 1, 0},  {1385, "   M+  ", 1, 1},
    {1386, "   M-  ", 1, 2},  {1387, "   MR  ", 1, 3},  {1388, "  lsh  ", 2, 0},
    {1389, "  rsh  ", 2, 1},  {1390, "  rol  ", 2, 2},  {1391, "  ror  ", 2, 3},
    {1392, "  AND  ", 3, 0},  {1393, "   OR  ", 3, 1},  {1394, "  NOT  ", 3, 2},
    {1395, "  XOR  ", 3, 3},  {1396, "  sin  ", 4, 0},  {1397, "  cos  ", 4, 1},
    {1398, "  tan  ", 4, 2},  {1399, "   π   ", 4, 3},  {1400, " sinˉ¹ ", 5, 0},
    {1401, " cosˉ¹ ", 5, 1},  {1402, " tanˉ¹ ", 5, 2},  {1403, "  π/2  ", 5, 3},
    {1404, "  sinh ", 6, 0},  {1405, "  cosh ", 6, 1},  {1406, "  tanh ", 6, 2},
    {1407, "  d2r  ", 6, 3},  {1408, " sinhˉ¹", 7, 0},  {1409, " coshˉ¹", 7, 1},
    {1410, " tanhˉ¹", 7, 2},  {1411, "  r2d  ", 7, 3},  {1412, "   N!  ", 8, 0},
    {1413, "  ᶰCᵣ  ", 8, 1},  {1414, "  ᶰPᵣ  ", 8, 2},  {1415, "  Ʃ N  ", 8, 3},
    {1416, "  10ˣ  ", 9, 0},  {1417, "   eˣ  ", 9, 1},  {1418, "  log  ", 9, 2},
    {1419, "   ln  ", 9, 3},  {1420, "  ʸ√x  ", 10, 0}, {1421, "   x³  ", 10, 1},
    {1422, "   xʸ  ", 10, 2}, {1423, "  Mod  ", 10, 3}, {1424, "   √   ", 11, 0},
    {1425, "   x²  ", 11, 1}, {1426, "  1⁄x  ", 11, 2}, {1427, "       ", 11, 3},
    {1428, "   7   ", 12, 0}, {1429, "   8   ", 12, 1}, {1430, "   9   ", 12, 2},
    {1431, "   /   ", 12, 3}, {1432, "   4   ", 13, 0}, {1433, "   5   ", 13, 1},
    {1434, "   6   ", 13, 2}, {1435, "   ×   ", 13, 3}, {1436, "   1   ", 14, 0},
    {1437, "   2   ", 14, 1}, {1438, "   3   ", 14, 2}, {1439, "   -   ", 14, 3},
    {1440, "   .   ", 15, 0}, {1441, "   0   ", 15, 1}, {1442, "   =   ", 15, 2},
    {1443, "   +   ", 15, 3},
};

TEST(ApKeypad, IdsCaptionsAndPlacesAreAsPrinted) { ExpectKeypad(ApModel(), AP_KEYPAD); }

// Each key by its caption (those the three decimal keypads share first) (Ʃ N, whose caption has a
// blank inside, by its id), with what a person expects to see after it.
TEST(ApKeypad, EveryKeyDoesWhatItsCaptionSays) {
    const CaptionCase cases[] = {
        {"5 M+ C MR", "5"}, {"5 M- C MR", "-5"},      {"1 lsh 4 =", "16"},  {"1 6 rsh 2 =", "4"},
        {"5 rol", "10"},    {"5 ror", "2"},           {"6 AND 3 =", "2"},   {"6 OR 3 =", "7"},
        {"5 NOT", "-6"},    {"6 XOR 3 =", "5"},       {"0 sin", "0"},       {"0 cos", "1"},
        {"0 tan", "0"},     {"π r2d", "180"},         {"1 sinˉ¹ sin", "1"}, {"1 cosˉ¹", "0"},
        {"0 tanˉ¹", "0"},   {"π/2 sin", "1"},         {"0 sinh", "0"},      {"0 cosh", "1"},
        {"0 tanh", "0"},    {"1 8 0 d2r r2d", "180"}, {"0 sinhˉ¹", "0"},    {"1 coshˉ¹", "0"},
        {"0 tanhˉ¹", "0"},  {"4 N!", "24"},           {"5 ᶰCᵣ 2 =", "10"},  {"5 ᶰPᵣ 2 =", "20"},
        {"4 #1415", "10"},  {"3 10ˣ", "1e3"},         {"0 eˣ", "1"},        {"1 0 0 log", "2"},
        {"1 ln", "0"},      {"2 7 ʸ√x 3 =", "3"},     {"2 x³", "8"},        {"2 xʸ 3 =", "8"},
        {"4 1⁄x", "0.25"},  {"5 #1427", "5"},         {"7 / 2 =", "3.5"},
    };
    ExpectDisplays<ApModel>(DECIMAL_KEY_CASES);
    ExpectDisplays<ApModel>(cases);
}

// Digits and operators come from the numeric keypad; Return and Enter are =, Backspace and the
// Delete keys edit.
TEST(ApKeypad, KeyboardKeysActAsTheirButtons) {
    for (const CodeCase& key : DECIMAL_KEYPAD_CODES) ExpectCodeActsAsKey<ApModel>(key);
    ExpectCodeActsAsKey<ApModel>({13, "="});
}

TEST(ApKeys, MenuIdsAreUniqueAndCoverTheBlock) {
    std::set<int> ids;
    for (const int id : CalcMenuIds(MenuOwner::Precise)) EXPECT_TRUE(ids.insert(id).second) << id;
    for (int id = 1501; id <= 1579; ++id) {
        const bool unused = (id >= 1524 && id <= 1532) || id == 1577;
        EXPECT_EQ(ids.count(id) == 1, !unused) << id;
    }
}

// The window shows every File, Misc and Help item of the shared table (Find A Factor in its own
// row), and the model runs each.
TEST(ApKeys, EveryItemOfTheSharedMenusIsACommand) {
    for (const CalcMenuItem& item : CALC_MENU_ITEMS) {
        EXPECT_NE(FindCalcMenuItem(MenuOwner::Precise, item.id), nullptr) << item.text;
        ApModel model;
        EXPECT_TRUE(model.Run(ApEvent::Press(item.id))) << item.text;
    }
}

}  // namespace
