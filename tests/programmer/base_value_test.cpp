/*
 * Tests BaseValue, a signed 64-bit value that keeps a text for each of four bases, using a case
 * table for each behaviour. Of builds every value through Assign. The parameterized suites check
 * four things: the four texts of chosen values, that every text reads back through FromText, which
 * texts FromText accepts or refuses (a refusal must keep the old value), and that the binary and
 * unary operations wrap on 64 bits. After each operation the texts are compared with those of a
 * freshly built value, so texts that failed to follow the value would show.
 */
#include "base_value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

namespace {

constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
// BASES and BASE_NAMES are parallel arrays. PrintTo also indexes BASE_NAMES by a NumberBase value,
// which relies on HEX through BIN being 0 through 3 in this order.
const NumberBase BASES[] = {HEX, DEC, OCT, BIN};
const char* const BASE_NAMES[] = {"HEX", "DEC", "OCT", "BIN"};

BaseValue Of(int64_t v) {
    BaseValue value;
    value.Assign(v);
    return value;
}

struct TextsCase {
    int64_t value;
    const char* hex;
    const char* dec;
    const char* oct;
    const char* bin;
};

// gtest finds these PrintTo overloads by argument lookup and uses them to name a failing case by
// its value.
void PrintTo(const TextsCase& c, std::ostream* os) { *os << c.value; }

class BaseValueTexts : public testing::TestWithParam<TextsCase> {};

TEST_P(BaseValueTexts, AllFourTextsOfTheValue) {
    const TextsCase& c = GetParam();
    const BaseValue value = Of(c.value);
    EXPECT_EQ(value.Value(), c.value);
    EXPECT_EQ(value.TextFor(HEX), c.hex);
    EXPECT_EQ(value.TextFor(DEC), c.dec);
    EXPECT_EQ(value.TextFor(OCT), c.oct);
    EXPECT_EQ(value.TextFor(BIN), c.bin);
}

// Sixteen groups of "1111 " give 16 × 5 = 80 characters, which the copy test checks.
const char* const ALL_ONES =
    "1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 ";

INSTANTIATE_TEST_SUITE_P(
    Values, BaseValueTexts,
    testing::Values(
        TextsCase{0, "0", "0", "0", "0"},
        TextsCase{-1, "FFFFFFFFFFFFFFFF", "-1", "1777777777777777777777", ALL_ONES},
        TextsCase{MIN, "8000000000000000", "-9223372036854775808", "1000000000000000000000",
                  "1000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 "
                  "0000 "},
        TextsCase{MAX, "7FFFFFFFFFFFFFFF", "9223372036854775807", "777777777777777777777",
                  "0111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 "
                  "1111 "},
        TextsCase{5, "5", "5", "5", "0101 "}, TextsCase{16, "10", "16", "20", "0001 0000 "},
        TextsCase{255, "FF", "255", "377", "1111 1111 "},
        TextsCase{256, "100", "256", "400", "0001 0000 0000 "},
        // Inner zero groups stay.
        TextsCase{0x10001, "10001", "65537", "200001", "0001 0000 0000 0000 0001 "}));

TEST(BaseValue, StartsAtZeroAndCopiesAllTexts) {
    const BaseValue fresh;
    EXPECT_EQ(fresh.Value(), 0);
    for (NumberBase base : BASES) EXPECT_EQ(fresh.TextFor(base), "0");
    BaseValue copy = fresh;
    // Assigning a new value to the copy must leave the original's texts untouched.
    copy = Of(-1);
    EXPECT_EQ(copy.TextFor(BIN).length(), 80u);
    EXPECT_EQ(fresh.TextFor(HEX), "0");
}

TEST(BaseValue, EveryTextReadsBackToItsValueInItsBase) {
    const int64_t values[] = {0,          1,
                              -1,         MIN,
                              MAX,        MIN + 1,
                              255,        256,
                              -16,        0x123456789ABCDEF,
                              -123456789, 0x0F0F0F0F0F0F0F0F};
    for (int64_t v : values) {
        for (int i = 0; i < 4; ++i) {
            BaseValue read;
            // FromText must accept exactly what TextFor wrote, including binary group spaces and
            // 64-bit patterns such as sixteen F's for -1.
            EXPECT_TRUE(read.FromText(Of(v).TextFor(BASES[i]), BASES[i]))
                << v << " in " << BASE_NAMES[i];
            EXPECT_EQ(read.Value(), v) << BASE_NAMES[i];
            EXPECT_EQ(read.TextFor(BASES[i]), Of(v).TextFor(BASES[i]));
        }
    }
}

struct ReadCase {
    const char* text;
    NumberBase base;
    bool read;
    // Ignored when read is false, because the value must then stay 42.
    int64_t value;  // when read
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" in " << BASE_NAMES[c.base];
}

class BaseValueFromText : public testing::TestWithParam<ReadCase> {};

TEST_P(BaseValueFromText, ReadsNumbersAndRefusesTheRestKeepingTheValue) {
    const ReadCase& c = GetParam();
    // The value starts at 42, so a refused text that changed the value would show.
    BaseValue value = Of(42);
    EXPECT_EQ(value.FromText(c.text, c.base), c.read);
    const int64_t expected = c.read ? c.value : 42;
    EXPECT_EQ(value.Value(), expected);
    EXPECT_EQ(value.TextFor(DEC), Of(expected).TextFor(DEC)) << "texts follow the value";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BaseValueFromText,
    testing::Values(
        ReadCase{"0101 ", BIN, true, 5}, ReadCase{"101", BIN, true, 5},
        ReadCase{"FFFFFFFFFFFFFFFF", HEX, true, -1}, ReadCase{"ffffffffffffffff", HEX, true, -1},
        ReadCase{"9223372036854775808", DEC, true, MIN},
        ReadCase{"18446744073709551615", DEC, true, -1},
        ReadCase{"-9223372036854775808", DEC, true, MIN}, ReadCase{"-10", HEX, true, -16},
        ReadCase{"-101", BIN, true, -5}, ReadCase{"0x1A", HEX, true, 26},
        ReadCase{"  +7", DEC, true, 7}, ReadCase{"1777777777777777777777", OCT, true, -1},
        ReadCase{"000000000000000000000000000000000000005", DEC, true, 5},
        // No number of the base, or more than 64 bits.
        ReadCase{"", DEC, false, 0}, ReadCase{"   ", HEX, false, 0}, ReadCase{"-", DEC, false, 0},
        ReadCase{"2", BIN, false, 0}, ReadCase{"12", BIN, false, 0}, ReadCase{"178", OCT, false, 0},
        ReadCase{"1A", DEC, false, 0}, ReadCase{"G", HEX, false, 0}, ReadCase{"0x", HEX, false, 0},
        ReadCase{"5-", DEC, false, 0}, ReadCase{"ERROR: UNDEFINED", DEC, false, 0},
        ReadCase{"18446744073709551616", DEC, false, 0},
        ReadCase{"99999999999999999999999", DEC, false, 0},
        ReadCase{"10000000000000000", HEX, false, 0},
        ReadCase{"2000000000000000000000", OCT, false, 0},
        ReadCase{"1 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 "
                 "0000 0000 0000 ",
                 BIN, false, 0}));

struct BinaryCase {
    const char* name;
    // Each case names a free function and passes its address, so one test body covers every
    // operation.
    BaseValue (*operation)(const BaseValue&, const BaseValue&);
    int64_t a, b, expected;
};

void PrintTo(const BinaryCase& c, std::ostream* os) {
    *os << c.name << '(' << c.a << ", " << c.b << ')';
}

class BaseValueBinary : public testing::TestWithParam<BinaryCase> {};

TEST_P(BaseValueBinary, WrapsOn64Bits) {
    const BinaryCase& c = GetParam();
    const BaseValue result = c.operation(Of(c.a), Of(c.b));
    EXPECT_EQ(result.Value(), c.expected);
    for (NumberBase base : BASES) EXPECT_EQ(result.TextFor(base), Of(c.expected).TextFor(base));
}

INSTANTIATE_TEST_SUITE_P(
    Operations, BaseValueBinary,
    testing::Values(
        BinaryCase{"Add", Add, MAX, 1, MIN}, BinaryCase{"Add", Add, -1, -1, -2},
        BinaryCase{"Subtract", Subtract, MIN, 1, MAX}, BinaryCase{"Subtract", Subtract, 3, 5, -2},
        BinaryCase{"Multiply", Multiply, MAX, 2, -2},
        BinaryCase{"Multiply", Multiply, MIN, -1, MIN},
        BinaryCase{"Multiply", Multiply, 0x100000000, 0x100000000, 0},
        BinaryCase{"Divide", Divide, 7, -2, -3}, BinaryCase{"Divide", Divide, -7, 2, -3},
        BinaryCase{"Divide", Divide, MIN, -1, MIN}, BinaryCase{"Divide", Divide, MIN, 1, MIN},
        BinaryCase{"Divide", Divide, MAX, -1, -MAX}, BinaryCase{"Modulo", Modulo, 7, -2, 1},
        BinaryCase{"Modulo", Modulo, -7, 2, -1}, BinaryCase{"Modulo", Modulo, MIN, -1, 0},
        BinaryCase{"Modulo", Modulo, MIN, MAX, -1},
        BinaryCase{"BitAnd", BitAnd, 0xFF0, 0x0FF, 0x0F0},
        BinaryCase{"BitOr", BitOr, 0xF00, 0x00F, 0xF0F}, BinaryCase{"BitXor", BitXor, -1, 0xF, -16},
        BinaryCase{"BitNand", BitNand, 0, 0, -1}, BinaryCase{"BitNor", BitNor, 0, 0, -1},
        BinaryCase{"BitXnor", BitXnor, 0, 0, -1}, BinaryCase{"BitNand", BitNand, -1, -1, 0},
        BinaryCase{"BitNor", BitNor, 5, 2, -8}, BinaryCase{"BitXnor", BitXnor, 5, 5, -1},
        // The count is the low six bits of the right operand.
        BinaryCase{"ShiftLeft", ShiftLeft, 1, 0, 1}, BinaryCase{"ShiftLeft", ShiftLeft, 1, 63, MIN},
        BinaryCase{"ShiftLeft", ShiftLeft, 1, 64, 1}, BinaryCase{"ShiftLeft", ShiftLeft, 1, 65, 2},
        BinaryCase{"ShiftLeft", ShiftLeft, 1, -1, MIN},
        BinaryCase{"ShiftLeft", ShiftLeft, -1, 63, MIN},
        BinaryCase{"ShiftLeft", ShiftLeft, 3, MIN, 3},
        BinaryCase{"ShiftRight", ShiftRight, -8, 1, -4},
        BinaryCase{"ShiftRight", ShiftRight, -1, 63, -1},
        BinaryCase{"ShiftRight", ShiftRight, MIN, 63, -1},
        BinaryCase{"ShiftRight", ShiftRight, MIN, -1, -1},
        BinaryCase{"ShiftRight", ShiftRight, MAX, 62, 1},
        BinaryCase{"ShiftRight", ShiftRight, MAX, 63, 0},
        BinaryCase{"ShiftRight", ShiftRight, -8, 0, -8},
        BinaryCase{"ShiftRight", ShiftRight, -8, 64, -8},
        BinaryCase{"ShiftRight", ShiftRight, 256, 65, 128}));

struct UnaryCase {
    const char* name;
    BaseValue (*operation)(const BaseValue&);
    int64_t a, expected;
};

void PrintTo(const UnaryCase& c, std::ostream* os) { *os << c.name << '(' << c.a << ')'; }

class BaseValueUnary : public testing::TestWithParam<UnaryCase> {};

TEST_P(BaseValueUnary, WrapsOn64Bits) {
    const UnaryCase& c = GetParam();
    const BaseValue result = c.operation(Of(c.a));
    EXPECT_EQ(result.Value(), c.expected);
    for (NumberBase base : BASES) EXPECT_EQ(result.TextFor(base), Of(c.expected).TextFor(base));
}

INSTANTIATE_TEST_SUITE_P(
    Operations, BaseValueUnary,
    testing::Values(UnaryCase{"RotateLeft", RotateLeft, MIN, 1},
                    UnaryCase{"RotateLeft", RotateLeft, MIN + 1, 3},
                    UnaryCase{"RotateLeft", RotateLeft, 0x4000000000000000, MIN},
                    UnaryCase{"RotateLeft", RotateLeft, -1, -1},
                    UnaryCase{"RotateRight", RotateRight, 1, MIN},
                    UnaryCase{"RotateRight", RotateRight, MIN, 0x4000000000000000},
                    UnaryCase{"RotateRight", RotateRight, 3, MIN + 1},
                    UnaryCase{"BitNot", BitNot, 0, -1}, UnaryCase{"BitNot", BitNot, MIN, MAX},
                    UnaryCase{"Negate", Negate, MIN, MIN}, UnaryCase{"Negate", Negate, 5, -5},
                    UnaryCase{"Negate", Negate, 0, 0}, UnaryCase{"Negate", Negate, MAX, MIN + 1}));

}  // namespace
