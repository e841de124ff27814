#include "unit_catalogue.h"

#include <wx/translation.h>

#include <cstddef>

namespace {

struct Unit {
    const char* name;
    // For most categories: how many of the unit make one of the category's base quantity. For
    // Data: the unit's size in bits.
    double factor;
};

// Factors are written as the shortest decimals that read back as the intended double; none is
// derived at run time, so every result is reproducible to the last bit.
// Per cubic metre.
const Unit VOLUME[] = {
    {wxTRANSLATE("Millilitres"), 1000000},
    {wxTRANSLATE("Cubic Centimetres"), 1000000},
    {wxTRANSLATE("Litres"), 1000},
    {wxTRANSLATE("Cubic Metres"), 1},
    {wxTRANSLATE("Teaspoons(US)"), 202884.1},
    {wxTRANSLATE("Tablespoons(US)"), 67628.04},
    {wxTRANSLATE("Fluid Ounces(US)"), 33814.02},
    {wxTRANSLATE("Cups(US)"), 4226.753},
    {wxTRANSLATE("Pints(US)"), 2113.376},
    {wxTRANSLATE("Quarts(US)"), 1056.688},
    {wxTRANSLATE("Gallons(US)"), 264.1721},
    {wxTRANSLATE("Cubic Inches"), 61023.74},
    {wxTRANSLATE("Cubic Feet"), 35.31467},
    {wxTRANSLATE("Cubic Yards"), 1.307951},
    {wxTRANSLATE("Teaspoons(UK)"), 168936.4},
    {wxTRANSLATE("Tablespoons(UK)"), 56312.13},
    {wxTRANSLATE("Fluid Ounces(UK)"), 35195.08},
    {wxTRANSLATE("Pints(UK)"), 1759.754},
    {wxTRANSLATE("Quarts(UK)"), 879.877},
    {wxTRANSLATE("Gallons(UK)"), 219.9692},
};

// Per nautical mile (1852 metres).
const Unit LENGTH[] = {
    {wxTRANSLATE("Nano-Meters"), 1852000000000},
    {wxTRANSLATE("Microns"), 1852000000},
    {wxTRANSLATE("Milli-Meters"), 1852000},
    {wxTRANSLATE("Centi-Meters"), 185200},
    {wxTRANSLATE("Meters"), 1852},
    {wxTRANSLATE("Kilo-Meters"), 1.852},
    {wxTRANSLATE("Inches"), 72913.39},
    {wxTRANSLATE("Feet"), 6076.115},
    {wxTRANSLATE("Yards"), 2025.372},
    {wxTRANSLATE("Miles"), 1.150779},
    {wxTRANSLATE("Nautical Miles"), 1},
};

// Per long ton (1016.0469088 kilograms).
const Unit MASS[] = {
    {wxTRANSLATE("Carats"), 5080235},
    {wxTRANSLATE("Mill-Grams"), 1016046909},
    {wxTRANSLATE("Centi-Grams"), 101604691},
    {wxTRANSLATE("Deci-Grams"), 10160469},
    {wxTRANSLATE("Grams"), 1016047},
    {wxTRANSLATE("Deca-grams"), 101604.7},
    {wxTRANSLATE("Hecto-Grams"), 10160.47},
    {wxTRANSLATE("Kilo-Grams"), 1016.047},
    {wxTRANSLATE("Metric Tonnes"), 1.016047},
    {wxTRANSLATE("Ounces"), 35840},
    {wxTRANSLATE("Pounds"), 2240},
    {wxTRANSLATE("Stone"), 160},
    {wxTRANSLATE("Short Tons(US)"), 1.12},
    {wxTRANSLATE("Long Tons(UK)"), 1},
};

// Converted by formulas, not factors.
const Unit TEMPERATURE[] = {
    {wxTRANSLATE("Celsius"), 0}, {wxTRANSLATE("Fahrenheit"), 0}, {wxTRANSLATE("Kelvin"), 0}};

// Per food calorie (4184 joules).
const Unit ENERGY[] = {
    {wxTRANSLATE("Electron Volts"), 2.611448e22},
    {wxTRANSLATE("Joules"), 4184},
    {wxTRANSLATE("Kilo-Joules"), 4.184},
    {wxTRANSLATE("Thermal Calories"), 1000},
    {wxTRANSLATE("Food Calories"), 1},
    {wxTRANSLATE("Foot-Pounds"), 3085.96},
    {wxTRANSLATE("British Thermal Units"), 3.965666},
};

// Per square mile.
const Unit AREA[] = {
    {wxTRANSLATE("Square Millimetres"), 2589988110336},
    {wxTRANSLATE("Square Centimetres"), 25899881103},
    {wxTRANSLATE("Square Metres"), 2589988},
    {wxTRANSLATE("Hectares"), 258.9988},
    {wxTRANSLATE("Square Kilometres"), 2.589988},
    {wxTRANSLATE("Square Inches"), 4014489600},
    {wxTRANSLATE("Square Feet"), 27878400},
    {wxTRANSLATE("Square Yards"), 3097600},
    {wxTRANSLATE("Acres"), 640},
    {wxTRANSLATE("Square Miles"), 1},
};

// Per Mach 1, taken as 340.3 metres per second. Miles per hour and knots come from the exact
// 0.44704 and 1852/3600 metres per second, not from three- or four-digit approximations of them.
const Unit SPEED[] = {
    {wxTRANSLATE("Centimetres per second"), 34030},
    {wxTRANSLATE("Metres per second"), 340.3},
    {wxTRANSLATE("Kilometres per hour"), 1225.08},
    {wxTRANSLATE("Feet per second"), 1116.47},
    {wxTRANSLATE("Miles per hour"), 761.2294},
    {wxTRANSLATE("Knots"), 661.4903},
    {wxTRANSLATE("Mach"), 1},
};

// Per year of 365.25 days.
const Unit TIME[] = {
    {wxTRANSLATE("Microseconds"), 31557600000000},
    {wxTRANSLATE("Milliseconds"), 31557600000},
    {wxTRANSLATE("Seconds"), 31557600},
    {wxTRANSLATE("Minutes"), 525960},
    {wxTRANSLATE("Hours"), 8766},
    {wxTRANSLATE("Days"), 365.25},
    {wxTRANSLATE("Weeks"), 52.17857},
    {wxTRANSLATE("Years"), 1},
};

// Per kilowatt.
const Unit POWER[] = {
    {wxTRANSLATE("Watts"), 1000},
    {wxTRANSLATE("Kilowatts"), 1},
    {wxTRANSLATE("Horsepower(US)"), 1.341022},
    {wxTRANSLATE("Foot-pounds/minute"), 44253.73},
    {wxTRANSLATE("BTUs/minute"), 56.86902},
};

// Size in bits. Only 1e24 and 8e24 are not exact doubles; the literals give the nearest ones.
const Unit DATA[] = {
    {wxTRANSLATE("Bits"), 1},         {wxTRANSLATE("Bytes"), 8},
    {wxTRANSLATE("Kilobits"), 1e3},   {wxTRANSLATE("Kibibits"), 0x1p10},
    {wxTRANSLATE("Kilobytes"), 8e3},  {wxTRANSLATE("Kibibytes"), 0x1p13},
    {wxTRANSLATE("Megabits"), 1e6},   {wxTRANSLATE("Mebibits"), 0x1p20},
    {wxTRANSLATE("Megabytes"), 8e6},  {wxTRANSLATE("Mebibytes"), 0x1p23},
    {wxTRANSLATE("Gigabits"), 1e9},   {wxTRANSLATE("Gibibits"), 0x1p30},
    {wxTRANSLATE("Gigabytes"), 8e9},  {wxTRANSLATE("Gibibytes"), 0x1p33},
    {wxTRANSLATE("Terabits"), 1e12},  {wxTRANSLATE("Tebibits"), 0x1p40},
    {wxTRANSLATE("Terabytes"), 8e12}, {wxTRANSLATE("Tebibytes"), 0x1p43},
    {wxTRANSLATE("Petabits"), 1e15},  {wxTRANSLATE("Pebibits"), 0x1p50},
    {wxTRANSLATE("Petabytes"), 8e15}, {wxTRANSLATE("Pebibytes"), 0x1p53},
    {wxTRANSLATE("Exabits"), 1e18},   {wxTRANSLATE("Exbibits"), 0x1p60},
    {wxTRANSLATE("Exabytes"), 8e18},  {wxTRANSLATE("Exbibytes"), 0x1p63},
    {wxTRANSLATE("Zetabits"), 1e21},  {wxTRANSLATE("Zebibits"), 0x1p70},
    {wxTRANSLATE("Zetabytes"), 8e21}, {wxTRANSLATE("Zebibytes"), 0x1p73},
    {wxTRANSLATE("Yottabit"), 1e24},  {wxTRANSLATE("Yobibits"), 0x1p80},
    {wxTRANSLATE("Yottabyte"), 8e24}, {wxTRANSLATE("Yobibytes"), 0x1p83},
};

// Per atmosphere (101325 pascals). Millimetres of mercury from the conventional 133.322387415
// pascals, not the rounded 133.3.
const Unit PRESSURE[] = {
    {wxTRANSLATE("Atmospheres"), 1},       {wxTRANSLATE("Bars"), 1.01325},
    {wxTRANSLATE("Kilopascals"), 101.325}, {wxTRANSLATE("Millimetres of mercury"), 759.9999},
    {wxTRANSLATE("Pascals"), 101325},      {wxTRANSLATE("Pounds per square inch"), 14.69595},
};

// Per half turn.
const Unit ANGLE[] = {{wxTRANSLATE("Degrees"), 180},
                      {wxTRANSLATE("Radians"), 3.141592653589793},
                      {wxTRANSLATE("Gradians"), 200}};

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
    Make(wxTRANSLATE("Volume"), VOLUME),      Make(wxTRANSLATE("Length"), LENGTH),
    Make(wxTRANSLATE("Mass & Weight"), MASS), Make(wxTRANSLATE("Temperature"), TEMPERATURE),
    Make(wxTRANSLATE("Energy"), ENERGY),      Make(wxTRANSLATE("Area"), AREA),
    Make(wxTRANSLATE("Speed"), SPEED),        Make(wxTRANSLATE("Time"), TIME),
    Make(wxTRANSLATE("Power"), POWER),        Make(wxTRANSLATE("Data"), DATA),
    Make(wxTRANSLATE("Pressure"), PRESSURE),  Make(wxTRANSLATE("Angle"), ANGLE),
};

enum Temperature { CELSIUS = 0, FAHRENHEIT = 1, KELVIN = 2 };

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
    if (category == DATA_CATEGORY) return value / units[toUnit].factor * units[fromUnit].factor;
    return value / units[fromUnit].factor * units[toUnit].factor;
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
