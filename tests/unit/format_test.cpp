/*
 * Checks the conversions between doubles and the display text, plus a few platform helpers.
 * FormatDouble is driven through its three branches: integers in the signed 64-bit range, fixed
 * notation with ten decimals, and exponent notation. DisplayToDouble is fed texts showing it reads
 * only the leading plain decimal number. Further tests chain the two, showing what a round trip
 * keeps, and repeat them under a comma-decimal locale.
 */
#include "format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "platform.h"

namespace {

// One parameter row: a double and the exact text FormatDouble must give for it.
struct FormatCase {
    double value;
    const char* text;
};

// Lets gtest name a failing parameter by its expected text instead of dumping the struct's bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.text; }

const double INF = std::numeric_limits<double>::infinity();

class FormatDoubleTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatDoubleTest, WritesTheDisplayText) {
    EXPECT_EQ(FormatDouble(GetParam().value), GetParam().text);
}

// The cases sit on each branch's edges: 9223372036854774784, the largest double below 2^63, still
// prints as an integer while 2^63 itself goes to exponent form; 9999999999.5 stays fixed but 1e10
// + 0.5 does not; 1e-10 is fixed and 9e-11 is not.
INSTANTIATE_TEST_SUITE_P(
    Branches, FormatDoubleTest,
    testing::Values(
        // integral values in the signed 64-bit range
        FormatCase{0.0, "0"}, FormatCase{-0.0, "0"}, FormatCase{42, "42"}, FormatCase{-7, "-7"},
        FormatCase{1e10, "10000000000"}, FormatCase{-1e10, "-10000000000"},
        FormatCase{1e18, "1000000000000000000"},
        FormatCase{-9223372036854775808.0, "-9223372036854775808"},
        FormatCase{9223372036854774784.0, "9223372036854774784"},
        // fixed branch, trailing zeros kept
        FormatCase{2.5, "2.5000000000"}, FormatCase{0.1 + 0.2, "0.3000000000"},
        FormatCase{1.0 / 3, "0.3333333333"}, FormatCase{1e-10, "0.0000000001"},
        FormatCase{-1e-10, "-0.0000000001"}, FormatCase{9999999999.5, "9999999999.5000000000"},
        // exponent branch
        FormatCase{1e10 + 0.5, "1.0000000000e+10"}, FormatCase{1e10 + 1.5, "1.0000000002e+10"},
        FormatCase{9223372036854775808.0, "9.2233720369e+18"}, FormatCase{1e19, "1.0000000000e+19"},
        FormatCase{-1e19, "-1.0000000000e+19"}, FormatCase{9e-11, "9.0000000000e-11"},
        FormatCase{-9e-11, "-9.0000000000e-11"}, FormatCase{1e-300, "1.0000000000e-300"},
        FormatCase{INF, "inf"}, FormatCase{-INF, "-inf"}));

// The NaN text itself is left open; only that it is non-empty and reads back as 0 is fixed, since
// the reader takes no NaN spelling.
TEST(FormatDouble, NanGivesSomeTextAndReadsBackAsNumberOrZero) {
    const wxString text = FormatDouble(std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(DisplayToDouble(text), 0.0);
}

struct ReadCase {
    const char* text;
    double value;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class DisplayToDoubleTest : public testing::TestWithParam<ReadCase> {};

// Examples: "3.5e" stops before the dangling exponent and gives 3.5, "2*2*3" stops at the first
// operator and gives 2, and text without leading digits gives 0.
TEST_P(DisplayToDoubleTest, ReadsTheLongestNumberInFront) {
    EXPECT_EQ(DisplayToDouble(wxString::FromUTF8(GetParam().text)), GetParam().value)
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DisplayToDoubleTest,
    testing::Values(ReadCase{"", 0}, ReadCase{"0012", 12}, ReadCase{"-4.25", -4.25},
                    ReadCase{"1e3", 1000}, ReadCase{"7.", 7}, ReadCase{".5", 0.5},
                    ReadCase{"12abc", 12}, ReadCase{"3.5e", 3.5}, ReadCase{"1.5e-", 1.5},
                    ReadCase{"1E+2", 100}, ReadCase{"  +5", 5}, ReadCase{"ERROR: UNDEFINED", 0},
                    ReadCase{"-", 0}, ReadCase{".", 0}, ReadCase{"abc", 0}, ReadCase{"2*2*3", 2},
                    // only plain decimal numbers: no hexadecimal, infinity or NaN spellings
                    ReadCase{"nan", 0}, ReadCase{"inf", 0}, ReadCase{"-inf", 0},
                    ReadCase{"0x10", 0}, ReadCase{"1e400", INF}, ReadCase{"-1e400", -INF},
                    ReadCase{"1e-400", 0}, ReadCase{"0.3333333333", 0.3333333333},
                    ReadCase{"9223372036854775808", 9223372036854775808.0},
                    ReadCase{"\xE2\x88\x9A"
                             "4",
                             0}));

// FormatDouble(INF) gives "inf", which the reader refuses, so an infinity read back from the
// display becomes 0.
TEST(DisplayToDouble, FormattedInfinitiesReadBack) {
    EXPECT_EQ(DisplayToDouble(FormatDouble(INF)), 0.0) << "inf is not a plain number";
    EXPECT_EQ(DisplayToDouble(FormatDouble(1e300)), 1e300);
}

// Only ten decimals survive: 123456789012.345 shows as 1.2345678901e+11 and reads back as
// 1.2345678901e11.
TEST(DisplayToDouble, RoundTripKeepsTenDecimals) {
    EXPECT_EQ(FormatDouble(DisplayToDouble(FormatDouble(2.0 / 3))), "0.6666666667");
    EXPECT_EQ(DisplayToDouble(FormatDouble(1.0 / 3)), 0.3333333333);
    EXPECT_EQ(DisplayToDouble(FormatDouble(123456789012.345)), 1.2345678901e11);
}

// A desktop with a comma decimal separator must not change what the display shows or reads.
TEST(Conversions, IgnoreTheUsersNumericLocale) {
    // setlocale's returned string may be overwritten by the next call, so the name is copied
    // before switching.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(FormatDouble(2.5), "2.5000000000");
    EXPECT_EQ(FormatDouble(1e20), "1.0000000000e+20");
    EXPECT_EQ(DisplayToDouble("2.5"), 2.5);
    // The comma ends the number, so "2,5" reads as 2.
    EXPECT_EQ(DisplayToDouble("2,5"), 2.0);
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Platform, IntegerTextsAndPaths) {
    // The minimum is written as -max - 1 because the literal 9223372036854775808 does not fit a
    // signed long long.
    EXPECT_EQ(FormatInt64(-9223372036854775807LL - 1), "-9223372036854775808");
    EXPECT_EQ(FormatUInt64(18446744073709551615ULL), "18446744073709551615");
    // Backslashes in the tail become slashes, and the parts are joined with one separator.
    EXPECT_EQ(JoinPath("/opt/numarix", "\\Resources\\icons\\numarix.ico"),
              "/opt/numarix/Resources/icons/numarix.ico");
    const uint64_t before = NowMs();
    EXPECT_GE(NowMs(), before);
}

}  // namespace
