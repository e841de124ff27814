// The constants and unit factors of the menus in the arbitrary-precision window, against CODATA's
// published decimals and the units' definitions written out here; MPFR is the independent oracle
// of the values that are computed (Stefan-Boltzmann, the molar volume, the parsec ...).
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <functional>
#include <string>

#include "ap_keys.h"
#include "ap_model.h"
#include "constant_table.h"
#include "model_steps.h"

namespace {

// A real number at 1024 bits, far beyond the 100 digits checked.
class Big {
  public:
    Big() { mpfr_init2(v_, 1024); }
    explicit Big(const char* decimal) : Big() { mpfr_set_str(v_, decimal, 10, MPFR_RNDN); }
    Big(const Big& other) : Big() { mpfr_set(v_, other.v_, MPFR_RNDN); }
    Big& operator=(const Big& other) {
        mpfr_set(v_, other.v_, MPFR_RNDN);
        return *this;
    }
    ~Big() { mpfr_clear(v_); }
    static Big Pi() {
        Big r;
        mpfr_const_pi(r.v_, MPFR_RNDN);
        return r;
    }
    friend Big operator*(const Big& a, const Big& b) {
        Big r;
        mpfr_mul(r.v_, a.v_, b.v_, MPFR_RNDN);
        return r;
    }
    friend Big operator/(const Big& a, const Big& b) {
        Big r;
        mpfr_div(r.v_, a.v_, b.v_, MPFR_RNDN);
        return r;
    }
    Big Power(long n) const {
        Big r;
        mpfr_pow_si(r.v_, v_, n, MPFR_RNDN);
        return r;
    }
    double Nearest() const { return mpfr_get_d(v_, MPFR_RNDN); }
    // |this / exact - 1|
    double RelativeErrorTo(const Big& exact) const {
        Big r = *this / exact;
        mpfr_sub_ui(r.v_, r.v_, 1, MPFR_RNDN);
        return std::abs(mpfr_get_d(r.v_, MPFR_RNDN));
    }

  private:
    mpfr_t v_;
};

Big D(const char* decimal) { return Big(decimal); }

// One menu item: its value from CODATA or from the definitions, and, where that value is a short
// decimal, the text the window shows for it at 100 digits.
struct MenuValue {
    int id;
    std::function<Big()> exact;
    const char* shown;  // nullptr: checked against `exact` to the 100 digits shown
};

void PrintTo(const MenuValue& c, std::ostream* os) { *os << c.id; }

const Big C("299792458");
const Big H("6.62607015e-34");
const Big K("1.380649e-23");
const Big NA("6.02214076e23");
const Big E("1.602176634e-19");

// CODATA 2022: the defining constants of the SI exactly, the measured ones as published.
const MenuValue CONSTANT_VALUES[] = {
    {1504, [] { return C; }, "299792458"},
    {1505, [] { return D("9.80665"); }, "9.80665"},
    {1506, [] { return D("6.67430e-11"); }, "0.66743e-10"},
    {1507, [] { return NA; }, "0.602214076e24"},
    {1508, [] { return NA * K; }, "8.31446261815324"},
    {1509, [] { return NA * K * D("273.15") / D("101325"); }, nullptr},
    {1510, [] { return D("8.8541878188e-12"); }, "0.88541878188e-11"},
    {1511, [] { return D("1.25663706127e-6"); }, "0.125663706127e-5"},
    {1512, [] { return NA * E; }, "96485.3321233100184"},
    {1513, [] { return E; }, "0.1602176634e-18"},
    {1514, [] { return D("1.66053906892e-27"); }, "0.166053906892e-26"},
    {1515, [] { return D("9.1093837139e-31"); }, "0.91093837139e-30"},
    {1516, [] { return D("1.67262192595e-27"); }, "0.167262192595e-26"},
    {1517, [] { return D("1.67492750056e-27"); }, "0.167492750056e-26"},
    {1518, [] { return D("10973731.568157"); }, "10973731.568157"},
    {1519, [] { return H; }, "0.662607015e-33"},
    {1520, [] { return K; }, "0.1380649e-22"},
    {1521, [] { return D("2") * Big::Pi().Power(5) * K.Power(4) / (D("15") * H.Power(3) * C * C); },
     nullptr},
    {1522, [] { return D("9.2740100657e-24"); }, "0.92740100657e-23"},
    {1523, [] { return D("5.0507837393e-27"); }, "0.50507837393e-26"},
};

const Big INCH("0.0254");
const Big FOOT = D("12") * INCH;
const Big YARD = D("3") * FOOT;
const Big MILE = D("5280") * FOOT;
const Big POUND("0.45359237");
const Big G("9.80665");
const Big US_GALLON = D("231") * INCH.Power(3);
const Big UK_GALLON("4.54609e-3");
const Big DAY("86400");
const Big AU("149597870700");

// Each unit in the SI unit of its submenu.
const MenuValue UNIT_VALUES[] = {
    {1533, [] { return D("1e-10"); }, "0.1e-9"},
    {1534, [] { return INCH; }, "0.0254"},
    {1535, [] { return FOOT; }, "0.3048"},
    {1536, [] { return YARD; }, "0.9144"},
    {1537, [] { return MILE; }, "1609.344"},
    {1538, [] { return D("1852"); }, "1852"},
    {1539, [] { return AU; }, "149597870700"},
    {1540, [] { return D("365.25") * DAY * C; }, "9460730472580800"},
    {1541, [] { return AU * D("648000") / Big::Pi(); }, nullptr},
    {1542, [] { return INCH * INCH; }, "0.00064516"},
    {1543, [] { return FOOT * FOOT; }, "0.09290304"},
    {1544, [] { return YARD * YARD; }, "0.83612736"},
    {1545, [] { return D("43560") * FOOT * FOOT; }, "4046.8564224"},
    {1546, [] { return MILE * MILE; }, "2589988.110336"},
    {1547, [] { return UK_GALLON / D("160"); }, "0.284130625e-4"},
    {1548, [] { return US_GALLON / D("128"); }, "0.295735295625e-4"},
    {1549, [] { return UK_GALLON / D("8"); }, "0.00056826125"},
    {1550, [] { return UK_GALLON; }, "0.00454609"},
    {1551, [] { return US_GALLON; }, "0.003785411784"},
    {1552, [] { return D("42") * US_GALLON; }, "0.158987294928"},
    {1553, [] { return POUND / D("16"); }, "0.028349523125"},
    {1554, [] { return POUND; }, "0.45359237"},
    {1555, [] { return D("1e-7"); }, "0.1e-6"},
    {1556, [] { return D("4.1868"); }, "4.1868"},
    {1557, [] { return D("75") * G; }, "735.49875"},
    {1558, [] { return D("550") * FOOT * POUND * G; }, "745.69987158227022"},
    {1559, [] { return D("101325"); }, "101325"},
    {1560, [] { return D("101325") / D("760"); }, nullptr},
    {1561, [] { return G; }, "9.80665"},
    {1562, [] { return D("1000") / D("3600"); }, nullptr},
    {1563, [] { return D("1852") / D("3600"); }, nullptr},
    {1564, [] { return DAY / D("1.002737909350795"); }, nullptr},
    {1565, [] { return DAY; }, "86400"},
    {1566, [] { return D("27.321661547") * DAY; }, "2360591.5576608"},
    {1567, [] { return D("29.530588853") * DAY; }, "2551442.8768992"},
    {1568, [] { return D("365.256363004") * DAY; }, "31558149.7635456"},
    {1569, [] { return D("365.2421896698") * DAY; }, "31556925.18747072"},
};

// Digits of a float text from its first nonzero one, exponent left out.
int SignificantDigits(const std::string& text) {
    const std::string mantissa = text.substr(0, text.find('e'));
    const size_t first = mantissa.find_first_of("123456789");
    if (first == std::string::npos) return 0;
    int digits = 0;
    for (size_t i = first; i < mantissa.size(); ++i)
        if (mantissa[i] >= '0' && mantissa[i] <= '9') ++digits;
    return digits;
}

std::string Shown(const std::string& tokens) {
    ApModel model;
    Steps(model, tokens);
    return model.Report().TextOf("display").utf8_string();
}

// The double calculators take the double nearest to the value; the precise window shows the
// value itself to its 100 digits.
void CheckValue(const MenuValue& c, double tableDouble, const std::string& tokens) {
    const Big exact = c.exact();
    EXPECT_EQ(tableDouble, exact.Nearest()) << "the table's double is not the nearest one";
    const std::string shown = Shown(tokens);
    if (c.shown) {
        EXPECT_EQ(shown, c.shown);
    } else {
        EXPECT_LT(Big(shown.c_str()).RelativeErrorTo(exact), 6e-100) << shown;
        EXPECT_EQ(SignificantDigits(shown), 100) << shown;
    }
}

class ConstantValues : public testing::TestWithParam<MenuValue> {};

TEST_P(ConstantValues, AreCodataValuesToEveryDigit) {
    const MenuValue& c = GetParam();
    const ConstantItem* item = FindConstant(c.id);
    ASSERT_NE(item, nullptr);
    CheckValue(c, item->value, "#" + std::to_string(c.id));
}

INSTANTIATE_TEST_SUITE_P(Menu, ConstantValues, testing::ValuesIn(CONSTANT_VALUES));

class UnitValues : public testing::TestWithParam<MenuValue> {};

TEST_P(UnitValues, AreTheirDefinitionsToEveryDigit) {
    const MenuValue& c = GetParam();
    const UnitItem* item = FindUnit(c.id);
    ASSERT_NE(item, nullptr);
    CheckValue(c, item->factor, "1 #" + std::to_string(c.id));
}

INSTANTIATE_TEST_SUITE_P(Menu, UnitValues, testing::ValuesIn(UNIT_VALUES));

TEST(MenuValues, CoverEveryItem) {
    EXPECT_EQ(std::size(CONSTANT_VALUES), std::size(CONSTANTS));
    EXPECT_EQ(std::size(UNIT_VALUES), std::size(UNITS));
}

// A conversion multiplies by the factor at the working precision, whatever the value and the
// precision: never by the double nearest to it.
struct Conversion {
    const char* tokens;
    const char* shown;
};

void PrintTo(const Conversion& c, std::ostream* os) { *os << c.tokens; }

class UnitConversions : public testing::TestWithParam<Conversion> {};

TEST_P(UnitConversions, ShowTheExactProduct) {
    EXPECT_EQ(Shown(GetParam().tokens), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Menu, UnitConversions,
                         testing::Values(Conversion{"1 2 #1534", "0.3048"},  // 12 inches are a foot
                                         Conversion{"5 2 8 0 #1535", "1609.344"},
                                         Conversion{"type:-2.5 #1554", "-1.133980925"},
                                         Conversion{"type:1e-30 #1537", "0.1609344e-26"},
                                         Conversion{"3 6 0 0 #1562", "1000"},
                                         Conversion{"7 6 0 #1560", "101325"},
                                         Conversion{"9 0 0 #1563", "463"},
                                         Conversion{"type:123456789012345678901234567890 #1538",
                                                    "228641973250864197325086419732280"},
                                         Conversion{"bits:53 digits:15 1 #1534", "0.0254"},
                                         Conversion{"bits:53 digits:15 #1505", "9.80665"},
                                         Conversion{"bits:53 digits:15 #1519", "0.662607015e-33"},
                                         Conversion{"0 #1541", "0"}));

// The computed values at a precision other than the default, to their last digit.
TEST(MenuValues, ComputedAtTheWorkingPrecision) {
    ApModel model;
    Steps(model, "digits:1000 bits:3400 #1521");
    const std::string shown = model.Report().TextOf("display").utf8_string();
    const Big exact = D("2") * Big::Pi().Power(5) * K.Power(4) / (D("15") * H.Power(3) * C * C);
    // 1024 bits of the oracle hold about 308 digits.
    EXPECT_LT(Big(shown.c_str()).RelativeErrorTo(exact), 1e-300) << shown;
    EXPECT_EQ(Shown("digits:20 bits:70 1 #1541"), "30856775814913672.789");
}

}  // namespace
