// The converter's categories and units: names as the lists show them, factors, and the
// conversion rule between two units of one category.
#pragma once

#include <wx/string.h>

#include <vector>

// What the window loads into its unit lists when a category is chosen.
struct UnitList {
    wxString categoryName;
    std::vector<wxString> unitNames;
    int categoryIndex = 0;
};

constexpr int UNIT_CATEGORY_COUNT = 12;
constexpr int TEMPERATURE_CATEGORY = 3;
constexpr int DATA_CATEGORY = 9;

// Name of a category, 0 to 11.
wxString CategoryName(int category);
// How many units a category holds; 0 for an index outside 0 to 11.
int UnitCount(int category);

// Fills `list` with the category's name, index and unit names in unit-index order.
void LoadUnits(UnitList& list, int category);

// `value`, given in unit `fromUnit` of `category`, expressed in unit `toUnit`, computed in
// long double and rounded once to a double (infinity beyond the doubles' range), so a defined
// unit converts to the digits of its definition: 1 inch is 2.54 centimetres. The indices must be
// valid.
double ConvertUnitValue(int category, double value, int fromUnit, int toUnit);

// Units 0 Celsius, 1 Fahrenheit, 2 Kelvin; each formula is evaluated left to right.
double ConvertTemperature(double value, int fromUnit, int toUnit);
