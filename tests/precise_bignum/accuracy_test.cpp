// Accuracy of the big-number functions against MPFR as an independent oracle: for random
// arguments, every text read back must lie within one unit of its last digit of MPFR's value.
#include <NTL/RR.h>
#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <functional>
#include <random>
#include <string>

#include "big_number.h"
#include "mpfr_oracle.h"

using NTL::RR;
using NTL::ZZ;

namespace {

struct Setting {
    int digits;
    int samples;
};
void PrintTo(const Setting& s, std::ostream* os) { *os << s.digits << " digits"; }

class MpfrOracle : public testing::TestWithParam<Setting> {
  protected:
    void SetUp() override {
        // Widens MPFR's exponent range to its limits so that oracle values far outside the usual
        // range stay finite; exp of arguments near 10^10 and factorials near 10^9 need exponents
        // beyond MPFR's default.
        mpfr_set_emin(mpfr_get_emin_min());
        mpfr_set_emax(mpfr_get_emax_max());
        digits_ = GetParam().digits;
        // 100 digits give 350 bits and 1000 digits give 3500, so the float and digit precisions
        // match the calculator's own pairing.
        bits_ = digits_ * 7 / 2;  // 3.5 bits per digit, as the calculator's fields pair them
        ApplyPrecision(bits_, digits_);
    }

    // Twice the working bits plus 64, e.g. 764 bits at 100 digits, so the oracle's rounding error
    // lies far below the last digit being judged.
    long OracleBits() const { return bits_ * 2 + 64; }

    // A random big float with 25 significant digits and magnitude between 10^lo and 10^hi.
    RR Random(int lo, int hi, bool allowNegative) {
        // The exponent is drawn from lo to hi - 1, so a mantissa of 1.x to 9.x puts the value in
        // [10^lo, 10^hi).
        std::uniform_int_distribution<int> digit(0, 9), exponent(lo, hi - 1);
        std::string text = (allowNegative && gen_() % 2) ? "-" : "";
        // The leading digit is never zero, so every argument is nonzero and carries all 25
        // significant digits.
        text += std::to_string(1 + gen_() % 9) + ".";
        for (int i = 0; i < 24; ++i) text += static_cast<char>('0' + digit(gen_));
        text += "e" + std::to_string(exponent(gen_));
        // Resets the fixture's precision before reading the text, so the argument is rounded at
        // the working precision whatever an earlier step left set.
        ApplyPrecision(bits_, digits_);
        return TextToFloat(text);
    }

    // Checks that `text` (float or exponent text) is within one unit of its last shown digit
    // of the oracle's value `exact`.
    void ExpectClose(const std::string& text, mpfr_ptr exact, const std::string& what) {
        // The comparison reads the text back at OracleBits, so it is the shown text that is
        // judged, not the float behind it.
        EXPECT_TRUE(WithinLastDigit(text, exact, digits_, OracleBits())) << what;
    }

    using Oracle = std::function<void(mpfr_ptr out, mpfr_ptr x)>;

    // Runs a one-argument function over random arguments against its oracle.
    void Check(const char* name, std::function<std::string(const RR&)> ours, Oracle oracle, int lo,
               int hi, bool negative, std::function<bool(const RR&)> domain = nullptr,
               std::function<RR(const RR&)> prepare = nullptr) {
        // The two MPFR values are made once and reused for every sample, each overwritten by
        // ToMpfr and by the oracle.
        Mp x(OracleBits()), exact(OracleBits());
        for (int i = 0; i < GetParam().samples; ++i) {
            RR arg = Random(lo, hi, negative);
            // The prepare step runs before the domain filter; acosh uses it to shift x by 1, e.g.
            // 0.005 becomes 1.005.
            if (prepare) arg = prepare(arg);
            // Arguments outside the domain are skipped without replacement, so fewer than samples
            // values may be checked.
            if (domain && !domain(arg)) continue;
            // The working precision is set again before our routine and before the comparison, so
            // the routine, the conversion and the oracle all start from the fixture's precision.
            ApplyPrecision(bits_, digits_);
            std::string text = ours(arg);
            ToMpfr(x.get(), arg);
            oracle(exact.get(), x.get());
            ApplyPrecision(bits_, digits_);
            ExpectClose(text, exact.get(), std::string(name) + "(" + FloatText(arg) + ")");
            // Stops at the first failure, so a broken routine reports one argument instead of
            // every sample.
            if (HasFailure()) return;
        }
    }

    std::string Float(const RR& v) { return FloatText(v); }

    int digits_ = 0;
    int bits_ = 0;
    // The fixed seed makes every run draw the same arguments, so a failure can be reproduced.
    std::mt19937_64 gen_{20261216};
};

// Adapts a two-argument MPFR function, rounded to nearest, to the Oracle signature that Check
// expects.
#define ORACLE(fn) [](mpfr_ptr out, mpfr_ptr x) { fn(out, x, MPFR_RNDN); }

TEST_P(MpfrOracle, InverseTrigonometric) {
    Check(
        "atan", [this](const RR& x) { return Float(ArcTan(x)); }, ORACLE(mpfr_atan), -6, 3, true);
    // With hi = 0 the drawn magnitudes are already below 1; the filter keeps asin and acos inside
    // their domain even so.
    auto unitInterval = [](const RR& x) { return abs(x) < 1; };
    Check(
        "asin", [this](const RR& x) { return Float(ArcSin(x)); }, ORACLE(mpfr_asin), -6, 0, true,
        unitInterval);
    Check(
        "acos", [this](const RR& x) { return Float(ArcCos(x)); }, ORACLE(mpfr_acos), -6, 0, true,
        unitInterval);
}

TEST_P(MpfrOracle, Hyperbolic) {
    Check(
        "sinh", [this](const RR& x) { return Float(Hyperbolic(x, 's')); }, ORACLE(mpfr_sinh), -8, 2,
        true);
    Check(
        "cosh", [this](const RR& x) { return Float(Hyperbolic(x, 'c')); }, ORACLE(mpfr_cosh), -8, 2,
        true);
    Check(
        "tanh", [this](const RR& x) { return Float(Hyperbolic(x, 't')); }, ORACLE(mpfr_tanh), -8, 2,
        true);
    Check(
        "asinh", [this](const RR& x) { return Float(AreaSinh(x)); }, ORACLE(mpfr_asinh), -8, 8,
        true);
    // Only positive draws, shifted by 1, so every acosh argument exceeds 1.
    Check(
        "acosh", [this](const RR& x) { return Float(AreaCosh(x)); }, ORACLE(mpfr_acosh), -8, 8,
        false, nullptr, [](const RR& x) { return RR(x + 1); });
    auto unitInterval = [](const RR& x) { return abs(x) < 1; };
    Check(
        "atanh", [this](const RR& x) { return Float(AreaTanh(x)); }, ORACLE(mpfr_atanh), -8, 0,
        true, unitInterval);
}

TEST_P(MpfrOracle, ExponentialsAndPowers) {
    Check(
        "exp", [this](const RR& x) { return ExpText(x, bits_, digits_); }, ORACLE(mpfr_exp), -5, 3,
        true);
    // Arguments from 10^8 to 10^10 give results whose binary exponents need the range widened in
    // SetUp.
    Check(
        "exp of large x", [this](const RR& x) { return ExpText(x, bits_, digits_); },
        ORACLE(mpfr_exp), 8, 10, false);
    Check(
        "10^x", [this](const RR& x) { return TenPowerText(x, bits_, digits_); }, ORACLE(mpfr_exp10),
        -5, 3, true);
    // y keeps the exponent for both powers in an iteration; b and exact are made afresh each time.
    Mp y(OracleBits());
    for (int i = 0; i < GetParam().samples / 4; ++i) {
        // Bases are positive, from 10^-3 up to 10^3, and exponents of either sign lie between
        // 10^-3 and 10^2.
        RR base = Random(-3, 3, false), exponent = Random(-3, 2, true);
        std::string text = PowerText(base, exponent, bits_, digits_);
        Mp b(OracleBits()), exact(OracleBits());
        ToMpfr(b.get(), base);
        ToMpfr(y.get(), exponent);
        mpfr_pow(exact.get(), b.get(), y.get(), MPFR_RNDN);
        ExpectClose(text, exact.get(), "pow(" + Float(base) + ", " + Float(exponent) + ")");
        // Large bases take the logarithmic route.
        base = Random(8, 12, false);
        // The same exponent with a base from 10^8 to 10^12; the oracle reuses y, which still holds
        // that exponent.
        text = PowerText(base, exponent, bits_, digits_);
        ToMpfr(b.get(), base);
        mpfr_pow(exact.get(), b.get(), y.get(), MPFR_RNDN);
        ExpectClose(text, exact.get(), "pow(" + Float(base) + ", " + Float(exponent) + ")");
        if (HasFailure()) return;
    }
}

// Short arguments (a few bits over a small power of two) take e^(1 / 2^m) raised to a power.
TEST_P(MpfrOracle, ExponentialsOfShortArguments) {
    Mp x(OracleBits()), exact(OracleBits());
    for (const char* text : {"2", "1.5", "-3", "-2", "-4096", "0.5", "-0.25", "12345", "-12345",
                             "65535", "0.0000152587890625", "1", "-1", "40000.5"}) {
        ApplyPrecision(bits_, digits_);
        const RR arg = TextToFloat(text);
        const std::string ours = Float(Exponential(arg));
        ToMpfr(x.get(), arg);
        mpfr_exp(exact.get(), x.get(), MPFR_RNDN);
        ApplyPrecision(bits_, digits_);
        ExpectClose(ours, exact.get(), std::string("exp(") + text + ")");
    }
}

// Roots of a whole degree come from GMP's integer root: exact where the root is, and within the
// last digit of the oracle elsewhere; bases of 1e7 or more, other degrees and negative bases keep
// the way of powers.
TEST_P(MpfrOracle, RootsOfWholeDegree) {
    struct Exact {
        const char* base;
        int degree;
        const char* root;
    } const exact[] = {{"8", 3, "2"},         {"0.125", 3, "0.5"}, {"1024", 10, "2"},
                       {"1e-60", 2, "1e-30"}, {"6561", 8, "3"},    {"1", 64, "1"}};
    for (const Exact& e : exact) {
        ApplyPrecision(bits_, digits_);
        // These roots are exact, so the texts must match character for character rather than
        // within one unit.
        EXPECT_EQ(RootText(TextToFloat(e.base), RR(e.degree), bits_, digits_),
                  FloatText(TextToFloat(e.root)))
            << e.base << " root " << e.degree;
    }
    Mp b(OracleBits()), root(OracleBits());
    // Degrees from 2 to 70, drawn from the fixture's generator.
    std::uniform_int_distribution<int> degree(2, 70);
    for (int i = 0; i < GetParam().samples / 4; ++i) {
        // Bases from 10^-30 up to 10^8, so samples fall on both sides of the 1e7 bound named
        // above.
        const RR base = Random(-30, 8, false);
        const int n = degree(gen_);
        const std::string text = RootText(base, RR(n), bits_, digits_);
        ToMpfr(b.get(), base);
        mpfr_rootn_ui(root.get(), b.get(), static_cast<unsigned long>(n), MPFR_RNDN);
        ApplyPrecision(bits_, digits_);
        ExpectClose(text, root.get(), Float(base) + " root " + std::to_string(n));
        if (HasFailure()) return;
    }
    ApplyPrecision(bits_, digits_);
    // A negative base is refused with BigNumberError even at an odd degree, where a real root
    // exists.
    EXPECT_THROW(RootText(TextToFloat("-8"), RR(3), bits_, digits_), BigNumberError);
}

// ln of a power of two is a multiple of the kept ln 2, which is made by its own series, and right
// to the last digit far beyond the precisions asked so far.
TEST_P(MpfrOracle, LogarithmsOfPowersOfTwo) {
    Mp x(OracleBits()), exact(OracleBits());
    // The exponents reach -(2^40), so ln 2 is multiplied by numbers of up to 13 digits.
    for (long k : {1L, -1L, 2L, 64L, -1000L, 123457L, -(1L << 40)}) {
        ApplyPrecision(bits_, digits_);
        RR power;
        NTL::power2(power, k);
        const std::string text = Float(NaturalLog(power));
        // Sets x to exactly 2^k, so the oracle's only rounding is in its logarithm.
        mpfr_set_ui_2exp(x.get(), 1, k, MPFR_RNDN);
        mpfr_log(exact.get(), x.get(), MPFR_RNDN);
        ExpectClose(text, exact.get(), "ln 2^" + std::to_string(k));
    }
    const int digits = 9000, bits = 30000;
    ApplyPrecision(bits, digits);
    const std::string text = Float(NaturalLog(RR(2)));
    // The oracle carries 60064 bits, twice the 30000 working bits plus 64, as OracleBits does at
    // the fixture's precision.
    Mp ln2(2 * bits + 64);
    mpfr_const_log2(ln2.get(), MPFR_RNDN);
    EXPECT_TRUE(WithinLastDigit(text, ln2.get(), digits, 2 * bits + 64));
    // Returns to the fixture's precision after the 9000-digit check.
    ApplyPrecision(bits_, digits_);
}

TEST_P(MpfrOracle, TrigonometricAndLogarithms) {
    Check(
        "sin", [this](const RR& x) { return Float(Sine(x)); }, ORACLE(mpfr_sin), -6, 6, true);
    Check(
        "cos", [this](const RR& x) { return Float(Cosine(x)); }, ORACLE(mpfr_cos), -6, 6, true);
    Check(
        "tan", [this](const RR& x) { return Float(Tangent(x)); }, ORACLE(mpfr_tan), -6, 3, true);
    // Only positive arguments, from 10^-50 to 10^50, the domain of both logarithms.
    Check(
        "ln", [this](const RR& x) { return Float(NaturalLog(x)); }, ORACLE(mpfr_log), -50, 50,
        false);
    Check(
        "log10", [this](const RR& x) { return Float(DecimalLog(x)); }, ORACLE(mpfr_log10), -50, 50,
        false);
}

TEST_P(MpfrOracle, Pi) {
    Mp exact(OracleBits());
    mpfr_const_pi(exact.get(), MPFR_RNDN);
    ExpectClose(FloatText(BigPi()), exact.get(), "pi");
}

TEST_P(MpfrOracle, FactorialsAndCountsAreExactIntegers) {
    std::uniform_int_distribution<long> pick(0, 3000);
    mpz_t exact;
    mpz_init(exact);
    for (int i = 0; i < GetParam().samples / 10; ++i) {
        // Taking r modulo n + 1 keeps 0 <= r <= n; n = 0 gives r = 0.
        long n = pick(gen_), r = pick(gen_) % (n + 1);
        mpz_fac_ui(exact, static_cast<unsigned long>(n));
        char* factorial = mpz_get_str(nullptr, 10, exact);
        // Factorials up to 3000 must come back as the exact integer text, character for character.
        EXPECT_EQ(FactorialText(RR(n), bits_, digits_), factorial) << n;
        free(factorial);
        mpz_bin_uiui(exact, static_cast<unsigned long>(n), static_cast<unsigned long>(r));
        Mp binomial(OracleBits());
        mpfr_set_z(binomial.get(), exact, MPFR_RNDN);
        // The binomial is checked only to the last shown digit, since its text may be rounded.
        ExpectClose(CombinationsText(ZZ(n), ZZ(r), bits_, digits_), binomial.get(),
                    "C(" + std::to_string(n) + "," + std::to_string(r) + ")");
        mpz_fac_ui(exact, static_cast<unsigned long>(n));
        mpz_t rest;
        mpz_init(rest);
        mpz_fac_ui(rest, static_cast<unsigned long>(n - r));
        // n! / (n - r)! divides exactly, giving the exact count of permutations that the text must
        // equal.
        mpz_divexact(exact, exact, rest);
        mpz_clear(rest);
        char* text = mpz_get_str(nullptr, 10, exact);
        EXPECT_EQ(PermutationsText(ZZ(n), ZZ(r), bits_, digits_), text);
        free(text);
    }
    mpz_clear(exact);
}

TEST_P(MpfrOracle, FactorialsBeyondTheExactLimit) {
    Mp arg(OracleBits()), exact(OracleBits());
    // Runs samples / 20 rounds: 15 at 100 digits, 5 at 1000.
    for (int i = 0; i < GetParam().samples / 20; ++i) {
        // Up to 2e5 the factorial is built and rounded; above it Stirling's series.
        for (int lo : {4, 5, 6, 9}) {
            RR x = Random(lo, lo + 1, false);
            RR n = NTL::conv<RR>(FloorToInteger(x));
            // Skips n at or below 10000, which at lo = 4 happens only when the floor is exactly
            // 10000.
            if (n <= 10000) continue;
            std::string text = FactorialText(n, bits_, digits_);
            ToMpfr(arg.get(), n);
            mpfr_add_ui(arg.get(), arg.get(), 1, MPFR_RNDN);
            // x! is Gamma(x + 1), taken through lngamma and then exp, since MPFR has no factorial
            // of a float.
            mpfr_lngamma(exact.get(), arg.get(), MPFR_RNDN);
            mpfr_exp(exact.get(), exact.get(), MPFR_RNDN);
            ExpectClose(text, exact.get(), "factorial(" + Float(n) + ")");
        }
        // Above 1e200 only log10(x!) is written, inside "1.0e(...)".
        RR x = Random(201, 400, false);
        std::string text = FactorialText(x, bits_, digits_);
        // ASSERT ends the test on a wrong prefix, so the substring below is never taken from text
        // of another shape.
        ASSERT_EQ(text.substr(0, 5), "1.0e(");
        ToMpfr(arg.get(), x);
        mpfr_add_ui(arg.get(), arg.get(), 1, MPFR_RNDN);
        mpfr_lngamma(exact.get(), arg.get(), MPFR_RNDN);
        Mp ln10(OracleBits());
        mpfr_log_ui(ln10.get(), 10, MPFR_RNDN);
        // Dividing ln Gamma(x + 1) by ln 10 gives log10(x!), the value the text holds inside the
        // parentheses.
        mpfr_div(exact.get(), exact.get(), ln10.get(), MPFR_RNDN);
        // Strips the five-character prefix and the closing parenthesis, e.g. "1.0e(123.4)" becomes
        // "123.4".
        ExpectClose(text.substr(5, text.size() - 6), exact.get(),
                    "huge factorial(" + Float(x) + ")");
        if (HasFailure()) return;
    }
}

// Two settings, 100 digits with 300 samples and 1000 digits with 100; the name function gives the
// test names d100 and d1000.
INSTANTIATE_TEST_SUITE_P(Digits, MpfrOracle, testing::Values(Setting{100, 300}, Setting{1000, 100}),
                         [](const testing::TestParamInfo<Setting>& info) {
                             return "d" + std::to_string(info.param.digits);
                         });

}  // namespace
