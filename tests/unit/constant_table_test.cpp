// The unit factors of the Constants and Units menus against the units' physical definitions,
// written out independently of the table, so a mistyped digit shows up.
#include "constant_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "calc_menus.h"

namespace {

constexpr double INCH = 0.0254;
constexpr double FOOT = 12 * INCH;
constexpr double YARD = 3 * FOOT;
constexpr double MILE = 5280 * FOOT;
constexpr double DAY = 86400;
constexpr double US_GALLON = 231 * INCH * INCH * INCH;
constexpr double ATMOSPHERE = 101325;
constexpr double STANDARD_GRAVITY = 9.80665;
constexpr double ASTRONOMICAL_UNIT = 149597870700;  // IAU 2012

// SI value of one of each unit, worked out in doubles from the definitions; the times of the
// Earth's and the Moon's motions are the mean values at J2000.0.
const std::map<std::string, double> DEFINITIONS = {
    {"angstrom", 1e-10},
    {"inch", INCH},
    {"foot", FOOT},
    {"yard", YARD},
    {"mile", MILE},
    {"nautical mile", 1852},
    {"astronomical unit", ASTRONOMICAL_UNIT},
    {"light - year", 365.25 * DAY * 299792458},
    {"parsec", ASTRONOMICAL_UNIT * 648000 / M_PI},
    {"inch squared", INCH* INCH},
    {"foot squared", FOOT* FOOT},
    {"yard squared", YARD* YARD},
    {"acre", 43560 * FOOT* FOOT},
    {"mile squared", MILE* MILE},
    {"fluid ounce(UK)", 4.54609e-3 / 160},
    {"fluid ounce(US)", US_GALLON / 128},
    {"pint(UK)", 4.54609e-3 / 8},
    {"gallon(UK)", 4.54609e-3},
    {"gallon(US)", US_GALLON},
    {"barrel", 42 * US_GALLON},
    {"ounce", 0.45359237 / 16},
    {"pound", 0.45359237},
    {"erg", 1e-7},
    {"calorie", 4.1868},
    {"horse", 75 * STANDARD_GRAVITY},
    {"horse power", 550 * FOOT * 0.45359237 * STANDARD_GRAVITY},
    {"atomosphere", ATMOSPHERE},
    {"Torr(mm of Hg)", ATMOSPHERE / 760},
    {"mm of water", STANDARD_GRAVITY},
    {"km / h", 1000.0 / 3600},
    {"knot", 1852.0 / 3600},
    {"sidereal day", DAY / 1.002737909350795},
    {"calendar day", DAY},
    {"sidereal month", 27.321661547 * DAY},
    {"synodic month", 29.530588853 * DAY},
    {"sidereal year", 365.256363004 * DAY},
    {"tropical year", 365.2421896698 * DAY},
};

TEST(UnitTable, EveryFactorMatchesItsPhysicalDefinition) {
    for (const UnitItem& unit : UNITS) {
        const auto found = DEFINITIONS.find(unit.text);
        ASSERT_NE(found, DEFINITIONS.end()) << unit.text;
        // A few roundings of the doubles above; a digit wrong or cut off is far more.
        EXPECT_NEAR(unit.factor / found->second, 1.0, 1e-15) << unit.text;
    }
    EXPECT_EQ(DEFINITIONS.size(), std::size(UNITS));
}

TEST(UnitTable, ExactDefinitionsAreExactDoubles) {
    EXPECT_EQ(FindUnit(1540)->factor, 9460730472580800.0);
    EXPECT_EQ(FindUnit(1559)->factor, 101325.0);
    EXPECT_EQ(FindUnit(1560)->factor, 101325.0 / 760);
}

// Each menu bar: the commands it carries, the constants and the units, one id each; the
// arbitrary-precision bar fills the block, the scientific one lacks its two own Misc items.
TEST(CalcMenus, IdsAreUniqueAndCoverTheMenuBlock) {
    for (const MenuOwner calculator : {MenuOwner::Scientific, MenuOwner::Precise}) {
        std::set<int> ids;
        for (const int id : CalcMenuIds(calculator)) EXPECT_TRUE(ids.insert(id).second) << id;
        for (int id = CALC_FIRST_MENU_ID; id <= CALC_LAST_MENU_ID; ++id) {
            const bool preciseOnly = id == MENU_IS_MERSENNE || id == MENU_RANDOM_PRIME;
            const bool unused = (id >= 1524 && id <= 1532) || id == 1577 ||
                                (preciseOnly && calculator == MenuOwner::Scientific);
            EXPECT_EQ(ids.count(id) == 1, !unused) << id;
        }
    }
}

}  // namespace
