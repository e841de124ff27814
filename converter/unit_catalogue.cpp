#include "unit_catalogue.h"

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
    {"Millilitres", 1000000},
    {"Cubic Centimetres", 1000000},
    {"Litres", 1000},
    {"Cubic Metres", 1},
    {"Teaspoons(US)", 202884.1},
    {"Tablespoons(US)", 67628.04},
    {"Fluid Ounces(US)", 33814.02},
    {"Cups(US)", 4226.753},
    {"Pints(US)", 2113.376},
    {"Quarts(US)", 1056.688},
    {"Gallons(US)", 264.1721},
    {"Cubic Inches", 61023.74},
    {"Cubic Feet", 35.31467},
    {"Cubic Yards", 1.307951},
    {"Teaspoons(UK)", 168936.4},
    {"Tablespoons(UK)", 56312.13},
    {"Fluid Ounces(UK)", 35195.08},
    {"Pints(UK)", 1759.754},
    {"Quarts(UK)", 879.877},
    {"Gallons(UK)", 219.9692},
};

// Per nautical mile (1852 metres).
const Unit LENGTH[] = {
    {"Nano-Meters", 1852000000000},
    {"Microns", 1852000000},
    {"Milli-Meters", 1852000},
    {"Centi-Meters", 185200},
    {"Meters", 1852},
    {"Kilo-Meters", 1.852},
    {"Inches", 72913.39},
    {"Feet", 6076.115},
    {"Yards", 2025.372},
    {"Miles", 1.150779},
    {"Nautical Miles", 1},
};

// Per long ton (1016.0469088 kilograms).
const Unit MASS[] = {
    {"Carats", 5080235},       {"Mill-Grams", 1016046909}, {"Centi-Grams", 101604691},
    {"Deci-Grams", 10160469},  {"Grams", 1016047},         {"Deca-grams", 101604.7},
    {"Hecto-Grams", 10160.47}, {"Kilo-Grams", 1016.047},   {"Metric Tonnes", 1.016047},
    {"Ounces", 35840},         {"Pounds", 2240},           {"Stone", 160},
    {"Short Tons(US)", 1.12},  {"Long Tons(UK)", 1},
};

// Converted by formulas, not factors.
const Unit TEMPERATURE[] = {{"Celsius", 0}, {"Fahrenheit", 0}, {"Kelvin", 0}};

// Per food calorie (4184 joules).
const Unit ENERGY[] = {
    {"Electron Volts", 2.611448e22},     {"Joules", 4184},     {"Kilo-Joules", 4.184},
    {"Thermal Calories", 1000},          {"Food Calories", 1}, {"Foot-Pounds", 3085.96},
    {"British Thermal Units", 3.965666},
};

// Per square mile.
const Unit AREA[] = {
    {"Square Millimetres", 2589988110336},
    {"Square Centimetres", 25899881103},
    {"Square Metres", 2589988},
    {"Hectares", 258.9988},
    {"Square Kilometres", 2.589988},
    {"Square Inches", 4014489600},
    {"Square Feet", 27878400},
    {"Square Yards", 3097600},
    {"Acres", 640},
    {"Square Miles", 1},
};

// Per Mach 1, taken as 340.3 metres per second. Miles per hour and knots come from the exact
// 0.44704 and 1852/3600 metres per second, not from three- or four-digit approximations of them.
const Unit SPEED[] = {
    {"Centimetres per second", 34030},
    {"Metres per second", 340.3},
    {"Kilometres per hour", 1225.08},
    {"Feet per second", 1116.47},
    {"Miles per hour", 761.2294},
    {"Knots", 661.4903},
    {"Mach", 1},
};

// Per year of 365.25 days.
const Unit TIME[] = {
    {"Microseconds", 31557600000000},
    {"Milliseconds", 31557600000},
    {"Seconds", 31557600},
    {"Minutes", 525960},
    {"Hours", 8766},
    {"Days", 365.25},
    {"Weeks", 52.17857},
    {"Years", 1},
};

// Per kilowatt.
const Unit POWER[] = {
    {"Watts", 1000},
    {"Kilowatts", 1},
    {"Horsepower(US)", 1.341022},
    {"Foot-pounds/minute", 44253.73},
    {"BTUs/minute", 56.86902},
};

// Size in bits. Only 1e24 and 8e24 are not exact doubles; the literals give the nearest ones.
const Unit DATA[] = {
    {"Bits", 1},         {"Bytes", 8},          {"Kilobits", 1e3},  {"Kibibits", 0x1p10},
    {"Kilobytes", 8e3},  {"Kibibytes", 0x1p13}, {"Megabits", 1e6},  {"Mebibits", 0x1p20},
    {"Megabytes", 8e6},  {"Mebibytes", 0x1p23}, {"Gigabits", 1e9},  {"Gibibits", 0x1p30},
    {"Gigabytes", 8e9},  {"Gibibytes", 0x1p33}, {"Terabits", 1e12}, {"Tebibits", 0x1p40},
    {"Terabytes", 8e12}, {"Tebibytes", 0x1p43}, {"Petabits", 1e15}, {"Pebibits", 0x1p50},
    {"Petabytes", 8e15}, {"Pebibytes", 0x1p53}, {"Exabits", 1e18},  {"Exbibits", 0x1p60},
    {"Exabytes", 8e18},  {"Exbibytes", 0x1p63}, {"Zetabits", 1e21}, {"Zebibits", 0x1p70},
    {"Zetabytes", 8e21}, {"Zebibytes", 0x1p73}, {"Yottabit", 1e24}, {"Yobibits", 0x1p80},
    {"Yottabyte", 8e24}, {"Yobibytes", 0x1p83},
};

// Per atmosphere (101325 pascals). Millimetres of mercury from the conventional 133.322387415
// pascals, not the rounded 133.3.
const Unit PRESSURE[] = {
    {"Atmospheres", 1},       {"Bars", 1.01325},
    {"Kilopascals", 101.325}, {"Millimetres of mercury", 759.9999},
    {"Pascals", 101325},      {"Pounds per square inch", 14.69595},
};

// Per half turn.
const Unit ANGLE[] = {{"Degrees", 180}, {"Radians", 3.141592653589793}, {"Gradians", 200}};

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
