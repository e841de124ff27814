#include "unit_catalogue.h"

#include <cfloat>
#include <cmath>
#include <cstddef>

namespace {

// Each unit is written as its size in the category's reference unit, straight from its
// definition, in long double: a product of exact decimals costs a rounding of a few parts in
// 10^20, far below the last bit of the double a conversion ends in, so converting 1 inch gives
// the double nearest to 2.54 centimetres and 5000 carats exactly 1000000 milligrams.
struct Unit {
    const char* name;
    long double size;
};

constexpr long double Square(long double x) { return x * x; }
constexpr long double Cube(long double x) { return x * x * x; }

// The international yard and pound (1959) and what NIST SP 811 defines from them.
constexpr long double INCH = 0.0254L;               // metre, international inch = 2.54 cm exactly
constexpr long double FOOT = 12 * INCH;             // 0.3048 m
constexpr long double YARD = 3 * FOOT;              // 0.9144 m
constexpr long double MILE = 5280 * FOOT;           // 1609.344 m, international (statute) mile
constexpr long double POUND = 0.45359237L;          // kilogram, international avoirdupois pound
constexpr long double STANDARD_GRAVITY = 9.80665L;  // m/s^2, 3rd CGPM (1901)
// Pound-force: 0.45359237 kg x 9.80665 m/s^2 = 4.4482216152605 N.
constexpr long double POUND_FORCE = POUND * STANDARD_GRAVITY;
// Foot-pound-force: 0.3048 m x 4.4482216152605 N = 1.3558179483314004 J.
constexpr long double FOOT_POUND = FOOT * POUND_FORCE;
// International Table British thermal unit: 1 IT calorie per gram and kelvin (4.1868 J) for a
// pound and a degree Fahrenheit (5/9 K), 1055.05585262 J exactly (NIST SP 811).
constexpr long double BTU = 1055.05585262L;
// US liquid gallon: 231 cubic inches = 3.785411784 litres (NIST SP 811).
constexpr long double US_GALLON = 231 * Cube(INCH);
constexpr long double US_FLUID_OUNCE = US_GALLON / 128;
// Imperial gallon: 4.54609 litres (UK Weights and Measures Act 1985); fluid ounce 1/160 of it.
constexpr long double UK_GALLON = 4.54609e-3L;
constexpr long double UK_FLUID_OUNCE = UK_GALLON / 160;
constexpr long double PI = 3.141592653589793238462643383279502884L;

// Cubic metres.
const Unit VOLUME[] = {
    {"Millilitres", 1e-6L},  // the litre is a cubic decimetre (12th CGPM, 1964)
    {"Cubic Centimetres", 1e-6L},
    {"Litres", 1e-3L},
    {"Cubic Metres", 1},
    {"Teaspoons(US)", US_FLUID_OUNCE / 6},  // customary teaspoon, 4.92892159375 ml
    {"Tablespoons(US)", US_FLUID_OUNCE / 2},
    {"Fluid Ounces(US)", US_FLUID_OUNCE},  // 1/128 US gallon, 29.5735295625 ml
    {"Cups(US)", 8 * US_FLUID_OUNCE},      // customary cup, 236.5882365 ml
    {"Pints(US)", US_GALLON / 8},          // liquid pint
    {"Quarts(US)", US_GALLON / 4},         // liquid quart
    {"Gallons(US)", US_GALLON},
    {"Cubic Inches", Cube(INCH)},
    {"Cubic Feet", Cube(FOOT)},
    {"Cubic Yards", Cube(YARD)},
    {"Teaspoons(UK)", UK_FLUID_OUNCE * 5 / 24},   // a third of the tablespoon, 5.919388020833 ml
    {"Tablespoons(UK)", UK_FLUID_OUNCE * 5 / 8},  // 17.7581640625 ml
    {"Fluid Ounces(UK)", UK_FLUID_OUNCE},         // 28.4130625 ml
    {"Pints(UK)", UK_GALLON / 8},
    {"Quarts(UK)", UK_GALLON / 4},
    {"Gallons(UK)", UK_GALLON},
};

// Metres.
const Unit LENGTH[] = {
    {"Nano-Meters", 1e-9L},
    {"Microns", 1e-6L},
    {"Milli-Meters", 1e-3L},
    {"Centi-Meters", 1e-2L},
    {"Meters", 1},
    {"Kilo-Meters", 1000},
    {"Inches", INCH},
    {"Feet", FOOT},
    {"Yards", YARD},
    {"Miles", MILE},
    {"Nautical Miles", 1852},  // international nautical mile (1929)
};

// Kilograms.
const Unit MASS[] = {
    {"Carats", 2e-4L},  // metric carat, 200 mg (4th CGPM, 1907)
    {"Mill-Grams", 1e-6L},
    {"Centi-Grams", 1e-5L},
    {"Deci-Grams", 1e-4L},
    {"Grams", 1e-3L},
    {"Deca-grams", 1e-2L},
    {"Hecto-Grams", 0.1L},
    {"Kilo-Grams", 1},
    {"Metric Tonnes", 1000},
    {"Ounces", POUND / 16},  // avoirdupois ounce
    {"Pounds", POUND},
    {"Stone", 14 * POUND},
    {"Short Tons(US)", 2000 * POUND},
    {"Long Tons(UK)", 2240 * POUND},  // 1016.0469088 kg
};

// Converted by formulas, not sizes.
const Unit TEMPERATURE[] = {{"Celsius", 0}, {"Fahrenheit", 0}, {"Kelvin", 0}};

// Joules.
const Unit ENERGY[] = {
    {"Electron Volts", 1.602176634e-19L},  // e x 1 V, the elementary charge fixed by the SI (2019)
    {"Joules", 1},
    {"Kilo-Joules", 1000},
    {"Thermal Calories", 4.184L},  // thermochemical calorie, 4.184 J exactly
    {"Food Calories", 4184},       // the kilocalorie of nutrition labels, 1000 thermochemical
    {"Foot-Pounds", FOOT_POUND},
    {"British Thermal Units", BTU},
};

// Square metres.
const Unit AREA[] = {
    {"Square Millimetres", 1e-6L},
    {"Square Centimetres", 1e-4L},
    {"Square Metres", 1},
    {"Hectares", 1e4L},
    {"Square Kilometres", 1e6L},
    {"Square Inches", Square(INCH)},
    {"Square Feet", Square(FOOT)},
    {"Square Yards", Square(YARD)},
    {"Acres", 43560 * Square(FOOT)},  // 4046.8564224 m^2, on the international foot
    {"Square Miles", Square(MILE)},
};

// Metres per second. Mach 1 is this converter's convention, 340.3 m/s, the speed of sound in
// the standard atmosphere at sea level rounded to four digits.
const Unit SPEED[] = {
    {"Centimetres per second", 1e-2L},
    {"Metres per second", 1},
    {"Kilometres per hour", 1000 / 3600.0L},
    {"Feet per second", FOOT},
    {"Miles per hour", MILE / 3600},  // 0.44704 m/s
    {"Knots", 1852 / 3600.0L},        // a nautical mile per hour
    {"Mach", 340.3L},
};

// Seconds. The year is the Julian year of 365.25 days (IAU), the one of the light-year.
const Unit TIME[] = {
    {"Microseconds", 1e-6L}, {"Milliseconds", 1e-3L},
    {"Seconds", 1},          {"Minutes", 60},
    {"Hours", 3600},         {"Days", 86400},
    {"Weeks", 7 * 86400},    {"Years", 365.25L * 86400},
};

// Watts.
const Unit POWER[] = {
    {"Watts", 1},
    {"Kilowatts", 1000},
    {"Horsepower(US)", 550 * FOOT_POUND},  // mechanical horsepower, 745.69987158227022 W
    {"Foot-pounds/minute", FOOT_POUND / 60},
    {"BTUs/minute", BTU / 60},
};

// Bits; decimal prefixes (SI) and binary prefixes (IEC 80000-13).
const Unit DATA[] = {
    {"Bits", 1},          {"Bytes", 8},           {"Kilobits", 1e3L},  {"Kibibits", 0x1p10L},
    {"Kilobytes", 8e3L},  {"Kibibytes", 0x1p13L}, {"Megabits", 1e6L},  {"Mebibits", 0x1p20L},
    {"Megabytes", 8e6L},  {"Mebibytes", 0x1p23L}, {"Gigabits", 1e9L},  {"Gibibits", 0x1p30L},
    {"Gigabytes", 8e9L},  {"Gibibytes", 0x1p33L}, {"Terabits", 1e12L}, {"Tebibits", 0x1p40L},
    {"Terabytes", 8e12L}, {"Tebibytes", 0x1p43L}, {"Petabits", 1e15L}, {"Pebibits", 0x1p50L},
    {"Petabytes", 8e15L}, {"Pebibytes", 0x1p53L}, {"Exabits", 1e18L},  {"Exbibits", 0x1p60L},
    {"Exabytes", 8e18L},  {"Exbibytes", 0x1p63L}, {"Zetabits", 1e21L}, {"Zebibits", 0x1p70L},
    {"Zetabytes", 8e21L}, {"Zebibytes", 0x1p73L}, {"Yottabit", 1e24L}, {"Yobibits", 0x1p80L},
    {"Yottabyte", 8e24L}, {"Yobibytes", 0x1p83L},
};

// Pascals.
const Unit PRESSURE[] = {
    {"Atmospheres", 101325},  // standard atmosphere (10th CGPM, 1954)
    {"Bars", 1e5L},
    {"Kilopascals", 1000},
    // Conventional millimetre of mercury: 13.5951 g/cm^3 x 1 mm x g, 133.322387415 Pa.
    {"Millimetres of mercury", 13.5951L * STANDARD_GRAVITY},
    {"Pascals", 1},
    {"Pounds per square inch", POUND_FORCE / Square(INCH)},
};

// Radians.
const Unit ANGLE[] = {{"Degrees", PI / 180}, {"Radians", 1}, {"Gradians", PI / 200}};

struct Category {
    const char* name;
    const Unit* units;
    int count;
};

template <size_t N>
constexpr Category Make(const char* name, const Unit (&units)[N]) {
    return {name, units, static_cast<int>(N)};
}

const Category CATEGORIES[UNIT_CATEGORY_COUNT] = {
    Make("Volume", VOLUME),      Make("Length", LENGTH),
    Make("Mass & Weight", MASS), Make("Temperature", TEMPERATURE),
    Make("Energy", ENERGY),      Make("Area", AREA),
    Make("Speed", SPEED),        Make("Time", TIME),
    Make("Power", POWER),        Make("Data", DATA),
    Make("Pressure", PRESSURE),  Make("Angle", ANGLE),
};

enum Temperature { CELSIUS = 0, FAHRENHEIT = 1, KELVIN = 2 };

// The double nearest to x; beyond the largest double, infinity of x's sign. (Written out, since
// a long double outside the doubles' range has no defined conversion.)
double NearestDouble(long double x) {
    // DBL_MAX and half a unit in its last place: from here on x rounds to infinity.
    const long double edge = static_cast<long double>(DBL_MAX) + std::ldexp(1.0L, 970);
    if (std::isnan(x)) return static_cast<double>(x);
    if (x >= edge) return HUGE_VAL;
    if (x <= -edge) return -HUGE_VAL;
    return static_cast<double>(x);
}

}  // namespace

wxString CategoryName(int category) {
    if (category < 0 || category >= UNIT_CATEGORY_COUNT) return wxString();
    return wxString::FromUTF8(CATEGORIES[category].name);
}

int UnitCount(int category) {
    if (category < 0 || category >= UNIT_CATEGORY_COUNT) return 0;
    return CATEGORIES[category].count;
}

void LoadUnits(UnitList& list, int category) {
    const Category& c = CATEGORIES[category];
    list.categoryIndex = category;
    list.categoryName = wxString::FromUTF8(c.name);
    list.unitNames.clear();
    for (int i = 0; i < c.count; ++i) list.unitNames.push_back(wxString::FromUTF8(c.units[i].name));
}

double ConvertUnitValue(int category, double value, int fromUnit, int toUnit) {
    if (category == TEMPERATURE_CATEGORY) return ConvertTemperature(value, fromUnit, toUnit);
    const Unit* units = CATEGORIES[category].units;
    if (fromUnit == toUnit) return value;
    // In long double, which also holds the product of any double and any size without
    // overflowing; only the result is rounded to a double.
    return NearestDouble(value * units[fromUnit].size / units[toUnit].size);
}

double ConvertTemperature(double value, int fromUnit, int toUnit) {
    if (fromUnit == toUnit) return value;
    if (fromUnit == CELSIUS) return toUnit == FAHRENHEIT ? value * 9 / 5 + 32 : value + 273.15;
    if (fromUnit == FAHRENHEIT) {
        const double celsius = (value - 32) * 5 / 9;
        return toUnit == CELSIUS ? celsius : celsius + 273.15;
    }
    return toUnit == CELSIUS ? value - 273.15 : (value - 273.15) * 9 / 5 + 32;
}
