// Text forms of big numbers: float, integer and exponent texts, reading texts back, and the
// refusals that keep a bad display text from reaching NTL.
#include <NTL/RR.h>
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "big_number.h"

using NTL::RR;
using NTL::ZZ;

namespace {

// Reads at whatever precision was last applied.
RR Read(const char* text) { return TextToFloat(text); }

struct FloatCase {
    const char* value;  // read at 350 bits
    int digits;
    const char* text;
};
// Makes gtest name each case by its value and digit count rather than by its bytes.
void PrintTo(const FloatCase& c, std::ostream* os) { *os << c.value << " @" << c.digits; }

class FloatTextTest : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatTextTest, WritesTheDisplayForm) {
    const FloatCase& c = GetParam();
    // The output digits come from ApplyPrecision, and FloatText rounds to them. In the cases
    // below, 999.5 at 3 digits becomes "1000", and the layout turns to exponent form at 10000 and
    // below 0.0001.
    ApplyPrecision(350, c.digits);
    EXPECT_EQ(FloatText(Read(c.value)), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FloatTextTest,
    testing::Values(FloatCase{"1000", 100, "1000"}, FloatCase{"10000", 100, "0.1e5"},
                    FloatCase{"0.0001", 100, "0.0001"}, FloatCase{"0.00001", 100, "0.1e-4"},
                    FloatCase{"-2.5", 100, "-2.5"}, FloatCase{"0", 100, "0"},
                    FloatCase{"12.34", 100, "12.34"}, FloatCase{"123456", 3, "123000"},
                    FloatCase{"1234567", 3, "0.123e7"}, FloatCase{"0.000012", 3, "0.12e-4"},
                    FloatCase{"999.5", 3, "1000"}, FloatCase{"-999.5", 3, "-1000"},
                    FloatCase{"0.00012", 100, "0.00012"},
                    FloatCase{"1e-90000000", 5, "0.1e-89999999"}));

TEST(FloatText, OneThirdFillsTheOutputDigits) {
    ApplyPrecision(350, 100);
    // At 100 output digits, one third shows exactly 100 threes after the point, with no rounding
    // up of the last digit.
    EXPECT_EQ(FloatText(RR(1) / 3), "0." + std::string(100, '3'));
}

TEST(FloatText, ShowsTheExactBinaryValueOfADouble) {
    ApplyPrecision(350, 100);
    // The double's exact binary value needs fewer than 100 digits, so it shows in full instead of
    // as 9.80665.
    EXPECT_EQ(FloatText(NTL::conv<RR>(9.80665)),
              "9.8066499999999994230392985627986490726470947265625");
}

// NTL's stream output follows RR::OutputPrecision, which ApplyPrecision sets.
std::string NtlText(const RR& x) {
    std::ostringstream out;
    out << x;
    return out.str();
}

// Random values with a mantissa of `bits` bits and a binary exponent near `exponent`.
RR RandomValue(std::mt19937_64& gen, long bits, long exponent) {
    RR x;
    // The mantissa comes from RandomBits_ZZ plus 1, so it is never zero. Shifting by exponent -
    // bits puts the value near 2^exponent, and MakeRRPrec rounds it to `bits` bits. The sign is
    // random.
    NTL::MakeRRPrec(x, NTL::RandomBits_ZZ(bits) + 1, exponent - bits, bits);
    return gen() & 1 ? RR(-x) : x;
}

// FloatText gives NTL's decimal output character for character: random values of every size,
// at precisions where the output digits are fewer than, about as many as, and more than the bits
// carry, and the values where its rounding and layout change.
TEST(FloatText, WritesWhatNtlWrites) {
    // The fixed seed makes any failure repeat with the same values.
    std::mt19937_64 gen(11);
    const struct {
        int bits, digits, count;
    } settings[] = {{53, 1, 300},   {53, 17, 300},    {53, 100, 100},   {350, 100, 300},
                    {350, 30, 300}, {3500, 1000, 40}, {3500, 1200, 10}, {35000, 10000, 3},
                    {64, 3, 300},   {200, 2, 300}};
    const long exponents[] = {0,   1,    -1,    3,      -3,      10,      -10,      64,
                              -64, 1000, -1000, 123456, -123456, 3000000, -3000000, 1L << 40};
    for (const auto& s : settings) {
        ApplyPrecision(s.bits, s.digits);
        for (int i = 0; i < s.count; ++i) {
            // The exponent is drawn from the table and then moved by -3 to +3. The mantissa width
            // runs from 1 to the working bits, so values with fewer, equal and more digits than
            // shown all occur.
            long e = exponents[gen() % (sizeof exponents / sizeof exponents[0])];
            long width = 1 + static_cast<long>(gen() % static_cast<unsigned long>(s.bits));
            RR x = RandomValue(gen, width, e + static_cast<long>(gen() % 7) - 3);
            RR rounded;
            // Rounds to the working precision, so the value compared is one the calculator could
            // hold.
            NTL::conv(rounded, x);
            ASSERT_EQ(FloatText(rounded), NtlText(rounded))
                << s.bits << "/" << s.digits << " " << e << " " << width;
        }
    }
}

TEST(FloatText, WritesWhatNtlWritesAtRoundingAndLayoutEdges) {
    for (int digits : {1, 2, 3, 5, 20, 100}) {
        ApplyPrecision(400, digits);
        std::vector<RR> values;
        for (const char* t :
             {"0.5",     "9.5",    "99.5",    "999.5",    "0.95",    "0.0095",    "0.125",
              "2.5",     "1",      "10",      "1000",     "10000",   "0.001",     "0.0001",
              "0.00001", "123456", "1234567", "0.000012", "99999.5", "0.00099999"})
            values.push_back(TextToFloat(t));
        // The runs of n nines round up to a power of ten whenever n exceeds the digits shown. The
        // powers of ten span 10^-19 to 10^20.
        for (int n = 1; n <= 40; ++n) {
            // a run of nines one digit longer than shown, and powers of ten one unit off
            values.push_back(TextToFloat("0." + std::string(static_cast<size_t>(n), '9')));
            RR ten = power(RR(10), n - 20);
            values.push_back(ten);
            RR up, down;
            // (2m ± 1) · 2^(e - 1) lies half a unit of the mantissa's last bit on either side of
            // the power of ten, before MakeRR rounds it to the working precision.
            NTL::MakeRR(up, ten.mantissa() * 2 + 1, ten.exponent() - 1);
            NTL::MakeRR(down, ten.mantissa() * 2 - 1, ten.exponent() - 1);
            values.push_back(up);
            values.push_back(down);
            values.push_back(power(RR(2), -n * 7));
            values.push_back(power(RR(2), n * 7));
        }
        for (const RR& v : values) {
            ASSERT_EQ(FloatText(v), NtlText(v)) << NtlText(v) << " @" << digits;
            ASSERT_EQ(FloatText(-v), NtlText(-v)) << NtlText(v) << " @" << digits;
        }
    }
}

// Whole numbers that fit the output digits are written from their integer digits; NTL writes
// the same, trailing zeros and all, on both sides of the digits shown.
TEST(FloatText, WritesWholeNumbersAsNtlDoes) {
    for (int digits : {1, 2, 3, 4, 5, 17, 100, 1000}) {
        // 64 bits above the usual 3.5 bits per digit let every whole number tried here convert
        // exactly.
        ApplyPrecision(digits * 7 / 2 + 64, digits);
        std::vector<ZZ> wholes;
        for (long length : {1L, 2L, 3L, 4L, 5L, 6L, 30L, 99L, 100L, 101L, 999L, 1000L, 1001L}) {
            // Lengths more than two digits beyond those shown are skipped, so every number stays
            // within two digits of the display width.
            if (length > digits + 2) continue;
            const ZZ ten = NTL::power(ZZ(10), length - 1);
            for (long zeros : {0L, 1L, 3L, 4L, 5L}) {
                // With length 3 and one zero, the three numbers pushed are 100, 990, and a random
                // multiple of 10 in [100, 200).
                if (zeros >= length) continue;
                const ZZ unit = NTL::power(ZZ(10), zeros);
                wholes.push_back(ten);                                        // 10...0
                wholes.push_back(ten * 10 - unit);                            // 9...90...0
                wholes.push_back((NTL::RandomBnd(ten) + ten) / unit * unit);  // random
            }
            // Adds a number such as 101 with a final digit that is not zero.
            wholes.push_back(ten + 1);
        }
        for (const ZZ& n : wholes) {
            RR x;
            NTL::conv(x, n);
            ASSERT_EQ(FloatText(x), NtlText(x)) << n << " @" << digits;
            ASSERT_EQ(FloatText(-x), NtlText(-x)) << n << " @" << digits;
        }
    }
}

// TextToFloat reads "0.<digits>e<exponent>" to the same big float as NTL's decimal input.
TEST(TextToFloat, ReadsLongMantissasAndFarExponentsAsNtlDoes) {
    std::mt19937_64 gen(13);
    for (int bits : {53, 350, 3500, 12000}) {
        // The digits follow from the bits at about 3.5 bits per digit: 53 bits give 15 digits, 350
        // give 100, and 12000 give 3428.
        ApplyPrecision(bits, bits * 2 / 7);
        for (int i = 0; i < (bits > 3500 ? 6 : 60); ++i) {
            size_t count = 1 + gen() % static_cast<size_t>(bits > 3500 ? 4000 : bits);
            std::string digits(count, '0');
            for (char& c : digits) c = static_cast<char>('0' + gen() % 10);
            // The first and last digits are never zero, so each text is already in "0.<digits>"
            // form with no trailing zeros. One exponent in three is small, from -10 to 10.
            digits.front() = static_cast<char>('1' + gen() % 9);
            digits.back() = static_cast<char>('1' + gen() % 9);
            long exponent = static_cast<long>(gen() % 2000001) - 1000000;
            if (gen() % 3 == 0) exponent = static_cast<long>(gen() % 21) - 10;
            std::string text = (gen() & 1 ? "-0." : "0.") + digits + "e" + std::to_string(exponent);
            RR expected;
            NTL::conv(expected, text.c_str());
            ASSERT_EQ(TextToFloat(text), expected) << bits << " " << count << " e" << exponent;
        }
    }
}

TEST(ApplyPrecision, KeepsTheLowerBounds) {
    // Bits below 53 are raised to 53, and output digits below 1 are raised to 1.
    ApplyPrecision(10, -5);
    EXPECT_EQ(RR::precision(), 53);
    EXPECT_EQ(RR::OutputPrecision(), 1);
    ApplyPrecision(400, 120);
    EXPECT_EQ(RR::precision(), 400);
    EXPECT_EQ(RR::OutputPrecision(), 120);
}

TEST(IntegerText, AgreesWithNtlForLargeAndNegativeIntegers) {
    std::mt19937_64 gen(7);
    for (long bitsize : {1L, 63L, 64L, 65L, 1000L, 50000L, 300000L}) {
        // The + 1 keeps n nonzero. Zero is checked separately below.
        ZZ n = NTL::RandomBits_ZZ(bitsize) + 1;
        if (gen() & 1) n = -n;
        std::ostringstream ntl;
        ntl << n;
        EXPECT_EQ(IntegerText(n), ntl.str()) << bitsize;
    }
    EXPECT_EQ(IntegerText(ZZ(0)), "0");
}

// Numbers of more than 65,536 digits are written and read in pieces cut at powers of ten: the
// zeros at the cuts stay, and a cancelled token stops the work between pieces.
TEST(IntegerText, LongNumbersKeepTheZerosAtTheCutsBothWays) {
    ApplyPrecision(53, 16);
    const ZZ ten(10);
    // Each case crosses the 65,536-digit piece size. Zeros sit at the cuts, a 1 sits at both ends
    // of a 300,002-digit number, and 999,990 nines form the last case.
    const std::pair<std::string, ZZ> cases[] = {
        {"1" + std::string(65536, '0'), NTL::power(ten, 65536)},
        {"1" + std::string(300000, '0') + "1", NTL::power(ten, 300001) + 1},
        {"-9" + std::string(150000, '0') + "12" + std::string(70000, '0'),
         -(9 * NTL::power(ten, 150002) + 12) * NTL::power(ten, 70000)},
        {std::string(999990, '9'), NTL::power(ten, 999990) - 1}};
    for (const auto& [text, value] : cases) {
        EXPECT_TRUE(FloorToInteger(ReadWholeNumber(text)) == value) << text.size();
        EXPECT_TRUE(IntegerText(value) == text) << text.size();
    }
    // With a cancelled token in scope, a three-digit number still comes out. A 100,001-digit
    // number and a 100,000-digit text, both over the piece size, throw OperationCancelled.
    CancelToken cancelled;
    cancelled.Cancel();
    const CancelScope scope(cancelled);
    EXPECT_EQ(IntegerText(ZZ(123)), "123");
    EXPECT_THROW(IntegerText(NTL::power(ZZ(10), 100000)), OperationCancelled);
    EXPECT_THROW(ReadWholeNumber(std::string(100000, '7')), OperationCancelled);
}

struct BadText {
    const char* text;
    BigFailure failure;
};
void PrintTo(const BadText& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class TextToFloatRefusal : public testing::TestWithParam<BadText> {};

TEST_P(TextToFloatRefusal, FailsCleanly) {
    ApplyPrecision(350, 100);
    // FAIL returns from the test, so reaching it means the text was accepted. The catch then
    // checks the kind of failure.
    try {
        TextToFloat(GetParam().text);
        FAIL() << "accepted";
    } catch (const BigNumberError& e) {
        EXPECT_EQ(e.failure(), GetParam().failure) << e.what();
    }
}

// Texts that are not numbers give InvalidInput, including a lone sign, a dangling exponent,
// spaces, a leading '+' and a nested exponent. Exponents too large for the range give Overflow.
INSTANTIATE_TEST_SUITE_P(
    NotNumbers, TextToFloatRefusal,
    testing::Values(
        BadText{"", BigFailure::InvalidInput}, BadText{"-", BigFailure::InvalidInput},
        BadText{"1.5e", BigFailure::InvalidInput}, BadText{"1.5e-", BigFailure::InvalidInput},
        BadText{"abc", BigFailure::InvalidInput}, BadText{"1.2.3", BigFailure::InvalidInput},
        BadText{"+5", BigFailure::InvalidInput}, BadText{" 12", BigFailure::InvalidInput},
        BadText{"12 ", BigFailure::InvalidInput}, BadText{".", BigFailure::InvalidInput},
        BadText{"--1", BigFailure::InvalidInput}, BadText{"1e5x", BigFailure::InvalidInput},
        BadText{"1.0e(5e3)", BigFailure::InvalidInput},
        BadText{"1e99999999999999999999", BigFailure::Overflow},
        BadText{"1e-99999999999999999999", BigFailure::Overflow},
        BadText{"1e200000000000000000", BigFailure::Overflow},
        BadText{"0.001e-99999999999999999", BigFailure::Overflow}));

TEST(TextToFloat, ReadsWhatNtlReads) {
    ApplyPrecision(350, 100);
    // These show forms that are accepted: a trailing or leading point, an upper-case E, a '+' on
    // the exponent (unlike on the number itself), and leading zeros.
    const char* texts[] = {
        "5.",        ".5",         "-0.25e-3",
        "1E5",       "1e+5",       "007.500",
        "1e8000000", "1e-8000000", "123456789012345678901234567890.123456789e-20"};
    for (const char* t : texts) {
        RR expected;
        NTL::conv(expected, t);
        EXPECT_EQ(TextToFloat(t), expected) << t;
    }
}

TEST(TextToFloat, ZeroTakesAnyExponent) {
    // Zero with an exponent beyond the range stays zero. A nonzero mantissa with such an exponent,
    // such as "0.001e-99999999999999999", overflows instead.
    EXPECT_TRUE(IsZero(TextToFloat("0e999999999999999999999")));
    EXPECT_TRUE(IsZero(TextToFloat("-0.000e-999999999999999999999")));
}

// The 20,000 random digits far exceed the 100 shown, yet the value read must round exactly as
// NTL's conversion of the full text does.
TEST(TextToFloat, AGiantPastedMantissaRoundsLikeTheFullText) {
    ApplyPrecision(350, 100);
    std::mt19937 gen(3);
    for (int trial = 0; trial < 5; ++trial) {
        std::string digits = "0.";
        for (int i = 0; i < 20000; ++i) digits += static_cast<char>('0' + gen() % 10);
        RR expected;
        NTL::conv(expected, digits.c_str());
        EXPECT_EQ(TextToFloat(digits), expected);
    }
}

struct FloorCase {
    const char* value;
    const char* floor;
};
TEST(FloorToInteger, RoundsTowardMinusInfinity) {
    ApplyPrecision(350, 100);
    // The floor is taken toward minus infinity, so -2.7 gives -3 and -0.5 gives -1.
    const FloorCase cases[] = {{"2.7", "2"},   {"-2.7", "-3"},
                               {"-3", "-3"},   {"0.5", "0"},
                               {"-0.5", "-1"}, {"1e30", "1000000000000000000000000000000"}};
    for (const FloorCase& c : cases)
        EXPECT_EQ(IntegerText(FloorToInteger(Read(c.value))), c.floor) << c.value;
}

// Whole numbers keep every digit at 53 bits (16 digits); other texts are read at the working
// precision, so their floor is that of the rounded value.
TEST(ReadWholeNumber, KeepsEveryDigitOfAWholeNumberOnly) {
    ApplyPrecision(53, 16);
    const std::string big = "1" + std::string(999, '0') + "7";
    const std::string wide = "12345678901234567890123456789";
    // The last case is not whole, so it is read at 53 bits. Its floor is then that of the nearest
    // 53-bit value, 12345678901234567168.
    const FloorCase cases[] = {{big.c_str(), big.c_str()},
                               {"-123456789012345678901", "-123456789012345678901"},
                               {"123456789012345678901.000", "123456789012345678901"},
                               {"1.23456789012345678901e20", "123456789012345678901"},
                               {"0.1e25", "1000000000000000000000000"},
                               {"2.5", "2"},
                               {"-2.5", "-3"},
                               {"0", "0"},
                               {"12345678901234567890.5", "12345678901234567168"}};
    for (const FloorCase& c : cases)
        EXPECT_EQ(IntegerText(FloorToInteger(ReadWholeNumber(c.value))), c.floor) << c.value;
    // The value read keeps its bits through comparisons.
    EXPECT_TRUE(ReadWholeNumber(wide) != TextToFloat(wide));
    EXPECT_THROW(ReadWholeNumber("1.5e"), BigNumberError);
}

TEST(FloorToInteger, RefusesAnIntegerTooLongToShow) {
    ApplyPrecision(350, 100);
    // A floor with about 900,000 digits is produced. One with about 2,000,000 digits is refused
    // with Overflow.
    EXPECT_NO_THROW(FloorToInteger(Read("1e900000")));
    try {
        FloorToInteger(Read("1e2000000"));
        FAIL();
    } catch (const BigNumberError& e) {
        EXPECT_EQ(e.failure(), BigFailure::Overflow);
    }
}

TEST(SplitExponentText, SeparatesMantissaAndExponent) {
    ApplyPrecision(350, 100);
    // The mantissa comes back as a float and the exponent as an integer. The exponent is 0 when
    // the text has no 'e', and it is kept exactly even far beyond a long.
    ExponentParts p = SplitExponentText("2.5e-35663");
    EXPECT_EQ(p.mantissa, Read("2.5"));
    EXPECT_EQ(IntegerText(p.exponent), "-35663");
    p = SplitExponentText("-7.25");
    EXPECT_EQ(p.mantissa, Read("-7.25"));
    EXPECT_EQ(IntegerText(p.exponent), "0");
    EXPECT_EQ(IntegerText(SplitExponentText("1e+5").exponent), "5");
    p = SplitExponentText("0.1e123456789012345678901234567890");
    EXPECT_EQ(IntegerText(p.exponent), "123456789012345678901234567890");
    // A missing or signed-only exponent, a letter after 'e', a missing mantissa and a second
    // exponent are all refused.
    for (const char* bad : {"1e", "1e-", "1e+", "1ex", "e5", "1.0e(2e5)", "1e5e6"})
        EXPECT_THROW(SplitExponentText(bad), BigNumberError) << bad;
}

struct NormalizeCase {
    const char* text;
    const char* normal;
};
void PrintTo(const NormalizeCase& c, std::ostream* os) { *os << c.text; }

class NormalizeTest : public testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeTest, BringsTheMantissaIntoOneToTen) {
    // The mantissa is moved so that one digit stands before the point, and the exponent changes by
    // the same count. For example, 284.6e5 becomes 2.846e7, and 0.5 becomes 5e-1. Trailing zeros
    // such as those in 1.000e-7 are kept.
    EXPECT_EQ(NormalizeExponentText(GetParam().text, 350, 100), GetParam().normal);
}

INSTANTIATE_TEST_SUITE_P(
    Mantissas, NormalizeTest,
    testing::Values(NormalizeCase{"284.6e5", "2.846e7"}, NormalizeCase{"0.05e3", "5e1"},
                    NormalizeCase{"10e4", "10e4"}, NormalizeCase{"1e5", "1e5"},
                    NormalizeCase{"1.000e-7", "1.000e-7"}, NormalizeCase{"7", "7"},
                    NormalizeCase{"0.5", "5e-1"}, NormalizeCase{"12.5e-3", "1.25e-2"},
                    NormalizeCase{"3e-999999", "3e-999999"},
                    NormalizeCase{"0.00000000000000000000000000000000025e10", "2.5e-24"},
                    NormalizeCase{"25e123456789012345678901234567890",
                                  "2.5e123456789012345678901234567891"},
                    NormalizeCase{"0.7e-1000", "7e-1001"}));

TEST(NormalizeExponentText, FarMantissasLandInOneToTen) {
    // 3 followed by 5000 zeros is 3e5000, so e-3 gives 3e4997. In the second text, the first
    // nonzero digit is 5001 places after the point, which gives 3.1e-5001 and then 3.1e-4997 after
    // e4.
    std::string t = NormalizeExponentText("3" + std::string(5000, '0') + "e-3", 350, 100);
    EXPECT_EQ(t, "3e4997");
    t = NormalizeExponentText("0." + std::string(5000, '0') + "31e4", 350, 100);
    EXPECT_EQ(t, "3.1e-4997");
}

TEST(NormalizeExponentText, RefusesAMantissaThatIsNotPositive) {
    // Zero and negative mantissas are refused.
    EXPECT_THROW(NormalizeExponentText("0e5", 350, 100), BigNumberError);
    EXPECT_THROW(NormalizeExponentText("-2e5", 350, 100), BigNumberError);
}

// Exact products as the constant and unit tables write them: decimals taken exactly, one rounding
// at the end, so a short decimal shows as itself and a quotient to the last digit shown.
struct ProductCase {
    const char* x;
    const char* product;
    const char* shown;
};
void PrintTo(const ProductCase& c, std::ostream* os) { *os << c.x << " x " << c.product; }

class ExactProduct : public testing::TestWithParam<ProductCase> {};

TEST_P(ExactProduct, ShowsTheExactValue) {
    // At 30 digits, a product whose exact value is short shows in full. For example, 6.02214076e23
    // × 1.380649e-23 is exactly 8.31446261815324. A quotient such as 1/3 fills all 30 digits.
    ApplyPrecision(200, 30);
    EXPECT_EQ(FloatText(TimesProduct(TextToFloat(GetParam().x), GetParam().product)),
              GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ExactProduct,
    testing::Values(ProductCase{"1", "9.80665", "9.80665"}, ProductCase{"3", "0.0254", "0.0762"},
                    ProductCase{"-2", "1e-10", "-0.2e-9"}, ProductCase{"0", "pi^9", "0"},
                    ProductCase{"1", "6.62607015e-34", "0.662607015e-33"},
                    ProductCase{"1", "6.02214076e23*1.380649e-23", "8.31446261815324"},
                    ProductCase{"1", "1/3", "0.333333333333333333333333333333"},
                    ProductCase{"1", "2.5E+2/0.5^2", "1000"}, ProductCase{"1", "2^9/2^9", "1"},
                    ProductCase{"1", "pi", "3.14159265358979323846264338328"},
                    ProductCase{"1", "180/pi^2*pi", "57.2957795130823208767981548141"},
                    ProductCase{"7", "101325/760", "933.256578947368421052631578947"}));

TEST(ExactProduct, RefusesTextsThatAreNoProduct) {
    ApplyPrecision(200, 30);
    // Every text here is refused with InvalidInput. They include empty factors, a division by
    // zero, a power of 0, 2^10, spaces, parentheses, a sum, an exponent out of range and a
    // 61-digit number.
    for (const char* text : {"", "*2", "2*", "2**3", "1/0", "2/0.0", "pi^0", "2^10", "2^", "-1",
                             "1e", "1e999", "1.2.3", "2 * 3", "(2)", "pie", "1+1", "1e-",
                             "1234567890123456789012345678901234567890123456789012345678901"}) {
        try {
            TimesProduct(NTL::RR(1), text);
            // ADD_FAILURE, unlike FAIL, lets the loop go on to the remaining texts.
            ADD_FAILURE() << '"' << text << "\" accepted";
        } catch (const BigNumberError& e) {
            EXPECT_EQ(e.failure(), BigFailure::InvalidInput) << text;
        }
    }
}

}  // namespace
