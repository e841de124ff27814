// Accuracy where formulas cancel or functions turn singular, against MPFR, at 100, 1,000 and
// 9,999 digits: every shown digit within one unit of the last of the correctly rounded value.
// The points move with the precision (1 - 10^-40 at 100 digits, 1 - 10^-400 at 1,000), so each
// precision meets them as closely as it can show.
#include <NTL/RR.h>
#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "big_number.h"
#include "mpfr_oracle.h"

using NTL::RR;
using NTL::ZZ;

namespace {

// An argument: 1 - 10^-k, -1 + 10^-k, 1 + 10^-k with k a share of the digits (or k itself when
// 1 or more), m pi/2 rounded to the working precision, or a plain text.
enum class Form { OneMinus, MinusOnePlus, OnePlus, HalfPiTimes, Plain };
// value holds k for the three 10^-k forms and m for HalfPiTimes. text is read only for Plain; the
// helper constructors below give every other form an empty text.
struct Arg {
    Form form;
    double value;
    const char* text;
};
Arg OneMinus(double k) { return {Form::OneMinus, k, ""}; }
Arg MinusOnePlus(double k) { return {Form::MinusOnePlus, k, ""}; }
Arg OnePlus(double k) { return {Form::OnePlus, k, ""}; }
Arg HalfPi(double m) { return {Form::HalfPiTimes, m, ""}; }
Arg Plain(const char* t) { return {Form::Plain, 0, t}; }

// A k of 1 or more is a digit count and is truncated to an integer. A smaller k is a share of the
// digits: 0.4 gives 40 at 100 digits and 400 at 1,000, and 0.97 at 9,999 digits gives
// long(9699.03) = 9699.
long Count(double k, int digits) { return k >= 1 ? static_cast<long>(k) : long(k * digits); }

// Builds the exact decimal text of the argument so that TextToFloat rounds it once, at the working
// precision. With k = 40, OneMinus gives "0." and forty nines, which is 1 - 10^-40. OnePlus pads k
// - 1 zeros before the final 1, so k = 3 gives "1.001". HalfPiTimes is written through FloatText,
// so it carries only the digits shown at the current precision.
std::string ArgText(const Arg& a, int digits) {
    long k = Count(a.value, digits);
    switch (a.form) {
        case Form::OneMinus:
            return "0." + std::string(static_cast<size_t>(k), '9');
        case Form::MinusOnePlus:
            return "-0." + std::string(static_cast<size_t>(k), '9');
        case Form::OnePlus:
            return "1." + std::string(static_cast<size_t>(k) - 1, '0') + "1";
        case Form::HalfPiTimes:
            return FloatText(BigPi() * a.value / 2);
        case Form::Plain:
            return a.text;
    }
    // Reached only if form holds a value outside the enumeration.
    return "";
}

// The argument as a failure names it: "1 - 10^-40", "3 pi/2", "1e300".
std::string ArgName(const Arg& a, int digits) {
    // The count is computed for every form but used only by the three 10^-k forms. HalfPi names
    // its multiple as a whole number, so 1e9 + 1 reads "1000000001 pi/2".
    std::string k = std::to_string(Count(a.value, digits));
    switch (a.form) {
        case Form::OneMinus:
            return "1 - 10^-" + k;
        case Form::MinusOnePlus:
            return "-1 + 10^-" + k;
        case Form::OnePlus:
            return "1 + 10^-" + k;
        case Form::HalfPiTimes:
            return std::to_string(static_cast<long>(a.value)) + " pi/2";
        case Form::Plain:
            return a.text;
    }
    return "";
}

using Ours = std::function<std::string(const RR& x, int bits, int digits)>;
using Exact = std::function<void(mpfr_ptr out, mpfr_ptr x)>;

// Pairs the routine under test, which returns display text, with the MPFR function that gives the
// correctly rounded reference.
struct Function {
    const char* name;
    Ours ours;
    Exact exact;
};

// FLOAT ignores its bits and digits arguments, so the routine runs at whatever precision
// ApplyPrecision last set. ORACLE rounds to nearest at the precision of out.
#define FLOAT(fn) [](const RR& x, int, int) { return FloatText(fn(x)); }
#define ORACLE(fn) [](mpfr_ptr out, mpfr_ptr x) { fn(out, x, MPFR_RNDN); }

const Function kAcos{"acos", FLOAT(ArcCos), ORACLE(mpfr_acos)};
const Function kAsin{"asin", FLOAT(ArcSin), ORACLE(mpfr_asin)};
const Function kAtanh{"atanh", FLOAT(AreaTanh), ORACLE(mpfr_atanh)};
const Function kAcosh{"acosh", FLOAT(AreaCosh), ORACLE(mpfr_acosh)};
const Function kLn{"ln", FLOAT(NaturalLog), ORACLE(mpfr_log)};
const Function kLog{"log", FLOAT(DecimalLog), ORACLE(mpfr_log10)};
const Function kSin{"sin", FLOAT(Sine), ORACLE(mpfr_sin)};
const Function kCos{"cos", FLOAT(Cosine), ORACLE(mpfr_cos)};
const Function kTan{"tan", FLOAT(Tangent), ORACLE(mpfr_tan)};

struct Case {
    const Function* function;
    Arg arg;
    bool alsoAt9999;  // the 9,999-digit runs take only these few
};

// A share such as 0.4 puts the argument 40% of the shown digits away from the singular point, and
// 0.97 puts it almost at the last digit. Whole values such as 5 fix the distance. The HalfPi
// multiples and the plain texts test argument reduction of large inputs for the trigonometric
// functions.
const Case kCases[] = {
    {&kAcos, OneMinus(0.4), true},
    {&kAcos, OneMinus(0.06), false},
    {&kAcos, OneMinus(5), false},
    {&kAcos, MinusOnePlus(0.4), true},
    {&kAcos, OneMinus(0.97), false},
    {&kAsin, OneMinus(0.4), true},
    {&kAsin, MinusOnePlus(0.26), false},
    {&kAsin, OneMinus(0.97), false},
    {&kAtanh, OneMinus(0.4), true},
    {&kAtanh, MinusOnePlus(0.4), true},
    {&kAtanh, OneMinus(0.97), false},
    {&kAcosh, OnePlus(0.4), true},
    {&kAcosh, OnePlus(0.97), false},
    {&kLn, OnePlus(0.4), true},
    {&kLn, OneMinus(0.4), false},
    {&kLn, OnePlus(0.97), false},
    {&kLog, OnePlus(0.4), true},
    {&kLog, OneMinus(0.97), false},
    {&kSin, HalfPi(2), true},
    {&kSin, HalfPi(1), false},
    {&kSin, HalfPi(200001), false},
    {&kSin, Plain("1e300"), true},
    {&kCos, HalfPi(1), true},
    {&kCos, HalfPi(3), false},
    {&kCos, HalfPi(1e9 + 1), false},
    {&kCos, Plain("1e30"), false},
    {&kTan, HalfPi(1), true},
    {&kTan, HalfPi(4), false},
    {&kTan, HalfPi(7777), false},
    {&kTan, Plain("1e3000"), false},
};

// Results that may be far beyond MPFR's exponent range are checked through their decimal
// logarithm L: the text "m e k" must have m within one unit of its last digit of 10^(L - k).
using Log10Oracle = std::function<void(mpfr_ptr out)>;
struct Beyond {
    std::string what;
    std::function<std::string(int bits, int digits)> ours;
    Log10Oracle log10;
    bool alsoAt9999;
};

class SingularPoints : public testing::TestWithParam<int> {
  protected:
    // The MPFR exponent range is widened to its limits because results checked through
    // ExpectBeyond can have huge decimal exponents. The working bits are digits × 7 / 2, so 100
    // digits give 350 bits, 1,000 give 3500 and 9,999 give 34996.
    void SetUp() override {
        mpfr_set_emin(mpfr_get_emin_min());
        mpfr_set_emax(mpfr_get_emax_max());
        digits_ = GetParam();
        bits_ = digits_ * 7 / 2;  // 3.5 bits per digit, as the calculator's fields pair them
        ApplyPrecision(bits_, digits_);
    }

    // Cases are skipped only in the 9,999-digit runs, and there only when they are not marked
    // alsoAt9999.
    bool Runs(bool alsoAt9999) const { return digits_ < 9999 || alsoAt9999; }
    // The reference carries twice the working bits plus 64, so at 100 digits it has 764 bits.
    long OracleBits() const { return bits_ * 2 + 64; }

    // The precision is applied before the text is built because the π multiple is computed and
    // formatted at the current precision.
    RR Read(const Arg& a) {
        ApplyPrecision(bits_, digits_);
        return TextToFloat(ArgText(a, digits_));
    }

    // Splits our text at 'e' into a mantissa and a decimal exponent k, taking k as 0 when there is
    // none. k is read into a GMP integer because it may not fit a long. The oracle's L =
    // log10(result) gets extra bits for the length of k, so subtracting k keeps the fraction bits
    // intact. For example, if L = 1000.176 and the text is "0.15e1001", then 10^(L - k) =
    // 10^-0.824 ≈ 0.15, which is the value the mantissa must match.
    void ExpectBeyond(const Beyond& b) {
        ApplyPrecision(bits_, digits_);
        std::string text = b.ours(bits_, digits_);
        size_t e = text.find('e');
        std::string mantissa = text.substr(0, e);
        mpz_t k;
        mpz_init_set_str(k, e == std::string::npos ? "0" : text.c_str() + e + 1, 10);
        long extra = static_cast<long>(mpz_sizeinbase(k, 2)) + 64;
        Mp l(OracleBits() + extra), expected(OracleBits() + extra);
        b.log10(l.get());
        mpfr_sub_z(l.get(), l.get(), k, MPFR_RNDN);
        mpfr_exp10(expected.get(), l.get(), MPFR_RNDN);
        mpz_clear(k);
        // Only the exponent part of our text goes into the failure message, because the mantissa
        // can run to thousands of digits. When the text has no 'e', substr(0) prints the whole
        // text.
        EXPECT_TRUE(WithinLastDigit(mantissa, expected.get(), digits_, OracleBits()))
            << b.what << " gives ..." << text.substr(e == std::string::npos ? 0 : e);
    }

    int digits_ = 0;
    int bits_ = 0;
};

TEST_P(SingularPoints, FunctionsNearTheirSingularAndCancellingPoints) {
    // x starts 64 bits above the reference precision and is widened further for each case below.
    Mp x(OracleBits() + 64), exact(OracleBits());
    for (const Case& c : kCases) {
        if (!Runs(c.alsoAt9999)) continue;
        RR arg = Read(c.arg);
        // The working precision is applied again so that the function under test runs at exactly
        // bits_ and digits_.
        ApplyPrecision(bits_, digits_);
        std::string text = c.function->ours(arg, bits_, digits_);
        // The MPFR argument gets at least the argument's mantissa bits plus 64, so ToMpfr converts
        // it without rounding. MPFR then evaluates exactly the value our routine received.
        // mpfr_set_prec discards the old value, so it must come before ToMpfr.
        mpfr_set_prec(x.get(), std::max(OracleBits(), NumBits(arg.mantissa()) + 64));
        ToMpfr(x.get(), arg);
        c.function->exact(exact.get(), x.get());
        EXPECT_TRUE(WithinLastDigit(text, exact.get(), digits_, OracleBits()))
            << c.function->name << "(" << ArgName(c.arg, digits_) << ")";
    }
}

// log10 of n!: from GMP's exact n! while that is quick (MPFR's lngamma takes most of a minute
// for 200001 at 70,000 bits), else lngamma(n + 1) / ln 10.
Log10Oracle FactorialLog(const char* n) {
    // Texts of up to 7 characters, which covers 200001 and 1000000, take GMP's exact factorial and
    // then its decimal logarithm. Longer texts, such as 10^20, use lngamma(n + 1) / ln 10 at the
    // precision of out. The lambda keeps the pointer n, so n must stay alive for as long as the
    // oracle is used.
    return [n](mpfr_ptr out) {
        if (std::strlen(n) <= 7) {
            mpz_t f;
            mpz_init(f);
            mpz_fac_ui(f, std::stoul(n));
            mpfr_set_z(out, f, MPFR_RNDN);
            mpfr_log10(out, out, MPFR_RNDN);
            mpz_clear(f);
            return;
        }
        Mp x(mpfr_get_prec(out));
        mpfr_set_str(x.get(), n, 10, MPFR_RNDN);
        mpfr_add_ui(x.get(), x.get(), 1, MPFR_RNDN);
        mpfr_lngamma(out, x.get(), MPFR_RNDN);
        Mp ln10(mpfr_get_prec(out));
        mpfr_log_ui(ln10.get(), 10, MPFR_RNDN);
        mpfr_div(out, out, ln10.get(), MPFR_RNDN);
    };
}

TEST_P(SingularPoints, FactorialsBeyondTheExactPath) {
    // All three run at every precision, including 9,999 digits.
    for (const char* n : {"200001", "1000000", "100000000000000000000"}) {
        ExpectBeyond(
            {std::string(n) + "!",
             [n](int bits, int digits) { return FactorialText(TextToFloat(n), bits, digits); },
             FactorialLog(n), true});
    }
}

TEST_P(SingularPoints, CombinationsAroundTheirPathLimits) {
    struct Pair {
        unsigned long n, r;
        bool alsoAt9999;
    };
    // The prime-power path ends at 200000, the product paths at 9999 factors.
    const Pair pairs[] = {{200000, 100000, true}, {200001, 100000, true}, {200001, 9998, false},
                          {200001, 9999, false},  {19998, 9999, true},    {20000, 10001, false}};
    for (const Pair& p : pairs) {
        if (!Runs(p.alsoAt9999)) continue;
        ExpectBeyond({"C(" + std::to_string(p.n) + ", " + std::to_string(p.r) + ")",
                      [&p](int bits, int digits) {
                          return CombinationsText(ZZ(p.n), ZZ(p.r), bits, digits);
                      },
                      [&p](mpfr_ptr out) {
                          // The reference takes the exact binomial coefficient from GMP and then
                          // its decimal logarithm, at the precision ExpectBeyond gave to out.
                          mpz_t c;
                          mpz_init(c);
                          mpz_bin_uiui(c, p.n, p.r);
                          mpfr_set_z(out, c, MPFR_RNDN);
                          mpfr_log10(out, out, MPFR_RNDN);
                          mpz_clear(c);
                      },
                      p.alsoAt9999});
    }
}

// log10 of e^x = x / ln 10, and of 10^x = x, from the argument's exact value.
TEST_P(SingularPoints, ExponentialsNearTheEndsOfTheirRange) {
    struct Point {
        const char* x;
        bool ten;
        bool alsoAt9999;
    };
    // e^x switches from the direct series to the decimal exponent at 1e8; the display refuses
    // exponents from 1e100.
    const Point points[] = {
        {"99999999.75", false, true},         {"100000000.25", false, false},
        {"-999999999999999.5", false, false}, {"9.87654321e99", false, true},
        {"-9.87654321e99", false, false},     {"999999999999999.75", true, false},
        {"-999999999999999.75", true, true},  {"9.87654321012345e99", true, false}};
    for (const Point& p : points) {
        if (!Runs(p.alsoAt9999)) continue;
        // Both sides use this one rounded x, so the oracle evaluates the argument our routine
        // actually received. For 10^x the logarithm is x itself, so the oracle returns right after
        // the conversion. For e^x it divides by ln 10.
        RR x = TextToFloat(p.x);
        ExpectBeyond({std::string(p.ten ? "10^" : "e^") + p.x,
                      [&](int bits, int digits) {
                          return p.ten ? TenPowerText(x, bits, digits) : ExpText(x, bits, digits);
                      },
                      [&](mpfr_ptr out) {
                          ToMpfr(out, x);
                          if (p.ten) return;
                          Mp ln10(mpfr_get_prec(out));
                          mpfr_log_ui(ln10.get(), 10, MPFR_RNDN);
                          mpfr_div(out, out, ln10.get(), MPFR_RNDN);
                      },
                      p.alsoAt9999});
    }
}

TEST_P(SingularPoints, PowersOfBasesNearOne) {
    struct Point {
        Arg base;
        // exponent 10^(k + shift) times the factor, k as in the base; or a fixed exponent
        int shift;
        const char* factor;
        bool alsoAt9999;
    };
    // With OnePlus(0.4) at 100 digits, k = 40 and shift 2 give y = 10^42, and (1 + 10^-40)^(10^42)
    // ≈ e^100. OneMinus(0.4) with factor 2.5 and shift 1 gives y = 2.5 × 10^41, and the result is
    // about e^-25.
    const Point points[] = {{OnePlus(0.4), 2, "1", true},
                            {OneMinus(0.4), 1, "2.5", false},
                            {OnePlus(5), 0, "9999999.5", false},
                            {OneMinus(7), 0, "123456789.25", true},
                            {OnePlus(0.97), 3, "1.5", false}};
    for (const Point& p : points) {
        if (!Runs(p.alsoAt9999)) continue;
        RR base = Read(p.base);
        RR y = TextToFloat(p.factor);
        if (p.shift > 0) {
            long k = Count(p.base.value, digits_) + p.shift;
            // The exponent is written as text with its power of ten, so it is read exactly as the
            // decimal value at the working precision.
            y = TextToFloat(std::string(p.factor) + "e" + std::to_string(k));
        }
        ExpectBeyond({"pow(" + ArgName(p.base, digits_) + ", " + FloatText(y) + ")",
                      [&](int bits, int digits) { return PowerText(base, y, bits, digits); },
                      [&](mpfr_ptr out) {
                          // The base and exponent are each converted at no fewer than their
                          // mantissa bits plus 64, so both reach MPFR unrounded. The reference is
                          // log10(base) × y.
                          Mp b(std::max(mpfr_get_prec(out), NumBits(base.mantissa()) + 64));
                          ToMpfr(b.get(), base);
                          mpfr_log10(out, b.get(), MPFR_RNDN);
                          Mp e(std::max(mpfr_get_prec(out), NumBits(y.mantissa()) + 64));
                          ToMpfr(e.get(), y);
                          mpfr_mul(out, out, e.get(), MPFR_RNDN);
                      },
                      p.alsoAt9999});
    }
}

// The instances are named d100, d1000 and d9999.
INSTANTIATE_TEST_SUITE_P(Digits, SingularPoints, testing::Values(100, 1000, 9999),
                         [](const testing::TestParamInfo<int>& info) {
                             return "d" + std::to_string(info.param);
                         });

}  // namespace
