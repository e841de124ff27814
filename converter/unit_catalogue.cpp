#include "unit_catalogue.h"

#include <wx/translation.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <iterator>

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
    {wxTRANSLATE("Millilitres"), 1e-6L},  // the litre is a cubic decimetre (12th CGPM, 1964)
    {wxTRANSLATE("Cubic Centimetres"), 1e-6L},
    {wxTRANSLATE("Litres"), 1e-3L},
    {wxTRANSLATE("Cubic Metres"), 1},
    {wxTRANSLATE("Teaspoons(US)"), US_FLUID_OUNCE / 6},  // customary teaspoon, 4.92892159375 ml
    {wxTRANSLATE("Tablespoons(US)"), US_FLUID_OUNCE / 2},
    {wxTRANSLATE("Fluid Ounces(US)"), US_FLUID_OUNCE},  // 1/128 US gallon, 29.5735295625 ml
    {wxTRANSLATE("Cups(US)"), 8 * US_FLUID_OUNCE},      // customary cup, 236.5882365 ml
    {wxTRANSLATE("Pints(US)"), US_GALLON / 8},          // liquid pint
    {wxTRANSLATE("Quarts(US)"), US_GALLON / 4},         // liquid quart
    {wxTRANSLATE("Gallons(US)"), US_GALLON},
    {wxTRANSLATE("Cubic Inches"), Cube(INCH)},
    {wxTRANSLATE("Cubic Feet"), Cube(FOOT)},
    {wxTRANSLATE("Cubic Yards"), Cube(YARD)},
    {wxTRANSLATE("Teaspoons(UK)"),
     UK_FLUID_OUNCE * 5 / 24},  // a third of the tablespoon, 5.919388020833 ml
    {wxTRANSLATE("Tablespoons(UK)"), UK_FLUID_OUNCE * 5 / 8},  // 17.7581640625 ml
    {wxTRANSLATE("Fluid Ounces(UK)"), UK_FLUID_OUNCE},         // 28.4130625 ml
    {wxTRANSLATE("Pints(UK)"), UK_GALLON / 8},
    {wxTRANSLATE("Quarts(UK)"), UK_GALLON / 4},
    {wxTRANSLATE("Gallons(UK)"), UK_GALLON},
};

// Metres.
const Unit LENGTH[] = {
    {wxTRANSLATE("Nano-Meters"), 1e-9L},
    {wxTRANSLATE("Microns"), 1e-6L},
    {wxTRANSLATE("Milli-Meters"), 1e-3L},
    {wxTRANSLATE("Centi-Meters"), 1e-2L},
    {wxTRANSLATE("Meters"), 1},
    {wxTRANSLATE("Kilo-Meters"), 1000},
    {wxTRANSLATE("Inches"), INCH},
    {wxTRANSLATE("Feet"), FOOT},
    {wxTRANSLATE("Yards"), YARD},
    {wxTRANSLATE("Miles"), MILE},
    {wxTRANSLATE("Nautical Miles"), 1852},  // international nautical mile (1929)
};

// Kilograms.
const Unit MASS[] = {
    {wxTRANSLATE("Carats"), 2e-4L},  // metric carat, 200 mg (4th CGPM, 1907)
    {wxTRANSLATE("Mill-Grams"), 1e-6L},
    {wxTRANSLATE("Centi-Grams"), 1e-5L},
    {wxTRANSLATE("Deci-Grams"), 1e-4L},
    {wxTRANSLATE("Grams"), 1e-3L},
    {wxTRANSLATE("Deca-grams"), 1e-2L},
    {wxTRANSLATE("Hecto-Grams"), 0.1L},
    {wxTRANSLATE("Kilo-Grams"), 1},
    {wxTRANSLATE("Metric Tonnes"), 1000},
    {wxTRANSLATE("Ounces"), POUND / 16},  // avoirdupois ounce
    {wxTRANSLATE("Pounds"), POUND},
    {wxTRANSLATE("Stone"), 14 * POUND},
    {wxTRANSLATE("Short Tons(US)"), 2000 * POUND},
    {wxTRANSLATE("Long Tons(UK)"), 2240 * POUND},  // 1016.0469088 kg
};

// Converted by formulas, not sizes.
const Unit TEMPERATURE[] = {
    {wxTRANSLATE("Celsius"), 0}, {wxTRANSLATE("Fahrenheit"), 0}, {wxTRANSLATE("Kelvin"), 0}};

// Joules.
const Unit ENERGY[] = {
    {wxTRANSLATE("Electron Volts"),
     1.602176634e-19L},  // e x 1 V, the elementary charge fixed by the SI (2019)
    {wxTRANSLATE("Joules"), 1},
    {wxTRANSLATE("Kilo-Joules"), 1000},
    {wxTRANSLATE("Thermal Calories"), 4.184L},  // thermochemical calorie, 4.184 J exactly
    {wxTRANSLATE("Food Calories"),
     4184},  // the kilocalorie of nutrition labels, 1000 thermochemical
    {wxTRANSLATE("Foot-Pounds"), FOOT_POUND},
    {wxTRANSLATE("British Thermal Units"), BTU},
};

// Square metres.
const Unit AREA[] = {
    {wxTRANSLATE("Square Millimetres"), 1e-6L},
    {wxTRANSLATE("Square Centimetres"), 1e-4L},
    {wxTRANSLATE("Square Metres"), 1},
    {wxTRANSLATE("Hectares"), 1e4L},
    {wxTRANSLATE("Square Kilometres"), 1e6L},
    {wxTRANSLATE("Square Inches"), Square(INCH)},
    {wxTRANSLATE("Square Feet"), Square(FOOT)},
    {wxTRANSLATE("Square Yards"), Square(YARD)},
    {wxTRANSLATE("Acres"), 43560 * Square(FOOT)},  // 4046.8564224 m^2, on the international foot
    {wxTRANSLATE("Square Miles"), Square(MILE)},
};

// Metres per second. Mach 1 is this converter's convention, 340.3 m/s, the speed of sound in
// the standard atmosphere at sea level rounded to four digits.
const Unit SPEED[] = {
    {wxTRANSLATE("Centimetres per second"), 1e-2L},
    {wxTRANSLATE("Metres per second"), 1},
    {wxTRANSLATE("Kilometres per hour"), 1000 / 3600.0L},
    {wxTRANSLATE("Feet per second"), FOOT},
    {wxTRANSLATE("Miles per hour"), MILE / 3600},  // 0.44704 m/s
    {wxTRANSLATE("Knots"), 1852 / 3600.0L},        // a nautical mile per hour
    {wxTRANSLATE("Mach"), 340.3L},
};

// Seconds. The year is the Julian year of 365.25 days (IAU), the one of the light-year.
const Unit TIME[] = {
    {wxTRANSLATE("Microseconds"), 1e-6L}, {wxTRANSLATE("Milliseconds"), 1e-3L},
    {wxTRANSLATE("Seconds"), 1},          {wxTRANSLATE("Minutes"), 60},
    {wxTRANSLATE("Hours"), 3600},         {wxTRANSLATE("Days"), 86400},
    {wxTRANSLATE("Weeks"), 7 * 86400},    {wxTRANSLATE("Years"), 365.25L * 86400},
};

// Watts.
const Unit POWER[] = {
    {wxTRANSLATE("Watts"), 1},
    {wxTRANSLATE("Kilowatts"), 1000},
    {wxTRANSLATE("Horsepower(US)"),
     550 * FOOT_POUND},  // mechanical horsepower, 745.69987158227022 W
    {wxTRANSLATE("Foot-pounds/minute"), FOOT_POUND / 60},
    {wxTRANSLATE("BTUs/minute"), BTU / 60},
};

// Bits; decimal prefixes (SI) and binary prefixes (IEC 80000-13).
const Unit DATA[] = {
    {wxTRANSLATE("Bits"), 1},          {wxTRANSLATE("Bytes"), 8},
    {wxTRANSLATE("Kilobits"), 1e3L},   {wxTRANSLATE("Kibibits"), 0x1p10L},
    {wxTRANSLATE("Kilobytes"), 8e3L},  {wxTRANSLATE("Kibibytes"), 0x1p13L},
    {wxTRANSLATE("Megabits"), 1e6L},   {wxTRANSLATE("Mebibits"), 0x1p20L},
    {wxTRANSLATE("Megabytes"), 8e6L},  {wxTRANSLATE("Mebibytes"), 0x1p23L},
    {wxTRANSLATE("Gigabits"), 1e9L},   {wxTRANSLATE("Gibibits"), 0x1p30L},
    {wxTRANSLATE("Gigabytes"), 8e9L},  {wxTRANSLATE("Gibibytes"), 0x1p33L},
    {wxTRANSLATE("Terabits"), 1e12L},  {wxTRANSLATE("Tebibits"), 0x1p40L},
    {wxTRANSLATE("Terabytes"), 8e12L}, {wxTRANSLATE("Tebibytes"), 0x1p43L},
    {wxTRANSLATE("Petabits"), 1e15L},  {wxTRANSLATE("Pebibits"), 0x1p50L},
    {wxTRANSLATE("Petabytes"), 8e15L}, {wxTRANSLATE("Pebibytes"), 0x1p53L},
    {wxTRANSLATE("Exabits"), 1e18L},   {wxTRANSLATE("Exbibits"), 0x1p60L},
    {wxTRANSLATE("Exabytes"), 8e18L},  {wxTRANSLATE("Exbibytes"), 0x1p63L},
    {wxTRANSLATE("Zetabits"), 1e21L},  {wxTRANSLATE("Zebibits"), 0x1p70L},
    {wxTRANSLATE("Zetabytes"), 8e21L}, {wxTRANSLATE("Zebibytes"), 0x1p73L},
    {wxTRANSLATE("Yottabit"), 1e24L},  {wxTRANSLATE("Yobibits"), 0x1p80L},
    {wxTRANSLATE("Yottabyte"), 8e24L}, {wxTRANSLATE("Yobibytes"), 0x1p83L},
};

// Pascals.
const Unit PRESSURE[] = {
    {wxTRANSLATE("Atmospheres"), 101325},  // standard atmosphere (10th CGPM, 1954)
    {wxTRANSLATE("Bars"), 1e5L},
    {wxTRANSLATE("Kilopascals"), 1000},
    // Conventional millimetre of mercury: 13.5951 g/cm^3 x 1 mm x g, 133.322387415 Pa.
    {wxTRANSLATE("Millimetres of mercury"), 13.5951L * STANDARD_GRAVITY},
    {wxTRANSLATE("Pascals"), 1},
    {wxTRANSLATE("Pounds per square inch"), POUND_FORCE / Square(INCH)},
};

// Radians.
const Unit ANGLE[] = {{wxTRANSLATE("Degrees"), PI / 180},
                      {wxTRANSLATE("Radians"), 1},
                      {wxTRANSLATE("Gradians"), PI / 200}};

struct Category {
    const char* name;
    const Unit* units;
    int count;
};

template <size_t N>
constexpr Category Make(const char* name, const Unit (&units)[N]) {
    return {name, units, static_cast<int>(N)};
}

const Category CATEGORIES[] = {
    Make(wxTRANSLATE("Volume"), VOLUME),      Make(wxTRANSLATE("Length"), LENGTH),
    Make(wxTRANSLATE("Mass & Weight"), MASS), Make(wxTRANSLATE("Temperature"), TEMPERATURE),
    Make(wxTRANSLATE("Energy"), ENERGY),      Make(wxTRANSLATE("Area"), AREA),
    Make(wxTRANSLATE("Speed"), SPEED),        Make(wxTRANSLATE("Time"), TIME),
    Make(wxTRANSLATE("Power"), POWER),        Make(wxTRANSLATE("Data"), DATA),
    Make(wxTRANSLATE("Pressure"), PRESSURE),  Make(wxTRANSLATE("Angle"), ANGLE),
};
static_assert(std::size(CATEGORIES) == UNIT_CATEGORY_COUNT, "one row per category");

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
