#include "constant_table.h"

#include <wx/translation.h>

#include "table_check.h"

// The SI of 2019 fixes c, h, e, k and N_A exactly; G, the masses, R_inf, the magnetons and, since
// then, the magnetic and electric constants are measured: CODATA 2022 recommended values.
constexpr ConstantItem CONSTANTS[] = {
    {1504, wxTRANSLATE("Speed of light[m / s]"), 299792458, "299792458", ConstantKind::Exact},
    // Standard acceleration of gravity, 3rd CGPM (1901).
    {1505, wxTRANSLATE("g[m / s ^ 2]"), 9.80665, "9.80665", ConstantKind::Exact},
    {1506, wxTRANSLATE("Gravitational[m ^ 3 / s^2.kg]"), 6.67430e-11, "6.67430e-11",
     ConstantKind::Measured},
    {1507, wxTRANSLATE("Avogadro[1 / mol]"), 6.02214076e23, "6.02214076e23", ConstantKind::Exact},
    // R = N_A k, exactly 8.31446261815324.
    {1508, wxTRANSLATE("Universal gas[J / mol.K]"), 8.31446261815324, "6.02214076e23*1.380649e-23",
     ConstantKind::Derived},
    // Molar volume of an ideal gas at 273.15 K and 101.325 kPa: R T / p.
    {1509, wxTRANSLATE("Molar volume of gas[m ^ 3 / mol]"), 0.022413969545014137,
     "6.02214076e23*1.380649e-23*273.15/101325", ConstantKind::Derived},
    {1510, wxTRANSLATE("Permitivity of vacuum[F / m]"), 8.8541878188e-12, "8.8541878188e-12",
     ConstantKind::Measured},
    {1511, wxTRANSLATE("Permeability of vacuum[H / m]"), 1.25663706127e-6, "1.25663706127e-6",
     ConstantKind::Measured},
    // F = N_A e, exactly 96485.3321233100184.
    {1512, wxTRANSLATE("Faraday[C / mol]"), 96485.33212331001, "6.02214076e23*1.602176634e-19",
     ConstantKind::Derived},
    {1513, wxTRANSLATE("Elementary charge[C]"), 1.602176634e-19, "1.602176634e-19",
     ConstantKind::Exact},
    // The atomic mass constant m_u, a twelfth of the mass of a carbon-12 atom.
    {1514, wxTRANSLATE("Atomic mass[kg]"), 1.66053906892e-27, "1.66053906892e-27",
     ConstantKind::Measured},
    {1515, wxTRANSLATE("Electron mass[kg]"), 9.1093837139e-31, "9.1093837139e-31",
     ConstantKind::Measured},
    {1516, wxTRANSLATE("Proton mass[kg]"), 1.67262192595e-27, "1.67262192595e-27",
     ConstantKind::Measured},
    {1517, wxTRANSLATE("Neutron mass[kg]"), 1.67492750056e-27, "1.67492750056e-27",
     ConstantKind::Measured},
    {1518, wxTRANSLATE("Rydberg[1 / m]"), 10973731.568157, "10973731.568157",
     ConstantKind::Measured},
    {1519, wxTRANSLATE("Plank[J.s]"), 6.62607015e-34, "6.62607015e-34", ConstantKind::Exact},
    {1520, wxTRANSLATE("Boltzmann[J / K]"), 1.380649e-23, "1.380649e-23", ConstantKind::Exact},
    // sigma = 2 pi^5 k^4 / (15 h^3 c^2).
    {1521, wxTRANSLATE("Stefan - Boltzmann[W / m^2.K ^ 4]"), 5.6703744191844294e-8,
     "2*pi^5*1.380649e-23^4/15/6.62607015e-34^3/299792458^2", ConstantKind::Derived},
    {1522, wxTRANSLATE("Bohr magneton[J / T]"), 9.2740100657e-24, "9.2740100657e-24",
     ConstantKind::Measured},
    {1523, wxTRANSLATE("Nuclear magneton[J / T]"), 5.0507837393e-27, "5.0507837393e-27",
     ConstantKind::Measured},
};
static_assert(EveryRow(CONSTANTS, [](const ConstantItem& r) { return r.text != nullptr; }),
              "a row of CONSTANTS is missing");

constexpr const char* UNIT_GROUPS[] = {
    wxTRANSLATE("Length"),   wxTRANSLATE("Area"),   wxTRANSLATE("Volume"),
    wxTRANSLATE("Mass"),     wxTRANSLATE("Energy"), wxTRANSLATE("Power"),
    wxTRANSLATE("Pressure"), wxTRANSLATE("Speed"),  wxTRANSLATE("Time")};
static_assert(EveryRow(UNIT_GROUPS, [](const char* r) { return r != nullptr; }),
              "a row of UNIT_GROUPS is missing");

// Customary units from the international yard and pound (1959) as NIST SP 811 gives them, the
// astronomical lengths as the IAU defines them, and the times of the Earth's and the Moon's
// motions, which no definition fixes, as their mean values at the epoch J2000.0.
constexpr UnitItem UNITS[] = {
    {1533, wxTRANSLATE("Length"), wxTRANSLATE("angstrom"), 1e-10, "1e-10"},
    {1534, wxTRANSLATE("Length"), wxTRANSLATE("inch"), 0.0254, "0.0254"},
    {1535, wxTRANSLATE("Length"), wxTRANSLATE("foot"), 0.3048, "0.3048"},
    {1536, wxTRANSLATE("Length"), wxTRANSLATE("yard"), 0.9144, "0.9144"},
    {1537, wxTRANSLATE("Length"), wxTRANSLATE("mile"), 1609.344, "1609.344"},  // 5280 feet
    {1538, wxTRANSLATE("Length"), wxTRANSLATE("nautical mile"), 1852, "1852"},
    {1539, wxTRANSLATE("Length"), wxTRANSLATE("astronomical unit"), 149597870700,
     "149597870700"},  // IAU 2012
    // A Julian year (365.25 days) at the speed of light (IAU).
    {1540, wxTRANSLATE("Length"), wxTRANSLATE("light - year"), 9460730472580800,
     "9460730472580800"},
    // The distance at which one astronomical unit spans one arcsecond (IAU 2015).
    {1541, wxTRANSLATE("Length"), wxTRANSLATE("parsec"), 3.085677581491367e16,
     "149597870700*648000/pi"},
    {1542, wxTRANSLATE("Area"), wxTRANSLATE("inch squared"), 0.00064516, "0.00064516"},
    {1543, wxTRANSLATE("Area"), wxTRANSLATE("foot squared"), 0.09290304, "0.09290304"},
    {1544, wxTRANSLATE("Area"), wxTRANSLATE("yard squared"), 0.83612736, "0.83612736"},
    {1545, wxTRANSLATE("Area"), wxTRANSLATE("acre"), 4046.8564224,
     "4046.8564224"},  // 43560 square feet
    {1546, wxTRANSLATE("Area"), wxTRANSLATE("mile squared"), 2589988.110336, "2589988.110336"},
    // Imperial measures: the gallon is 4.54609 litres (UK Weights and Measures Act 1985), its
    // pint an eighth and its fluid ounce a hundred-and-sixtieth of it.
    {1547, wxTRANSLATE("Volume"), wxTRANSLATE("fluid ounce(UK)"), 2.84130625e-5, "2.84130625e-5"},
    // US measures: the gallon is 231 cubic inches, its fluid ounce a hundred-and-twenty-eighth.
    {1548, wxTRANSLATE("Volume"), wxTRANSLATE("fluid ounce(US)"), 2.95735295625e-5,
     "2.95735295625e-5"},
    {1549, wxTRANSLATE("Volume"), wxTRANSLATE("pint(UK)"), 0.00056826125, "0.00056826125"},
    {1550, wxTRANSLATE("Volume"), wxTRANSLATE("gallon(UK)"), 0.00454609, "0.00454609"},
    {1551, wxTRANSLATE("Volume"), wxTRANSLATE("gallon(US)"), 0.003785411784, "0.003785411784"},
    {1552, wxTRANSLATE("Volume"), wxTRANSLATE("barrel"), 0.158987294928,
     "0.158987294928"},  // petroleum, 42 US gallons
    {1553, wxTRANSLATE("Mass"), wxTRANSLATE("ounce"), 0.028349523125,
     "0.028349523125"},  // avoirdupois, 1/16 pound
    {1554, wxTRANSLATE("Mass"), wxTRANSLATE("pound"), 0.45359237, "0.45359237"},
    {1555, wxTRANSLATE("Energy"), wxTRANSLATE("erg"), 1e-7, "1e-7"},
    {1556, wxTRANSLATE("Energy"), wxTRANSLATE("calorie"), 4.1868,
     "4.1868"},  // International Table calorie
    // Metric horsepower, 75 kilogram-force metres per second.
    {1557, wxTRANSLATE("Power"), wxTRANSLATE("horse"), 735.49875, "735.49875"},
    // Mechanical horsepower, 550 foot-pounds-force per second.
    {1558, wxTRANSLATE("Power"), wxTRANSLATE("horse power"), 745.69987158227022,
     "745.69987158227022"},
    {1559, wxTRANSLATE("Pressure"), wxTRANSLATE("atomosphere"), 101325,
     "101325"},  // standard atmosphere
    {1560, wxTRANSLATE("Pressure"), wxTRANSLATE("Torr(mm of Hg)"), 133.32236842105263,
     "101325/760"},
    // Conventional millimetre of water: 1 g/cm^3 x 1 mm x g.
    {1561, wxTRANSLATE("Pressure"), wxTRANSLATE("mm of water"), 9.80665, "9.80665"},
    {1562, wxTRANSLATE("Speed"), wxTRANSLATE("km / h"), 0.2777777777777778, "1000/3600"},
    {1563, wxTRANSLATE("Speed"), wxTRANSLATE("knot"), 0.5144444444444445,
     "1852/3600"},  // a nautical mile per hour
    // The mean sidereal day: 1.002737909350795 of them make a mean solar day (IAU 1982).
    {1564, wxTRANSLATE("Time"), wxTRANSLATE("sidereal day"), 86164.09053083288,
     "86400/1.002737909350795"},
    {1565, wxTRANSLATE("Time"), wxTRANSLATE("calendar day"), 86400, "86400"},
    // The mean lunar months of Chapront-Touze and Chapront (1988), in days.
    {1566, wxTRANSLATE("Time"), wxTRANSLATE("sidereal month"), 2360591.5576608,
     "27.321661547*86400"},
    {1567, wxTRANSLATE("Time"), wxTRANSLATE("synodic month"), 2551442.8768992,
     "29.530588853*86400"},
    // The sidereal year, and the mean tropical year of Laskar (1986), in days.
    {1568, wxTRANSLATE("Time"), wxTRANSLATE("sidereal year"), 31558149.7635456,
     "365.256363004*86400"},
    {1569, wxTRANSLATE("Time"), wxTRANSLATE("tropical year"), 31556925.18747072,
     "365.2421896698*86400"},
};
static_assert(EveryRow(UNITS, [](const UnitItem& r) { return r.text != nullptr; }),
              "a row of UNITS is missing");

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
