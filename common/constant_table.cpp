#include "constant_table.h"

const ConstantItem CONSTANTS[20] = {
    {1504, "Speed of light[m / s]", 299792458, ConstantKind::Value},
    {1505, "g[m / s ^ 2]", 9.80665, ConstantKind::Value},
    {1506, "Gravitational[m ^ 3 / s^2.kg]", 6.6742e-11, ConstantKind::Value},
    {1507, "Avogadro[1 / mol]", 6.0221415e23, ConstantKind::Value},
    {1508, "Universal gas[J / mol.K]", 8.314472, ConstantKind::Value},
    {1509, "Molar volume of gas[m ^ 3 / mol]", 0.022413996, ConstantKind::Value},
    {1510, "Permitivity of vacuum[F / m]", 8.85418781762039e-12, ConstantKind::Permittivity},
    {1511, "Permeability of vacuum[H / m]", 1.2566370614359173e-6, ConstantKind::Permeability},
    {1512, "Faraday[C / mol]", 96485.3383, ConstantKind::Value},
    {1513, "Elementary charge[C]", 1.60217653e-19, ConstantKind::Value},
    {1514, "Atomic mass[kg]", 1.66053886e-27, ConstantKind::Value},
    {1515, "Electron mass[kg]", 9.1093826e-31, ConstantKind::Value},
    {1516, "Proton mass[kg]", 1.67262171e-27, ConstantKind::Value},
    {1517, "Neutron mass[kg]", 1.67492728e-27, ConstantKind::Value},
    {1518, "Rydberg[1 / m]", 10973731.568525, ConstantKind::Value},
    {1519, "Plank[J.s]", 6.6260693e-34, ConstantKind::Value},
    {1520, "Boltzmann[J / K]", 1.3806505e-23, ConstantKind::Value},
    {1521, "Stefan - Boltzmann[W / m^2.K ^ 4]", 5.6704e-8, ConstantKind::Value},
    {1522, "Bohr magneton[J / T]", 9.27400949e-24, ConstantKind::Value},
    {1523, "Nuclear magneton[J / T]", 5.05078343e-27, ConstantKind::Value},
};

const char* const UNIT_GROUPS[9] = {"Length", "Area",     "Volume", "Mass", "Energy",
                                    "Power",  "Pressure", "Speed",  "Time"};

const UnitItem UNITS[37] = {
    {1533, "Length", "angstrom", 1e-10},
    {1534, "Length", "inch", 0.0254},
    {1535, "Length", "foot", 0.3048},
    {1536, "Length", "yard", 0.9144},
    {1537, "Length", "mile", 1609.344},
    {1538, "Length", "nautical mile", 1852},
    {1539, "Length", "astronomical unit", 149597870000},
    {1540, "Length", "light - year", 9460730472580800},
    {1541, "Length", "parsec", 3.085678e16},
    {1542, "Area", "inch squared", 0.00064516},
    {1543, "Area", "foot squared", 0.09290304},
    {1544, "Area", "yard squared", 0.83612736},
    {1545, "Area", "acre", 4046.8564224},
    {1546, "Area", "mile squared", 2589988.110336},
    {1547, "Volume", "fluid ounce(UK)", 2.84130625e-5},
    {1548, "Volume", "fluid ounce(US)", 2.95735295625e-5},
    {1549, "Volume", "pint(UK)", 0.000568261},
    {1550, "Volume", "gallon(UK)", 0.00454609},
    {1551, "Volume", "gallon(US)", 0.003785411784},
    {1552, "Volume", "barrel", 0.158987294928},
    {1553, "Mass", "ounce", 0.028349523125},
    {1554, "Mass", "pound", 0.45359237},
    {1555, "Energy", "erg", 1e-7},
    {1556, "Energy", "calorie", 4.1868},
    {1557, "Power", "horse", 735.4988},
    {1558, "Power", "horse power", 745.69987136},
    {1559, "Pressure", "atomosphere", 101325},
    {1560, "Pressure", "Torr(mm of Hg)", 101325.0 / 760},
    {1561, "Pressure", "mm of water", 9.80665},
    {1562, "Speed", "km / h", 0.2777777777777778},
    {1563, "Speed", "knot", 0.51444444438562},
    {1564, "Time", "sidereal day", 86164.09962},
    {1565, "Time", "calendar day", 86400},
    {1566, "Time", "sidereal month", 2360591.5},
    {1567, "Time", "synodic month", 2551442.8},
    {1568, "Time", "sidereal year", 31558149.5},
    {1569, "Time", "tropical year", 31556925.7},
};

const ConstantItem* FindConstant(int id) {
    for (const ConstantItem& item : CONSTANTS)
        if (item.id == id) return &item;
    return nullptr;
}

const UnitItem* FindUnit(int id) {
    for (const UnitItem& item : UNITS)
        if (item.id == id) return &item;
    return nullptr;
}
