// Big-number functions: the calculator's edge cases, the arguments NTL would refuse, and
// cancellation of long work.
#include <NTL/RR.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "big_number.h"

using NTL::RR;
using NTL::ZZ;

namespace {

// At 350 bits the floats carry about 105 decimal digits (350 × log10 2 ≈ 105.4), a few more than
// the 100 digits shown, so rounding in the last shown digit stays stable.
const int kBits = 350;
const int kDigits = 100;

// Read goes through TextToFloat, so decimal inputs such as "0.5" or "1e-60" reach the routines the
// way the calculator would pass them. Int converts exactly, so integer arguments beyond 64 bits
// and negative ones keep every digit.
RR Read(const std::string& text) { return TextToFloat(text); }
ZZ Int(const char* text) { return NTL::conv<ZZ>(text); }

// Digits of pi, sqrt(2), atan(2) and 10^0.5 to 100 significant digits.
const std::string kPi =
    "3."
    "1415926535897932384626433832795028841971693993751058209749445923078164062862089986280348253421"
    "17068";
// This is the full 100-digit text that PowerText(2, 0.5) must print, so the square root is checked
// in every digit and not only in a prefix.
const std::string kSqrt2 =
    "1."
    "4142135623730950488016887242096980785696718753769480731766797379907324784621070388503875343276"
    "41573";

// NTL's float precision is shared state that other tests change; the cancellation test, for one,
// sets 3500 bits. SetUp therefore reapplies 350 bits and 100 digits before each test so that no
// result depends on test order.
class BigFunctions : public testing::Test {
  protected:
    void SetUp() override { ApplyPrecision(kBits, kDigits); }
    // Expectations compare rendered text at the current output precision rather than raw float
    // bits. A residue below the 100th digit therefore does not count, but a wrong last digit does.
    std::string Text(const RR& x) { return FloatText(x); }
    // "-/4" and "-/6" give the negated quarter or sixth of the constant, and any other op gives
    // the constant itself. For example, Scaled(kPi, "-/4") renders -0.785398... at 100 digits.
    std::string Scaled(const std::string& digits, const char* op) {
        // pi-based expectations are computed through FloatText of the 100-digit constant.
        RR v = Read(digits);
        if (std::string(op) == "-/4") return Text(-v / 4);
        if (std::string(op) == "-/6") return Text(-v / 6);
        return Text(v);
    }
};

// The special values are compared with BigPi divided down rather than with literal digits, so
// atan(-1) = -pi/4, asin(-0.5) = -pi/6 and acos(-1) = pi must match pi's own rounding exactly. The
// zeros must print "0", not a tiny residue.
TEST_F(BigFunctions, InverseTrigonometricEdgeCases) {
    EXPECT_EQ(Text(ArcTan(RR(-1))), Text(-BigPi() / 4));
    EXPECT_EQ(Text(ArcSin(Read("-0.5"))), Text(-BigPi() / 6));
    EXPECT_EQ(Text(ArcCos(RR(-1))), Text(BigPi()));
    EXPECT_EQ(Text(ArcCos(RR(1))), "0");
    EXPECT_EQ(Text(ArcSin(RR(0))), "0");
    EXPECT_EQ(Text(ArcSin(RR(1))), Text(BigPi() / 2));
    // The 12 characters include the sign, so this checks 10 significant digits of atan(-2) =
    // -1.1071487177... Because the refused cases show ArcTanCore rejects 1.5, ArcTan must reduce
    // arguments above 1 before the core.
    EXPECT_EQ(Text(ArcTan(RR(-2))).substr(0, 12), "-1.107148717");
    EXPECT_EQ(Text(ArcTan(RR(0))), "0");
    EXPECT_EQ(Text(BigPi()), kPi);
}

TEST_F(BigFunctions, ArcTanCoreBothSidesOfTheSwitchPoint) {
    // Below 0.414214 the series runs on x itself, above on (1 - x) / (1 + x); both must agree
    // with atan(x) = 2 atan(x / (1 + sqrt(1 + x^2))).
    // The series stops near 10^-100, so compare at 95 digits.
    for (const char* x : {"0.414213", "0.414214", "0.414215", "0.999999", "0.0000001"}) {
        RR v = Read(x);
        RR direct = ArcTanCore(v);
        // For 0 < x < 1, x / (1 + sqrt(1 + x²)) stays below 0.414214, so the right side always
        // runs the direct branch. For example, 0.999999 becomes about 0.414213 and 0.414214
        // becomes about 0.1989. The left side crosses the switch, so the two branches are tested
        // against each other.
        RR viaHalf = 2 * ArcTanCore(v / (1 + sqrt(1 + v * v)));
        // The output precision is narrowed only around the comparison and restored right after,
        // even when the expectation fails. Otherwise the next iteration and later tests would
        // render at 95 digits.
        RR::SetOutputPrecision(95);
        EXPECT_EQ(Text(direct), Text(viaHalf)) << x;
        RR::SetOutputPrecision(kDigits);
    }
}

// PowerText prints 10^30 as NTL's "0.1e31" while 2^10 stays "1024". TenPowerText uses its own
// form, "1e2" for an integral exponent and a full mantissa with "e0" for 0.5. Both ends are pinned
// here.
TEST_F(BigFunctions, PowersAndTenPowers) {
    EXPECT_EQ(PowerText(RR(-2), RR(3), kBits, kDigits), "-8");
    EXPECT_EQ(PowerText(RR(2), Read("0.5"), kBits, kDigits), kSqrt2);
    EXPECT_EQ(PowerText(RR(10), RR(30), kBits, kDigits), "0.1e31");
    EXPECT_EQ(PowerText(RR(2), RR(10), kBits, kDigits), "1024");
    // 0^0 is defined as 1, 0 to a positive fraction is 0, and 1 to any power is 1, even to -1e300.
    // By contrast, 2 ^ -1e30 is refused as an overflow in the table below.
    EXPECT_EQ(PowerText(RR(0), RR(0), kBits, kDigits), "1");
    EXPECT_EQ(PowerText(RR(0), Read("2.5"), kBits, kDigits), "0");
    EXPECT_EQ(PowerText(RR(1), Read("-1e300"), kBits, kDigits), "1");
    // A negative base with an integral negative exponent keeps its sign: (-2)^-1 = -0.5.
    EXPECT_EQ(PowerText(RR(-2), RR(-1), kBits, kDigits), "-0.5");
    EXPECT_EQ(TenPowerText(RR(2), kBits, kDigits), "1e2");
    EXPECT_EQ(TenPowerText(RR(-1), kBits, kDigits), "1e-1");
    EXPECT_EQ(TenPowerText(Read("0.5"), kBits, kDigits),
              "3."
              "162277660168379331998893544432718533719555139325216826857504852792594438639238221344"
              "248108379300295e0");
    // An integral exponent of 90000000 still comes back as the exact text "1e90000000", with no
    // rounded mantissa.
    EXPECT_EQ(TenPowerText(Read("90000000"), kBits, kDigits), "1e90000000");
    EXPECT_EQ(ExpText(RR(0), kBits, kDigits), "1");
    // With 20 digits, e = 2.71828182845904523536... rounds in its 20th significant digit to
    // ...452354.
    EXPECT_EQ(ExpText(RR(1), kBits, 20), "2.7182818284590452354");
}

TEST_F(BigFunctions, LogarithmicRouteForLargeBasesAndExponents) {
    // 2^(10^7) has 3010300 digits; the sign follows the parity of an integral exponent.
    std::string even = PowerText(RR(-2), RR(10000000), kBits, 20);
    std::string odd = PowerText(RR(-2), RR(10000001), kBits, 20);
    // log10(2^(10^7)) = 3010299.956..., so the decimal exponent is 3010299 and the mantissa is
    // 10^0.956... = 9.0498173... The odd power doubles this to 18.0996346..., which prints as
    // -1.80996346 with exponent 3010300.
    EXPECT_EQ(even.substr(even.find('e')), "e3010299");
    EXPECT_EQ(even.substr(0, 10), "9.04981730");
    EXPECT_EQ(odd.substr(0, 11), "-1.80996346");
    // A zero base stays exactly 0 even for an exponent of 2·10^7, above the one that took the
    // logarithmic route in the line before.
    EXPECT_EQ(PowerText(RR(0), RR(20000000), kBits, kDigits), "0");
    // The prefix ends in 'e' after ten significant digits. This shows both the mantissa of
    // e^(10^8) = 10^43429448.19... and that the text stops at exactly the requested 10 digits.
    EXPECT_EQ(ExpText(Read("1e8"), kBits, 10).substr(0, 12), "1.549976747e");
    EXPECT_EQ(ExpText(Read("-1e16"), kBits, 10).substr(0, 8), "5.290402");
}

TEST_F(BigFunctions, HyperbolicFunctions) {
    EXPECT_EQ(Text(Hyperbolic(RR(0), 's')), "0");
    EXPECT_EQ(Text(Hyperbolic(RR(0), 'c')), "1");
    EXPECT_EQ(Text(Hyperbolic(RR(0), 't')), "0");
    // tanh of 1e9 or -1e30 differs from ±1 far beyond 100 digits, so it must print exactly 1 or
    // -1. sinh and cosh of 1e30 are refused as overflows below.
    EXPECT_EQ(Text(Hyperbolic(Read("1e9"), 't')), "1");
    EXPECT_EQ(Text(Hyperbolic(Read("-1e30"), 't')), "-1");
    // sinh of a tiny argument keeps every digit (e^x - e^-x alone would cancel them away).
    EXPECT_EQ(Text(Hyperbolic(Read("1e-60"), 's')), "0.1e-59");
    // asinh(x) = x - x³/6 + ... and atanh(x) = x + x³/3 + ...; for x = 1e-60 the correction near
    // 1e-180 lies beyond 100 digits, so both must print x itself in NTL's "0.1e-59" form.
    EXPECT_EQ(Text(AreaSinh(Read("1e-60"))), "0.1e-59");
    EXPECT_EQ(Text(AreaTanh(Read("1e-60"))), "0.1e-59");
    // asinh(-1e30) must be exactly the negation of asinh(1e30), digit for digit.
    EXPECT_EQ(Text(AreaSinh(Read("-1e30"))), Text(-AreaSinh(Read("1e30"))));
    EXPECT_EQ(Text(AreaCosh(RR(1))), "0");
    // Taking sinh and then asinh must return 2.5 exactly at 100 digits, so neither step may lose a
    // last digit.
    EXPECT_EQ(Text(AreaSinh(Hyperbolic(Read("2.5"), 's'))), "2.5");
}

TEST_F(BigFunctions, Factorials) {
    EXPECT_EQ(FactorialText(RR(0), kBits, kDigits), "1");
    // A fractional argument is floored: 5.7 gives 5! = 120.
    EXPECT_EQ(FactorialText(Read("5.7"), kBits, kDigits), "120");
    std::string exact = FactorialText(RR(10000), kBits, kDigits);
    // 10000! is printed exactly, all 35660 digits. Its trailing zeros number 10000/5 + /25 + /125
    // + /625 + /3125 = 2000 + 400 + 80 + 16 + 3 = 2499, so the last nonzero digit sits at index
    // 33160.
    ASSERT_EQ(exact.size(), 35660u);
    EXPECT_EQ(exact.substr(0, 20), "28462596809170545189");
    EXPECT_EQ(exact.find_last_not_of('0'), 35660u - 2499 - 1);  // 10000! ends in 2499 zeros
    // 10001! = 2.8465443068851...e35663
    std::string stirling = FactorialText(RR(10001), kBits, 12);
    EXPECT_EQ(stirling, "2.84654430689e35663");
    // The decimal exponent of (1e201)! is itself too large to print plainly. Near 1e201 × (201 -
    // log10 e) ≈ 2.00566e203, it is shown inside parentheses after "1.0e(".
    std::string huge = FactorialText(Read("1e201"), kBits, kDigits);
    EXPECT_EQ(huge.substr(0, 21), "1.0e(2.00565705518096");
    EXPECT_EQ(huge.back(), ')');
    // With the fourth argument at 999, 20! prints exactly, while 1000! (2568 digits) comes back
    // rounded to 10 digits.
    EXPECT_EQ(FactorialInteger(ZZ(20), kBits, kDigits, 999), "2432902008176640000");
    EXPECT_EQ(FactorialInteger(ZZ(1000), kBits, 10, 999), "4.023872601e2567");
    // Below any threshold the rounded product still has its empty cases.
    EXPECT_EQ(FactorialInteger(ZZ(0), kBits, kDigits, -1), "1");
    EXPECT_EQ(FactorialInteger(ZZ(2), kBits, kDigits, 1), "2");
}

// For negative n the expected sum is the negation of n(n+1)/2. For example, -4 gives -((-4)(-3)/2)
// = -6, and -1 gives 0.
TEST_F(BigFunctions, SumToN) {
    const std::pair<long, long> cases[] = {{4, 10}, {0, 0}, {-4, -6}, {1, 1}, {-1, 0}};
    for (auto [n, sum] : cases) EXPECT_EQ(SumToN(ZZ(n)), ZZ(sum)) << n;
    // 10^20 exceeds 64 bits, and n(n+1)/2 = 5·10^39 + 5·10^19 must come out exactly as 40 digits.
    EXPECT_EQ(IntegerText(SumToN(Int("100000000000000000000"))),
              "5000000000000000000050000000000000000000");
}

// n and r are decimal texts, so negative values and values beyond 32 bits go through Int exactly.
// Each case pins both the combination and the permutation text.
struct CountCase {
    const char* n;
    const char* r;
    const char* combinations;
    const char* permutations;
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.n << " " << c.r; }

class CountingTest : public testing::TestWithParam<CountCase> {};

TEST_P(CountingTest, CombinationsAndPermutations) {
    const CountCase& c = GetParam();
    EXPECT_EQ(CombinationsText(Int(c.n), Int(c.r), kBits, kDigits), c.combinations);
    EXPECT_EQ(PermutationsText(Int(c.n), Int(c.r), kBits, kDigits), c.permutations);
}

// As an unsigned 32-bit number, -5 is 4294967291, and the combination is 4294967291 · 4294967290 /
// 2 = 9223372013232455695, while the permutation stays (-5)(-6) = 30. For 10^10 nCr 2, n(n-1)/2 =
// 49999999995000000000 prints as 0.49999999995e20.
INSTANTIATE_TEST_SUITE_P(
    Paths, CountingTest,
    testing::Values(CountCase{"5", "0", "1", "1"}, CountCase{"5", "5", "1", "120"},
                    CountCase{"3", "5", "0", "0"}, CountCase{"5", "2", "10", "20"},
                    CountCase{"10", "3", "120", "720"}, CountCase{"0", "0", "1", "1"},
                    CountCase{"52", "5", "2598960", "311875200"},
                    // A negative n counts as 2^32 + n on the product paths: -5 nPr 2 = (-5)(-6).
                    CountCase{"-5", "2", "9223372013232455695", "30"},
                    CountCase{"-1", "2", "9223372030412324865", "2"},
                    // A negative r exceeds any n as an unsigned 32-bit number.
                    CountCase{"5", "-2", "0", "0"},
                    // Beyond 32 bits the operands are used as they are.
                    CountCase{"10000000000", "2", "0.49999999995e20", "99999999990000000000"},
                    CountCase{"10000000000", "10000000001", "0", "0"}));

TEST(Counting, StirlingPathsForLargeCounts) {
    // C(20000, 10000) = 2.24560266...e6018, P(20000, 10000) = 20000!/10000! = 6.3915683...e41677.
    EXPECT_EQ(CombinationsText(ZZ(20000), ZZ(10000), kBits, 8), "2.2456027e6018");
    EXPECT_EQ(PermutationsText(ZZ(20000), ZZ(10000), kBits, 8), "6.3915683e41677");
    EXPECT_EQ(PermutationsText(ZZ(10000), ZZ(10000), kBits, 8), "2.8462597e35659");
    // r greater than n gives 0 on the Stirling path too.
    EXPECT_EQ(CombinationsText(ZZ(10000), ZZ(20000), kBits, 8), "0");
    // Beyond 32 bits: 10^10 nCr (10^10 - 1) multiplies once; nPr takes Stirling's series.
    ZZ n = NTL::power_ZZ(10, 10);
    // C(n, n - 1) = n = 10^10, printed as "0.1e11". P(n, n - 1) equals (10^10)!, whose decimal
    // exponent is about 10^10 × (10 - log10 e) ≈ 9.5657e10.
    EXPECT_EQ(CombinationsText(n, n - 1, kBits, 8), "0.1e11");
    EXPECT_EQ(PermutationsText(n, n - 1, kBits, 8), "2.3257962e95657055186");
    // Too large for exact products: the running product in big floats, 10^1500000 / 5!.
    EXPECT_EQ(CombinationsText(NTL::power_ZZ(10, 300000), ZZ(5), kBits, 8), "0.83333333e1499998");
}

// 2^40 lies beyond 32 bits. The expected text is the exact falling product built term by term in
// NTL integers and printed with NTL's stream output.
TEST(Counting, LargeExactPermutationBeyondThirtyTwoBits) {
    ApplyPrecision(kBits, kDigits);
    ZZ n = NTL::power_ZZ(2, 40);
    std::string text = PermutationsText(n, ZZ(3000), kBits, kDigits);
    std::ostringstream expected;
    ZZ product(1);
    for (long i = 0; i < 3000; ++i) product *= n - i;
    expected << product;
    EXPECT_EQ(text, expected.str());
    // Too many digits for an exact product: an exponent text instead.
    std::string big = PermutationsText(NTL::power_ZZ(10, 5000) + 1, ZZ(5000), kBits, 10);
    EXPECT_EQ(big, "1e25000000");
}

// Each case must end in a BigNumberError of the given kind, never in an NTL error or a hang.
struct RefusedCase {
    const char* name;
    std::function<void()> call;
    BigFailure failure;
};
// The case name labels a failing case in the gtest output in place of an unprintable
// std::function.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedTest : public testing::TestWithParam<RefusedCase> {};

// Precision is reapplied because cases run in any order after tests that change it. Only
// BigNumberError is caught, so any other exception or a silent return fails the case.
TEST_P(RefusedTest, FailsWithItsKind) {
    ApplyPrecision(kBits, kDigits);
    try {
        GetParam().call();
        FAIL() << "no failure";
    } catch (const BigNumberError& e) {
        EXPECT_EQ(e.failure(), GetParam().failure) << e.what();
    }
}

const BigFailure kInvalid = BigFailure::InvalidInput;
const BigFailure kOverflow = BigFailure::Overflow;

// The kind depends on magnitude as well as on the argument: 0 ^ -1 and 0 ^ -0.5 are InvalidInput,
// while 0 ^ -1e30 is an Overflow.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RefusedTest,
    testing::Values(
        RefusedCase{"asin 2", [] { ArcSin(RR(2)); }, kInvalid},
        RefusedCase{"acos -1.5", [] { ArcCos(Read("-1.5")); }, kInvalid},
        RefusedCase{"atan core 1.5", [] { ArcTanCore(Read("1.5")); }, kInvalid},
        RefusedCase{"acosh 0.5", [] { AreaCosh(Read("0.5")); }, kInvalid},
        RefusedCase{"atanh 1", [] { AreaTanh(RR(1)); }, kInvalid},
        RefusedCase{"atanh -1", [] { AreaTanh(RR(-1)); }, kInvalid},
        RefusedCase{"hyperbolic kind", [] { Hyperbolic(RR(1), 'x'); }, kInvalid},
        RefusedCase{"sinh 1e30", [] { Hyperbolic(Read("1e30"), 's'); }, kOverflow},
        RefusedCase{"cosh -1e30", [] { Hyperbolic(Read("-1e30"), 'c'); }, kOverflow},
        RefusedCase{"exp 1e2000000", [] { ExpText(Read("1e2000000"), kBits, kDigits); }, kOverflow},
        RefusedCase{"10^1e2000000", [] { TenPowerText(Read("1e2000000"), kBits, kDigits); },
                    kOverflow},
        RefusedCase{"-2 ^ 0.5", [] { PowerText(RR(-2), Read("0.5"), kBits, kDigits); }, kInvalid},
        RefusedCase{"0 ^ -1", [] { PowerText(RR(0), RR(-1), kBits, kDigits); }, kInvalid},
        RefusedCase{"0 ^ -0.5", [] { PowerText(RR(0), Read("-0.5"), kBits, kDigits); }, kInvalid},
        RefusedCase{"0 ^ -1e30", [] { PowerText(RR(0), Read("-1e30"), kBits, kDigits); },
                    kOverflow},
        RefusedCase{"2 ^ -1e30", [] { PowerText(RR(2), Read("-1e30"), kBits, kDigits); },
                    kOverflow},
        RefusedCase{"10 ^ -1e18", [] { PowerText(RR(10), Read("-1e18"), kBits, kDigits); },
                    kOverflow},
        RefusedCase{"1e300 ^ 9e6",
                    [] { PowerText(Read("-1e300000000"), RR(9000001), kBits, kDigits); },
                    kOverflow},
        RefusedCase{"-2 ^ 1e7+0.5", [] { PowerText(RR(-2), Read("10000000.5"), kBits, kDigits); },
                    kInvalid},
        RefusedCase{"1e7 ^ 1e2000000",
                    [] { PowerText(Read("1e7"), Read("1e2000000"), kBits, kDigits); }, kOverflow},
        RefusedCase{"factorial -1", [] { FactorialText(RR(-1), kBits, kDigits); }, kInvalid},
        RefusedCase{"factorial integer -1", [] { FactorialInteger(ZZ(-1), kBits, kDigits, 999); },
                    kInvalid},
        RefusedCase{"-1 nCr -3", [] { CombinationsText(ZZ(-1), ZZ(-3), kBits, kDigits); },
                    kInvalid},
        RefusedCase{"-1 nCr -2^31", [] { CombinationsText(ZZ(-1), ZZ(INT32_MIN), kBits, kDigits); },
                    kInvalid},
        RefusedCase{"-1 nCr 2^31-1",
                    [] { CombinationsText(ZZ(-1), ZZ(INT32_MAX), kBits, kDigits); }, kInvalid},
        RefusedCase{"-1 nPr -3", [] { PermutationsText(ZZ(-1), ZZ(-3), kBits, kDigits); },
                    kInvalid},
        RefusedCase{"-10^20 nCr 5",
                    [] { CombinationsText(-NTL::power_ZZ(10, 20), ZZ(5), kBits, kDigits); },
                    kInvalid},
        RefusedCase{"-10^20 nPr 5",
                    [] { PermutationsText(-NTL::power_ZZ(10, 20), ZZ(5), kBits, kDigits); },
                    kInvalid}));

// The token is cancelled before any call, so each routine must check it before finishing and throw
// OperationCancelled. ArcTan is given 3500 bits and 1000 digits, which leaves that precision set
// for tests that run later.
TEST(Cancellation, LongWorkStopsWhenCancelled) {
    CancelToken token;
    token.Cancel();
    EXPECT_THROW(FactorialText(RR(10000), 350, 100, token), OperationCancelled);
    EXPECT_THROW(FactorialInteger(ZZ(5000), 350, 100, 10000, token), OperationCancelled);
    EXPECT_THROW(PermutationsText(ZZ(100000), ZZ(9000), 350, 100, token), OperationCancelled);
    EXPECT_THROW(CombinationsText(ZZ(100000), ZZ(9000), 350, 100, token), OperationCancelled);
    ApplyPrecision(3500, 1000);
    EXPECT_THROW(ArcTan(TextToFloat("0.3"), token), OperationCancelled);
}

// EXPECT_EQ on RR compares values exactly, so BigPi must equal ComputePi's result in every bit at
// each precision from 53 to 12000 bits.
TEST(Pi, MatchesNtlComputePiBitForBit) {
    for (long bits : {53L, 100L, 350L, 1000L, 3500L, 12000L}) {
        NTL::RR::SetPrecision(bits);
        RR ours = BigPi();
        RR ntl;
        NTL::ComputePi(ntl);
        EXPECT_EQ(ours, ntl) << bits;
    }
}

}  // namespace
