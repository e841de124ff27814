// Every calculator's keypad as its window lays it out: a grid counted from row 0 and column 0,
// one key per cell, one id per key.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "calculator_models.h"
#include "calculators.h"

namespace {

class Keypad : public testing::TestWithParam<CalcDescriptor> {};

TEST_P(Keypad, FillsAGridFromItsFirstCellWithOneKeyPerCell) {
    const std::vector<KeySpec> keys = MakeCalcModel(GetParam().kind)->Keys();
    ASSERT_FALSE(keys.empty());
    int top = keys.front().row, left = keys.front().column;
    std::set<std::pair<int, int>> cells;
    std::set<int> ids;
    for (const KeySpec& key : keys) {
        top = std::min(top, key.row);
        left = std::min(left, key.column);
        EXPECT_TRUE(cells.insert({key.row, key.column}).second)
            << "two keys in one cell: " << key.id;
        EXPECT_TRUE(ids.insert(key.id).second) << "two keys with one id: " << key.id;
    }
    EXPECT_EQ(top, 0);
    EXPECT_EQ(left, 0);
}

INSTANTIATE_TEST_SUITE_P(Calculators, Keypad, testing::ValuesIn(CALCULATORS),
                         [](const testing::TestParamInfo<CalcDescriptor>& tested) {
                             return std::string(tested.param.name);
                         });

}  // namespace
