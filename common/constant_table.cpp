/*
 * Fills the Constants and Units menus with twenty physical constants and thirty-seven unit
 * factors, and finds a row by its menu id. Every label is wrapped in wxTRANSLATE, which only marks
 * it for translation and leaves it a plain string, so code that looks up by text compares against
 * these exact strings. Both lookups scan their table in order and return the first row with the
 * id, or null.
 */
#include "constant_table.h"

#include <wx/translation.h>

// Ids run from 1504 to 1523 in menu order. For the two computed kinds the double is the
// precomputed value: 4 * pi / 10000000 is 1.2566370614359173e-6, and 10000000 / (4 * 299792458^2 *
// pi) is about 8.854e-12.
const ConstantItem CONSTANTS[20] = {
    {1504, wxTRANSLATE("Speed of light[m / s]"), 299792458, ConstantKind::Value},
    {1505, wxTRANSLATE("g[m / s ^ 2]"), 9.80665, ConstantKind::Value},
    {1506, wxTRANSLATE("Gravitational[m ^ 3 / s^2.kg]"), 6.6742e-11, ConstantKind::Value},
    {1507, wxTRANSLATE("Avogadro[1 / mol]"), 6.0221415e23, ConstantKind::Value},
    {1508, wxTRANSLATE("Universal gas[J / mol.K]"), 8.314472, ConstantKind::Value},
    {1509, wxTRANSLATE("Molar volume of gas[m ^ 3 / mol]"), 0.022413996, ConstantKind::Value},
    {1510, wxTRANSLATE("Permitivity of vacuum[F / m]"), 8.85418781762039e-12,
     ConstantKind::Permittivity},
    {1511, wxTRANSLATE("Permeability of vacuum[H / m]"), 1.2566370614359173e-6,
     ConstantKind::Permeability},
    {1512, wxTRANSLATE("Faraday[C / mol]"), 96485.3383, ConstantKind::Value},
    {1513, wxTRANSLATE("Elementary charge[C]"), 1.60217653e-19, ConstantKind::Value},
    {1514, wxTRANSLATE("Atomic mass[kg]"), 1.66053886e-27, ConstantKind::Value},
    {1515, wxTRANSLATE("Electron mass[kg]"), 9.1093826e-31, ConstantKind::Value},
    {1516, wxTRANSLATE("Proton mass[kg]"), 1.67262171e-27, ConstantKind::Value},
    {1517, wxTRANSLATE("Neutron mass[kg]"), 1.67492728e-27, ConstantKind::Value},
    {1518, wxTRANSLATE("Rydberg[1 / m]"), 10973731.568525, ConstantKind::Value},
    {1519, wxTRANSLATE("Plank[J.s]"), 6.6260693e-34, ConstantKind::Value},
    {1520, wxTRANSLATE("Boltzmann[J / K]"), 1.3806505e-23, ConstantKind::Value},
    {1521, wxTRANSLATE("Stefan - Boltzmann[W / m^2.K ^ 4]"), 5.6704e-8, ConstantKind::Value},
    {1522, wxTRANSLATE("Bohr magneton[J / T]"), 9.27400949e-24, ConstantKind::Value},
    {1523, wxTRANSLATE("Nuclear magneton[J / T]"), 5.05078343e-27, ConstantKind::Value},
};

// Submenu order; each string must equal the group text of its units exactly, since units are
// placed by text match.
const char* const UNIT_GROUPS[9] = {
    wxTRANSLATE("Length"),   wxTRANSLATE("Area"),   wxTRANSLATE("Volume"),
    wxTRANSLATE("Mass"),     wxTRANSLATE("Energy"), wxTRANSLATE("Power"),
    wxTRANSLATE("Pressure"), wxTRANSLATE("Speed"),  wxTRANSLATE("Time")};

// Ids run from 1533 to 1569, rows grouped in UNIT_GROUPS order. Each factor converts one unit into
// the group's SI unit: an inch is 0.0254 m, a Torr is 101325 / 760, about 133.32 Pa, and km/h is
// 1000 / 3600 m/s.
const UnitItem UNITS[37] = {
    {1533, wxTRANSLATE("Length"), wxTRANSLATE("angstrom"), 1e-10},
    {1534, wxTRANSLATE("Length"), wxTRANSLATE("inch"), 0.0254},
    {1535, wxTRANSLATE("Length"), wxTRANSLATE("foot"), 0.3048},
    {1536, wxTRANSLATE("Length"), wxTRANSLATE("yard"), 0.9144},
    {1537, wxTRANSLATE("Length"), wxTRANSLATE("mile"), 1609.344},
    {1538, wxTRANSLATE("Length"), wxTRANSLATE("nautical mile"), 1852},
    {1539, wxTRANSLATE("Length"), wxTRANSLATE("astronomical unit"), 149597870000},
    {1540, wxTRANSLATE("Length"), wxTRANSLATE("light - year"), 9460730472580800},
    {1541, wxTRANSLATE("Length"), wxTRANSLATE("parsec"), 3.085678e16},
    {1542, wxTRANSLATE("Area"), wxTRANSLATE("inch squared"), 0.00064516},
    {1543, wxTRANSLATE("Area"), wxTRANSLATE("foot squared"), 0.09290304},
    {1544, wxTRANSLATE("Area"), wxTRANSLATE("yard squared"), 0.83612736},
    {1545, wxTRANSLATE("Area"), wxTRANSLATE("acre"), 4046.8564224},
    {1546, wxTRANSLATE("Area"), wxTRANSLATE("mile squared"), 2589988.110336},
    {1547, wxTRANSLATE("Volume"), wxTRANSLATE("fluid ounce(UK)"), 2.84130625e-5},
    {1548, wxTRANSLATE("Volume"), wxTRANSLATE("fluid ounce(US)"), 2.95735295625e-5},
    {1549, wxTRANSLATE("Volume"), wxTRANSLATE("pint(UK)"), 0.000568261},
    {1550, wxTRANSLATE("Volume"), wxTRANSLATE("gallon(UK)"), 0.00454609},
    {1551, wxTRANSLATE("Volume"), wxTRANSLATE("gallon(US)"), 0.003785411784},
    {1552, wxTRANSLATE("Volume"), wxTRANSLATE("barrel"), 0.158987294928},
    {1553, wxTRANSLATE("Mass"), wxTRANSLATE("ounce"), 0.028349523125},
    {1554, wxTRANSLATE("Mass"), wxTRANSLATE("pound"), 0.45359237},
    {1555, wxTRANSLATE("Energy"), wxTRANSLATE("erg"), 1e-7},
    {1556, wxTRANSLATE("Energy"), wxTRANSLATE("calorie"), 4.1868},
    {1557, wxTRANSLATE("Power"), wxTRANSLATE("horse"), 735.4988},
    {1558, wxTRANSLATE("Power"), wxTRANSLATE("horse power"), 745.69987136},
    {1559, wxTRANSLATE("Pressure"), wxTRANSLATE("atomosphere"), 101325},
    {1560, wxTRANSLATE("Pressure"), wxTRANSLATE("Torr(mm of Hg)"), 101325.0 / 760},
    {1561, wxTRANSLATE("Pressure"), wxTRANSLATE("mm of water"), 9.80665},
    {1562, wxTRANSLATE("Speed"), wxTRANSLATE("km / h"), 0.2777777777777778},
    {1563, wxTRANSLATE("Speed"), wxTRANSLATE("knot"), 0.51444444438562},
    {1564, wxTRANSLATE("Time"), wxTRANSLATE("sidereal day"), 86164.09962},
    {1565, wxTRANSLATE("Time"), wxTRANSLATE("calendar day"), 86400},
    {1566, wxTRANSLATE("Time"), wxTRANSLATE("sidereal month"), 2360591.5},
    {1567, wxTRANSLATE("Time"), wxTRANSLATE("synodic month"), 2551442.8},
    {1568, wxTRANSLATE("Time"), wxTRANSLATE("sidereal year"), 31558149.5},
    {1569, wxTRANSLATE("Time"), wxTRANSLATE("tropical year"), 31556925.7},
};

// Linear scan; null for an id outside the table.
const ConstantItem* FindConstant(int id) {
    for (const ConstantItem& item : CONSTANTS)
        if (item.id == id) return &item;
    return nullptr;
}

// Linear scan; null for an id outside the table.
const UnitItem* FindUnit(int id) {
    for (const UnitItem& item : UNITS)
        if (item.id == id) return &item;
    return nullptr;
}
