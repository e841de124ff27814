/*
 * Checks the unit catalogue's categories, names and conversion factors against sizes written out
 * here from the units' definitions. KNOWN gives each category's units as the size of one unit in a
 * reference unit, indexed by category number. The tests load a category with LoadUnits, find units
 * by name with UnitIndex, and compare ConvertUnitValue against these sizes, against hand-worked
 * exact results, and against round trips. Temperature is left out of the factor tests because its
 * KNOWN entries are all 1 and serve only the name check; its scales are tested through fixed
 * points instead.
 */
#include "unit_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

namespace {

// Given to more digits than a double holds, so it rounds to the double nearest π.
const double PI = 3.14159265358979323846;
// International foot-pound-force and the International Table British thermal unit.
const double FOOT_POUND = 0.3048 * 0.45359237 * 9.80665;
// Used directly for British Thermal Units in Energy, and divided by 60 for BTUs per minute in
// Power.
const double BTU = 1055.05585262;

// One unit of each kind in a common reference unit, from the definitions of the units rather than
// from the converter's factors.
struct Known {
    // Must equal the catalogue's category name at the same index, which the first test checks.
    const char* category;
    const char* reference;  // the unit the values below are given in
    // Keyed by name, so the entries here need no particular order. Every catalogue name must
    // appear as a key.
    std::map<std::string, double> oneUnit;
};

// Indexed by category number: KNOWN[c] describes category c, so the entries must follow the
// catalogue's category order.
const Known KNOWN[] = {
    {"Volume",
     "Cubic Metres",
     {{"Millilitres", 1e-6},
      {"Cubic Centimetres", 1e-6},
      {"Litres", 1e-3},
      {"Cubic Metres", 1},
      {"Teaspoons(US)", 4.92892159375e-6},
      {"Tablespoons(US)", 14.78676478125e-6},
      {"Fluid Ounces(US)", 29.5735295625e-6},
      {"Cups(US)", 236.5882365e-6},
      {"Pints(US)", 473.176473e-6},
      {"Quarts(US)", 946.352946e-6},
      {"Gallons(US)", 3.785411784e-3},
      {"Cubic Inches", 16.387064e-6},
      {"Cubic Feet", 0.028316846592},
      {"Cubic Yards", 0.764554857984},
      {"Teaspoons(UK)", 28.4130625e-6 / 4.8},
      {"Tablespoons(UK)", 28.4130625e-6 / 1.6},
      {"Fluid Ounces(UK)", 28.4130625e-6},
      {"Pints(UK)", 568.26125e-6},
      {"Quarts(UK)", 1.1365225e-3},
      {"Gallons(UK)", 4.54609e-3}}},
    {"Length",
     "Meters",
     {{"Nano-Meters", 1e-9},
      {"Microns", 1e-6},
      {"Milli-Meters", 1e-3},
      {"Centi-Meters", 1e-2},
      {"Meters", 1},
      {"Kilo-Meters", 1000},
      {"Inches", 0.0254},
      {"Feet", 0.3048},
      {"Yards", 0.9144},
      {"Miles", 1609.344},
      {"Nautical Miles", 1852}}},
    {"Mass & Weight",
     "Kilo-Grams",
     {{"Carats", 2e-4},
      {"Mill-Grams", 1e-6},
      {"Centi-Grams", 1e-5},
      {"Deci-Grams", 1e-4},
      {"Grams", 1e-3},
      {"Deca-grams", 1e-2},
      {"Hecto-Grams", 0.1},
      {"Kilo-Grams", 1},
      {"Metric Tonnes", 1000},
      {"Ounces", 0.028349523125},
      {"Pounds", 0.45359237},
      {"Stone", 6.35029318},
      {"Short Tons(US)", 907.18474},
      {"Long Tons(UK)", 1016.0469088}}},
    {"Temperature", "Celsius", {{"Celsius", 1}, {"Fahrenheit", 1}, {"Kelvin", 1}}},
    {"Energy",
     "Joules",
     {{"Electron Volts", 1.602176634e-19},
      {"Joules", 1},
      {"Kilo-Joules", 1000},
      {"Thermal Calories", 4.184},
      {"Food Calories", 4184},
      {"Foot-Pounds", FOOT_POUND},
      {"British Thermal Units", BTU}}},
    {"Area",
     "Square Metres",
     {{"Square Millimetres", 1e-6},
      {"Square Centimetres", 1e-4},
      {"Square Metres", 1},
      {"Hectares", 1e4},
      {"Square Kilometres", 1e6},
      {"Square Inches", 6.4516e-4},
      {"Square Feet", 0.09290304},
      {"Square Yards", 0.83612736},
      {"Acres", 4046.8564224},
      {"Square Miles", 2589988.110336}}},
    // Mach 1 is this converter's convention: 340.3 metres per second.
    {"Speed",
     "Metres per second",
     {{"Centimetres per second", 0.01},
      {"Metres per second", 1},
      {"Kilometres per hour", 1 / 3.6},
      {"Feet per second", 0.3048},
      {"Miles per hour", 0.44704},
      {"Knots", 1852.0 / 3600},
      {"Mach", 340.3}}},
    {"Time",
     "Seconds",
     {{"Microseconds", 1e-6},
      {"Milliseconds", 1e-3},
      {"Seconds", 1},
      {"Minutes", 60},
      {"Hours", 3600},
      {"Days", 86400},
      {"Weeks", 604800},
      {"Years", 31557600}}},
    {"Power",
     "Watts",
     {{"Watts", 1},
      {"Kilowatts", 1000},
      {"Horsepower(US)", 550 * FOOT_POUND},
      {"Foot-pounds/minute", FOOT_POUND / 60},
      {"BTUs/minute", BTU / 60}}},
    {"Data", "Bits", {{"Bits", 1},         {"Bytes", 8},
                      {"Kilobits", 1e3},   {"Kibibits", 1024},
                      {"Kilobytes", 8e3},  {"Kibibytes", 8192},
                      {"Megabits", 1e6},   {"Mebibits", 1048576},
                      {"Megabytes", 8e6},  {"Mebibytes", 8388608},
                      {"Gigabits", 1e9},   {"Gibibits", 1073741824},
                      {"Gigabytes", 8e9},  {"Gibibytes", 8589934592},
                      {"Terabits", 1e12},  {"Tebibits", 1099511627776},
                      {"Terabytes", 8e12}, {"Tebibytes", 8796093022208},
                      {"Petabits", 1e15},  {"Pebibits", 1125899906842624},
                      {"Petabytes", 8e15}, {"Pebibytes", 9007199254740992},
                      {"Exabits", 1e18},   {"Exbibits", 1152921504606846976.0},
                      {"Exabytes", 8e18},  {"Exbibytes", 9223372036854775808.0},
                      {"Zetabits", 1e21},  {"Zebibits", 1180591620717411303424.0},
                      {"Zetabytes", 8e21}, {"Zebibytes", 9444732965739290427392.0},
                      {"Yottabit", 1e24},  {"Yobibits", 1208925819614629174706176.0},
                      {"Yottabyte", 8e24}, {"Yobibytes", 9671406556917033397649408.0}}},
    {"Pressure",
     "Pascals",
     {{"Atmospheres", 101325},
      {"Bars", 1e5},
      {"Kilopascals", 1000},
      {"Millimetres of mercury", 133.322387415},
      {"Pascals", 1},
      {"Pounds per square inch", 0.45359237 * 9.80665 / (0.0254 * 0.0254)}}},
    {"Angle", "Radians", {{"Degrees", PI / 180}, {"Radians", 1}, {"Gradians", PI / 200}}},
};

// The catalogue's sizes are exact and each conversion is rounded once, while the definitions
// above are doubles worked out in a few roundings of their own: a mistyped digit or a factor
// rounded to seven digits is off by far more.
const double FACTOR_PRECISION = 4 * std::numeric_limits<double>::epsilon();

// Linear search by UTF-8 name that returns the first match. It returns -1 when the name is absent,
// and the tests assert on that before using an index.
int UnitIndex(const UnitList& list, const std::string& name) {
    for (size_t i = 0; i < list.unitNames.size(); ++i)
        if (list.unitNames[i].utf8_string() == name) return static_cast<int>(i);
    return -1;
}

TEST(UnitCatalogue, CategoriesAndUnitsAreTheKnownOnesInOrder) {
    // Asserted first because counts has exactly UNIT_CATEGORY_COUNT entries.
    ASSERT_EQ(UNIT_CATEGORY_COUNT, 12);
    // Units per category in catalogue order; Data, index 9, has 34.
    const size_t counts[UNIT_CATEGORY_COUNT] = {20, 11, 14, 3, 7, 10, 7, 8, 5, 34, 6, 3};
    for (int c = 0; c < UNIT_CATEGORY_COUNT; ++c) {
        UnitList list;
        LoadUnits(list, c);
        EXPECT_EQ(list.categoryName.utf8_string(), KNOWN[c].category);
        EXPECT_EQ(list.categoryIndex, c);
        EXPECT_EQ(list.unitNames.size(), counts[c]) << KNOWN[c].category;
        EXPECT_EQ(UnitCount(c), static_cast<int>(counts[c]));
        // Checks that each catalogue name is defined in KNOWN; together with the count check, no
        // unit is left without a definition.
        for (const wxString& name : list.unitNames)
            EXPECT_EQ(KNOWN[c].oneUnit.count(name.utf8_string()), 1u)
                << KNOWN[c].category << ": " << name;
    }
    // Indices outside 0 to 11 give a count of 0 rather than a failure.
    EXPECT_EQ(UnitCount(-1), 0);
    EXPECT_EQ(UnitCount(12), 0);
}

TEST(UnitCatalogue, LoadingACategoryReplacesThePreviousOne) {
    // Volume's 20 names are loaded first; if loading appended, Angle would leave 23 names instead
    // of 3.
    UnitList list;
    LoadUnits(list, 0);
    LoadUnits(list, 11);
    EXPECT_EQ(list.categoryName, "Angle");
    EXPECT_EQ(list.categoryIndex, 11);
    ASSERT_EQ(list.unitNames.size(), 3u);
    EXPECT_EQ(list.unitNames[0], "Degrees");
    EXPECT_EQ(list.unitNames[2], "Gradians");
}

// Catches a mistyped factor: one of every unit, converted into the reference unit, must agree
// with its definition.
TEST(UnitCatalogue, EveryUnitAgreesWithItsDefinition) {
    for (int c = 0; c < UNIT_CATEGORY_COUNT; ++c) {
        // Temperature conversions have offsets, so one unit's size cannot be a single factor.
        if (c == TEMPERATURE_CATEGORY) continue;
        UnitList list;
        LoadUnits(list, c);
        const int reference = UnitIndex(list, KNOWN[c].reference);
        ASSERT_GE(reference, 0) << KNOWN[c].category;
        for (const auto& [name, expected] : KNOWN[c].oneUnit) {
            const int unit = UnitIndex(list, name);
            ASSERT_GE(unit, 0) << name;
            // Converts one of the unit into the reference unit, so the result should be the size
            // listed in KNOWN.
            const double got = ConvertUnitValue(c, 1, unit, reference);
            // Compares the ratio to 1, which makes the tolerance relative. About 8.9e-16 then
            // applies alike to electron volts near 1.6e-19 and yobibytes near 9.7e24.
            EXPECT_NEAR(got / expected, 1, FACTOR_PRECISION)
                << KNOWN[c].category << ": 1 " << name << " is " << got << " " << KNOWN[c].reference
                << ", expected " << expected;
        }
    }
}

// Data sizes are exact powers, so whole units convert exactly, both ways.
TEST(UnitCatalogue, DataSizesAreExact) {
    // Unit 0 of this category is Bits, the reference that the conversions below use as index 0.
    const int c = DATA_CATEGORY;
    UnitList list;
    LoadUnits(list, c);
    for (const auto& [name, bits] : KNOWN[c].oneUnit) {
        const int unit = UnitIndex(list, name);
        ASSERT_GE(unit, 0) << name;
        if (name == "Yottabit" || name == "Yottabyte") continue;  // not exact doubles
        // Exact equality in both directions: 1 kibibyte must give 8192 bits, and 8192 bits must
        // give exactly 1.
        EXPECT_EQ(ConvertUnitValue(c, 1, unit, 0), bits) << name;
        EXPECT_EQ(ConvertUnitValue(c, bits, 0, unit), 1) << name;
    }
    // These two are still compared exactly, against the double nearest 1e24 and 8e24.
    EXPECT_EQ(ConvertUnitValue(c, 1, UnitIndex(list, "Yottabit"), 0), 1e24);
    EXPECT_EQ(ConvertUnitValue(c, 1, UnitIndex(list, "Yottabyte"), 0), 8e24);
}

struct ExactCase {
    const char* what;
    int category;
    // Amount in the from unit; from and to are looked up by name in the loaded category.
    double value;
    const char* from;
    const char* to;
    double expected;
};

void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.what; }

class ExactConversion : public testing::TestWithParam<ExactCase> {};

// Each result is the double nearest to the exact conversion, to the last bit.
TEST_P(ExactConversion, GivesTheExactDouble) {
    const ExactCase& c = GetParam();
    UnitList list;
    LoadUnits(list, c.category);
    const int from = UnitIndex(list, c.from);
    const int to = UnitIndex(list, c.to);
    ASSERT_GE(from, 0);
    ASSERT_GE(to, 0);
    // No tolerance: the result must be the double nearest the worked value, to the last bit.
    EXPECT_EQ(ConvertUnitValue(c.category, c.value, from, to), c.expected);
}

// The expected values are the units' definitions worked out by hand to more digits than a double
// holds, so each must come out as the double nearest to it.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, ExactConversion,
    testing::Values(
        ExactCase{"metre_in_feet", 1, 1, "Meters", "Feet", 3.2808398950131233595800525},
        ExactCase{"mile_in_kilometres", 1, 1, "Miles", "Kilo-Meters", 1.609344},
        ExactCase{"inch_in_centimetres", 1, 1, "Inches", "Centi-Meters", 2.54},
        ExactCase{"nautical_mile_in_miles", 1, 1, "Nautical Miles", "Miles",
                  1.1507794480235425117314881},
        ExactCase{"hour_in_minutes", 7, 1, "Hours", "Minutes", 60},
        ExactCase{"minutes_in_hours", 7, 60, "Minutes", "Hours", 1},
        ExactCase{"week_in_seconds", 7, 1, "Weeks", "Seconds", 604800},
        ExactCase{"year_in_weeks", 7, 1, "Years", "Weeks", 52.178571428571428571428571},
        ExactCase{"kibibyte_in_bytes", 9, 1, "Kibibytes", "Bytes", 1024},
        ExactCase{"byte_in_bits", 9, 1, "Bytes", "Bits", 8},
        ExactCase{"bits_in_bytes", 9, 16, "Bits", "Bytes", 2},
        ExactCase{"yottabyte_in_kilobytes", 9, 1, "Yottabyte", "Kilobytes", 1e21},
        ExactCase{"degree_in_radians", 11, 1, "Degrees", "Radians", 0.017453292519943295},
        ExactCase{"right_angle_in_gradians", 11, 90, "Degrees", "Gradians", 100},
        ExactCase{"boiling_c_in_f", 3, 100, "Celsius", "Fahrenheit", 212},
        ExactCase{"boiling_f_in_c", 3, 212, "Fahrenheit", "Celsius", 100},
        ExactCase{"freezing_f_in_k", 3, 32, "Fahrenheit", "Kelvin", 273.15},
        ExactCase{"freezing_k_in_f", 3, 273.15, "Kelvin", "Fahrenheit", 32},
        ExactCase{"freezing_k_in_c", 3, 273.15, "Kelvin", "Celsius", 0},
        ExactCase{"minus_forty_c_in_f", 3, -40, "Celsius", "Fahrenheit", -40},
        ExactCase{"minus_forty_f_in_c", 3, -40, "Fahrenheit", "Celsius", -40},
        ExactCase{"zero_c_in_k", 3, 0, "Celsius", "Kelvin", 273.15},
        ExactCase{"kelvin_unchanged", 3, 0.1, "Kelvin", "Kelvin", 0.1},
        ExactCase{"litre_in_millilitres", 0, 1, "Litres", "Millilitres", 1000},
        ExactCase{"us_gallon_in_litres", 0, 1, "Gallons(US)", "Litres", 3.785411784},
        ExactCase{"imperial_gallon_in_us_gallons", 0, 1, "Gallons(UK)", "Gallons(US)",
                  1.2009499255048549296744090},
        ExactCase{"imperial_pint_in_fluid_ounces", 0, 1, "Pints(UK)", "Fluid Ounces(UK)", 20},
        ExactCase{"us_cup_in_tablespoons", 0, 1, "Cups(US)", "Tablespoons(US)", 16},
        ExactCase{"kilowatt_in_horsepower", 8, 1, "Kilowatts", "Horsepower(US)",
                  1.3410220895950279343237862},
        ExactCase{"pound_in_ounces", 2, 3, "Pounds", "Ounces", 48},
        ExactCase{"pound_in_grams", 2, 1, "Pounds", "Grams", 453.59237},
        ExactCase{"carats_in_milligrams", 2, 5000, "Carats", "Mill-Grams", 1000000},
        ExactCase{"long_ton_in_kilograms", 2, 1, "Long Tons(UK)", "Kilo-Grams", 1016.0469088},
        ExactCase{"food_calorie_in_thermal_calories", 4, 1, "Food Calories", "Thermal Calories",
                  1000},
        ExactCase{"btu_in_joules", 4, 1, "British Thermal Units", "Joules", 1055.05585262},
        ExactCase{"btu_in_foot_pounds", 4, 1, "British Thermal Units", "Foot-Pounds",
                  778.16926226596492526838440},
        ExactCase{"electron_volt_in_joules", 4, 1, "Electron Volts", "Joules", 1.602176634e-19},
        ExactCase{"acres_in_square_mile", 5, 1, "Square Miles", "Acres", 640},
        ExactCase{"acre_in_square_metres", 5, 1, "Acres", "Square Metres", 4046.8564224},
        ExactCase{"mile_per_hour_in_knots", 6, 1, "Miles per hour", "Knots",
                  0.86897624190064794816414687},
        ExactCase{"knot_in_kilometres_per_hour", 6, 1, "Knots", "Kilometres per hour", 1.852},
        ExactCase{"atmosphere_in_millimetres_of_mercury", 10, 1, "Atmospheres",
                  "Millimetres of mercury", 759.99989172561128037612560},
        ExactCase{"psi_in_pascals", 10, 1, "Pounds per square inch", "Pascals",
                  6894.7572931683613367226730}));

// Converting there and back gives the value again, up to the rounding of four operations.
TEST(UnitCatalogue, RoundTripsReturnTheValue) {
    // Covers a negative value, small and large magnitudes, and no zero, so dividing by v below is
    // always defined.
    const double values[] = {1, -123.456, 0.001, 6.02e23, 7e-12};
    // Eight epsilons, about 1.8e-15, allow for the rounding of two conversions.
    const double tolerance = 8 * std::numeric_limits<double>::epsilon();
    for (int c = 0; c < UNIT_CATEGORY_COUNT; ++c) {
        if (c == TEMPERATURE_CATEGORY) continue;
        // Every ordered pair is tried, including a unit converted to itself.
        for (int from = 0; from < UnitCount(c); ++from)
            for (int to = 0; to < UnitCount(c); ++to)
                for (double v : values) {
                    const double back =
                        ConvertUnitValue(c, ConvertUnitValue(c, v, from, to), to, from);
                    EXPECT_NEAR(back / v, 1, tolerance)
                        << "category " << c << " units " << from << " -> " << to << " value " << v;
                }
    }
}

// The temperature scales are offset, so a round trip loses bits relative to the scale's offset,
// not to the value.
TEST(UnitCatalogue, TemperatureRoundTripsReturnTheValue) {
    // Runs from absolute zero in Celsius to a million, where the allowed error grows with the
    // value.
    const double values[] = {-273.15, -40, 0, 1, 36.6, 451, 1e6};
    for (int from = 0; from < 3; ++from)
        for (int to = 0; to < 3; ++to)
            for (double v : values) {
                const double back = ConvertTemperature(ConvertTemperature(v, from, to), to, from);
                // The tolerance is absolute and is scaled by |v| + 500. It is 5e-10 at v = 0 and
                // about 1e-6 at v = 1e6, covering the offset added and then removed.
                EXPECT_NEAR(back, v, 1e-12 * (std::fabs(v) + 500))
                    << "units " << from << " -> " << to << " value " << v;
            }
}

TEST(UnitCatalogue, TemperatureScalesAgreeWithTheirDefinitions) {
    struct Point {
        double celsius, fahrenheit, kelvin;
    };
    // Absolute zero, freezing, body heat and boiling, each given on all three scales.
    const Point points[] = {
        {-273.15, -459.67, 0}, {0, 32, 273.15}, {37, 98.6, 310.15}, {100, 212, 373.15}};
    for (const Point& p : points) {
        // The array order matches the unit indices: 0 is Celsius, 1 is Fahrenheit, 2 is Kelvin.
        const double in[3] = {p.celsius, p.fahrenheit, p.kelvin};
        for (int from = 0; from < 3; ++from)
            for (int to = 0; to < 3; ++to)
                EXPECT_NEAR(ConvertUnitValue(TEMPERATURE_CATEGORY, in[from], from, to), in[to],
                            1e-12 * 500)
                    << "from " << from << " to " << to << " at " << p.celsius << " C";
    }
}

}  // namespace
