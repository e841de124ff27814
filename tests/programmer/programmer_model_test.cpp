#include "programmer_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "model_steps.h"

namespace {

const char* const BASE_NAMES[] = {"HEX", "DEC", "OCT", "BIN"};

struct SequenceCase {
    const char* keys;
    const char* display;
    const char* expression;
    int bells;
    std::vector<const char*> labels;  // HEX, DEC, OCT, BIN; empty when the case is not about them
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.keys; }

class ProgrammerSequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(ProgrammerSequence, ShowsDisplayExpressionAndBells) {
    const SequenceCase& c = GetParam();
    ProgrammerModel model;
    const CalcReport report = Steps(model, c.keys);
    EXPECT_EQ(report.TextOf("display").utf8_string(), c.display);
    EXPECT_EQ(report.TextOf("expression").utf8_string(), c.expression);
    EXPECT_EQ(report.NumberOf("bells"), c.bells);
    const std::vector<wxString> labels = report.TextsOf("labels");
    ASSERT_EQ(labels.size(), 4u);
    for (size_t i = 0; i < c.labels.size(); ++i)
        EXPECT_EQ(labels[i].utf8_string(), c.labels[i]) << BASE_NAMES[i];
}

// Chaining, equals and entry.
INSTANTIATE_TEST_SUITE_P(
    Entry, ProgrammerSequence,
    testing::Values(
        SequenceCase{"", "0", "", 0, {"0", "0", "0", "0"}},
        SequenceCase{"2 + 3 × 4 =", "20", "5 * 4", 0, {}},
        SequenceCase{"2 + 3 ×", "5", "2 + 3", 0, {}},
        SequenceCase{"2 + 3 +", "5", "2 + 3", 0, {"5", "5", "5", "0101 "}},
        SequenceCase{"2 + 3 + 4 =", "9", "5 + 4", 0, {"9", "9", "11", "1001 "}},
        SequenceCase{"5 + =", "5", "", 0, {}},
        // Digits after equals extend the result; a second equals computes nothing more.
        SequenceCase{"5 + 3 = 7", "87", "5 + 3", 0, {"57", "87", "127", "0101 0111 "}},
        SequenceCase{"5 + 3 = =", "8", "5 + 3", 0, {}},
        SequenceCase{"5 + 3 = + 1 =", "9", "8 + 1", 0, {}},
        // A second operator only replaces the pending one.
        SequenceCase{"6 + × 2 =", "12", "6 * 2", 0, {}},
        // A unary key shows its result while the next number is awaited, and equals drops it.
        SequenceCase{"5 + NOT =", "5", "NOT(5)", 0, {}},
        SequenceCase{"5 + NOT 1 =", "6", "5 + 1", 0, {}}, SequenceCase{"0 0 0 7", "7", "", 0, {}},
        SequenceCase{"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6", "123456789012345", "", 1, {}},
        SequenceCase{"1 Lsh 6 4 =", "1", "1 lsh 64", 0, {}},
        SequenceCase{"1 Lsh 6 3 =", "-9223372036854775808", "1 lsh 63", 0, {}},
        SequenceCase{"1 Lsh 6 3 = Rsh 6 3 =", "-1", "-9223372036854775808 rsh 63", 0, {}},
        SequenceCase{"7 Mod 2 ± =", "1", "7 mod -2", 0, {}},
        SequenceCase{"7 ± / 2 =", "-3", "-7 / 2", 0, {}},
        // The quotient that does not fit in 64 bits wraps instead of trapping.
        SequenceCase{
            "1 Lsh 6 3 = / 1 ± =", "-9223372036854775808", "-9223372036854775808 / -1", 0, {}},
        SequenceCase{"1 Lsh 6 3 = Mod 1 ± =", "0", "-9223372036854775808 mod -1", 0, {}},
        SequenceCase{"1 2 AND 1 0 =", "8", "12 AND 10", 0, {}},
        SequenceCase{"1 2 NAND 1 0 =", "-9", "12 NAND 10", 0, {}},
        SequenceCase{"5 - 8 =", "-3", "5 - 8", 0, {}}));

// Sign, backspace, unary keys, memory and the blank key.
INSTANTIATE_TEST_SUITE_P(
    Editing, ProgrammerSequence,
    testing::Values(
        SequenceCase{"±", "0", "", 0, {}}, SequenceCase{"5 ± 3", "-53", "", 0, {}},
        SequenceCase{"base:HEX 1 A ±", "FFFFFFFFFFFFFFE6", "", 0, {}},
        SequenceCase{"base:HEX 1 A ± ±", "1A", "", 0, {"1A", "26", "32", "0001 1010 "}},
        SequenceCase{"5 ± ←", "0", "", 0, {"0", "0", "0", "0"}},
        SequenceCase{"1 2 ←", "1", "", 0, {}}, SequenceCase{"←", "0", "", 0, {}},
        SequenceCase{"base:BIN 1 0 1 = ←", "0101", "", 0, {"5", "5", "5", "0101 "}},
        // Backspace after an operator edits the shown result; the next digit still starts anew.
        SequenceCase{"1 2 + ← 3 =", "15", "12 + 3", 0, {}},
        SequenceCase{"NOT", "-1", "NOT(0)", 0, {}},
        SequenceCase{"base:BIN 1 0 1 NOT",
                     "1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 "
                     "1111 1111 1111 1111 1010 ",
                     "NOT(0101 )",
                     0,
                     {}},
        SequenceCase{"base:HEX 8 0 0 0 0 0 0 0 0 0 0 0 0 0", "80000000000000", "", 0, {}},
        SequenceCase{"1 RoR RoL", "1", "rol(-9223372036854775808)", 0, {}},
        SequenceCase{"5 M+ MC MR", "5", "", 0, {}},  // MR is disabled: nothing
        SequenceCase{"5 #1319", "5", "", 0, {"5", "5", "5", "0101 "}},
        SequenceCase{"3 + 4 = CE", "0", "3 + 4", 0, {"0", "0", "0", "0"}},
        SequenceCase{"3 + 4 = #1284", "0", "", 0, {"0", "0", "0", "0"}},
        SequenceCase{"3 + 4 CE 5 =", "8", "3 + 5", 0, {}}));

// M+ adds the shown value to the memory and M- subtracts it, round 64 bits as + and - do; a
// recalled value after an operator is the operand.
INSTANTIATE_TEST_SUITE_P(
    Memory, ProgrammerSequence,
    testing::Values(
        SequenceCase{"5 M- MR", "-5", "", 0, {}},
        SequenceCase{"5 M- base:HEX MR", "FFFFFFFFFFFFFFFB", "", 0, {}},
        SequenceCase{"5 M+ CE 3 M+ #1284 MR", "8", "", 0, {"8", "8", "10", "1000 "}},
        SequenceCase{"3 M+ M+ MR", "6", "", 0, {}},
        SequenceCase{"1 0 M+ CE 4 M- MR", "6", "", 0, {}},
        SequenceCase{"5 M+ MC #1284 2 M+ MR", "2", "", 0, {}},
        SequenceCase{"base:HEX F M+ CE 1 M+ MR", "10", "", 0, {"10", "16", "20", "0001 0000 "}},
        SequenceCase{"base:BIN 1 1 M+ M+ MR", "0110 ", "", 0, {"6", "6", "6", "0110 "}},
        SequenceCase{"base:OCT 7 M+ base:HEX CE 1 M+ base:DEC MR", "8", "", 0, {}},
        // Beyond the largest value the memory wraps, as 7FFFFFFFFFFFFFFF + 1 does.
        SequenceCase{"base:HEX type:7FFFFFFFFFFFFFFF M+ CE 1 M+ MR",
                     "8000000000000000",
                     "",
                     0,
                     {"8000000000000000", "-9223372036854775808", "1000000000000000000000",
                      "1000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 "
                      "0000 "}},
        SequenceCase{"3 M+ #1284 5 + MR =", "8", "5 + 3", 0, {}},
        SequenceCase{"2 M+ #1284 7 - MR - MR =", "3", "5 - 2", 0, {}},
        SequenceCase{"base:HEX A M+ #1284 5 × MR =", "32", "5 * A", 0, {}}));

// Errors: what beeps while one is shown and what clears it.
INSTANTIATE_TEST_SUITE_P(
    Errors, ProgrammerSequence,
    testing::Values(SequenceCase{"7 Mod 0 =", "ERROR: UNDEFINED", "7 mod 0", 1, {}},
                    SequenceCase{"7 Mod 0 = #1284", "0", "", 1, {"0", "0", "0", "0"}},
                    SequenceCase{"5 / 0 =", "ERROR: CANT DIVIDE BY 0", "5 / 0", 1, {}},
                    SequenceCase{"5 / 0 +", "ERROR: CANT DIVIDE BY 0", "5 / 0", 1, {}},
                    SequenceCase{"5 / 0 = CE", "0", "5 / 0", 1, {}},
                    SequenceCase{"5 / 0 = CE =", "ERROR: CANT DIVIDE BY 0", "5 / 0", 2, {}},
                    SequenceCase{"5 / 0 = CE 4 =", "1", "5 / 4", 1, {}},
                    SequenceCase{
                        "5 / 0 = 7 + = ± NOT RoL M+ M-", "ERROR: CANT DIVIDE BY 0", "5 / 0", 9, {}},
                    SequenceCase{"5 / 0 = ←", "0", "", 1, {}},
                    SequenceCase{"5 / 0 = base:HEX", "0", "", 1, {}},
                    SequenceCase{"3 M+ CE 5 / 0 = MR", "3", "5 / 0", 1, {"3", "3", "3", "0011 "}},
                    SequenceCase{"3 M+ CE 5 / 0 = MC", "ERROR: CANT DIVIDE BY 0", "5 / 0", 1, {}},
                    SequenceCase{"5 / 0 = key:324 key:127", "0", "", 2, {}}));

// The keyboard: digits through the filter, operators from the keypad, every other key beeps.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, ProgrammerSequence,
    testing::Values(
        SequenceCase{
            "base:HEX key:333 key:65 key:66 key:67 key:68 key:69 key:70", "9ABCDEF", "", 0, {}},
        SequenceCase{"key:65", "0", "", 1, {}},
        SequenceCase{"base:OCT key:332 key:331", "7", "", 1, {}},
        SequenceCase{"base:BIN key:326 key:325", "1", "", 1, {}},
        // Main-row digits, main Enter, Escape and a letter beyond F beep in every base.
        SequenceCase{"key:53 key:13 key:27 key:71", "0", "", 4, {}},
        SequenceCase{"base:HEX key:56 key:13", "0", "", 2, {}},
        SequenceCase{"key:325 key:388 key:326 key:370", "3", "1 + 2", 0, {}},
        SequenceCase{"key:329 key:335 key:326 key:387 key:330 key:337 key:325 key:390 key:326 "
                     "key:339 key:331 key:392 key:325 key:334 key:327 key:370",
                     "15",
                     "5 * 3",
                     0,
                     {}},
        SequenceCase{"key:325 key:326 key:8", "1", "", 0, {}},
        SequenceCase{"key:325 key:388 key:326 key:127", "0", "", 0, {}},
        SequenceCase{"key:325 key:388 key:326 key:385", "0", "", 0, {}}));

// Base changes keep the shown number and rewrite the pending or last expression.
INSTANTIATE_TEST_SUITE_P(
    Bases, ProgrammerSequence,
    testing::Values(SequenceCase{"2 5 5 base:HEX", "FF", "", 0, {"FF", "255", "377", "1111 1111 "}},
                    SequenceCase{"2 5 5 base:OCT", "377", "", 0, {}},
                    SequenceCase{"2 5 5 base:BIN", "1111 1111 ", "", 0, {}},
                    SequenceCase{"2 5 5 base:BIN base:HEX", "FF", "", 0, {}},
                    SequenceCase{"1 0 base:HEX", "A", "", 0, {}},
                    SequenceCase{"base:BIN 1 1 0 0 + 1 0 1 =", "0001 0001 ", "1100 + 0101", 0, {}},
                    SequenceCase{"base:BIN 1 1 0 0 + 1 0 1 = base:HEX", "11", "C + 5", 0, {}},
                    // Pending binary operation: the next number and equals go on in the new base.
                    SequenceCase{"1 2 + 1 0 + base:HEX", "16", "C + A", 0, {}},
                    SequenceCase{"1 2 + 1 0 + base:HEX 5 =", "1B", "16 + 5", 0, {}},
                    SequenceCase{"1 2 + base:BIN 1 1 =", "1111 ", "1100 + 0011", 0, {}},
                    SequenceCase{"5 ± - 3 ± = base:HEX",
                                 "FFFFFFFFFFFFFFFE",
                                 "FFFFFFFFFFFFFFFB - FFFFFFFFFFFFFFFD",
                                 0,
                                 {}},
                    SequenceCase{"5 ± - 3 ± = base:HEX base:DEC", "-2", "-5 - -3", 0, {}},
                    SequenceCase{"1 2 Mod 5 = base:OCT", "2", "14 mod 5", 0, {}},
                    // Unary expression: its inner text follows the base, spaces dropped in binary.
                    SequenceCase{"2 5 5 NOT base:BIN",
                                 "1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 "
                                 "1111 1111 1111 0000 0000 ",
                                 "NOT(11111111)",
                                 0,
                                 {}},
                    SequenceCase{
                        "base:BIN 1 0 1 NOT base:HEX", "FFFFFFFFFFFFFFFA", "NOT(5)", 0, {}},
                    SequenceCase{"1 2 + 3 RoL base:HEX", "6", "rol(3)", 0, {}},
                    SequenceCase{"1 2 + 3 RoL base:HEX =", "12", "C + 6", 0, {}}));

// Text typed or pasted into the display field that is no number of the base.
INSTANTIATE_TEST_SUITE_P(
    TypedText, ProgrammerSequence,
    testing::Values(
        SequenceCase{"type:4 2 + 1 =", "43", "42 + 1", 0, {}},
        SequenceCase{"type: 5", "5", "", 0, {"5", "5", "5", "0101 "}},  // an emptied field
        SequenceCase{"type: +", "ERROR: INVALID INPUT", "", 1, {}},
        SequenceCase{"type: =", "ERROR: INVALID INPUT", "", 1, {}},
        SequenceCase{"5 + type: =", "5", "", 0, {}},  // equals with no second number reads nothing
        SequenceCase{"5 + 1 type: =", "ERROR: INVALID INPUT", "", 1, {}},
        SequenceCase{"type:99999999999999999999 ±", "ERROR: INVALID INPUT", "", 1, {}},
        SequenceCase{"base:OCT type:178 NOT", "ERROR: INVALID INPUT", "", 1, {}},
        SequenceCase{"base:BIN type:12 1", "ERROR: INVALID INPUT", "", 1, {}},
        SequenceCase{"base:BIN type:2 M+ MR", "ERROR: INVALID INPUT", "", 1, {}},
        SequenceCase{"base:BIN type:2 base:DEC", "ERROR: INVALID INPUT", "", 1, {}},
        SequenceCase{"5 + type:9x 3", "ERROR: INVALID INPUT", "", 1, {}},
        SequenceCase{"type:9x ←", "9", "", 0, {"9", "9", "11", "1001 "}},
        SequenceCase{"type: ←", "0", "", 0, {}},
        SequenceCase{"type:x + CE", "0", "", 1, {"0", "0", "0", "0"}},
        SequenceCase{"type:x + 7", "ERROR: INVALID INPUT", "", 2, {}},
        SequenceCase{"type:x + ← 7", "7", "", 1, {}},
        SequenceCase{"base:HEX type:ff +", "FF", "", 0, {}}));

struct EnabledCase {
    const char* keys;
    std::vector<int> disabled;
};

void PrintTo(const EnabledCase& c, std::ostream* os) { *os << c.keys; }

class ProgrammerEnabledKeys : public testing::TestWithParam<EnabledCase> {};

TEST_P(ProgrammerEnabledKeys, DigitKeysFollowTheBaseAndMemoryKeysTheMemory) {
    ProgrammerModel model;
    EXPECT_EQ(Steps(model, GetParam().keys).IdsOf("disabled"), GetParam().disabled);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ProgrammerEnabledKeys,
    testing::Values(EnabledCase{"", {1289, 1292, 1299, 1300, 1305, 1306, 1311, 1312}},
                    EnabledCase{"base:HEX", {1289, 1292}}, EnabledCase{"M+ base:HEX", {}},
                    EnabledCase{"M- base:HEX MC", {1289, 1292}},
                    EnabledCase{"M+ base:OCT", {1299, 1300, 1302, 1303, 1305, 1306, 1311, 1312}},
                    EnabledCase{"M+ base:BIN",
                                {1299, 1300, 1301, 1302, 1303, 1305, 1306, 1307, 1308, 1309, 1311,
                                 1312, 1314, 1315}},
                    EnabledCase{"M+ base:BIN base:HEX", {}},
                    EnabledCase{"5 / 0 = M+", {1289, 1292, 1299, 1300, 1305, 1306, 1311, 1312}}));

TEST(ProgrammerModel, DisabledIdsDoNothing) {
    ProgrammerModel model;
    const CalcReport report = Steps(model, "base:OCT 7 #1302 #1303 #1299 MR MC");
    EXPECT_EQ(report.TextOf("display"), "7");
    EXPECT_EQ(report.NumberOf("bells"), 0);
    EXPECT_FALSE(model.Run(CalcEvent::Press(1280)));
    EXPECT_FALSE(model.Run(CalcEvent::Press(1323)));
}

// What the model lists beside its keypad is what it answers to: a window, the replay tool or a
// fuzz target that hands it a listed input is never refused.
TEST(ProgrammerModel, TakesEveryInputItLists) {
    const CalcInputs inputs = ProgrammerModel().Inputs();
    EXPECT_TRUE(inputs.menuIds.empty());
    EXPECT_FALSE(inputs.keyCodes.empty());
    for (int code : inputs.keyCodes) {
        ProgrammerModel model;
        EXPECT_TRUE(model.Run(CalcEvent::Key(code))) << code;
    }
    ASSERT_EQ(inputs.options.size(), 1u);
    ProgrammerModel model;
    for (const char* base : BASE_NAMES)
        EXPECT_TRUE(model.Run(CalcEvent::Option(inputs.options[0], base))) << base;
}

// A pasted number is shown as the base writes the value it holds, so the display always says what
// the label of its base says; decimal digits beyond the signed range read as their 64-bit pattern,
// as hexadecimal ones do.
struct PasteCase {
    const char* base;
    const char* pasted;
    const char* display;
    int bells;
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.base << " paste:" << c.pasted; }

class ProgrammerPaste : public testing::TestWithParam<PasteCase> {};

TEST_P(ProgrammerPaste, DisplayAgreesWithTheLabels) {
    const PasteCase& c = GetParam();
    ProgrammerModel model;
    // A pasted text may hold blanks, which the one-line form would split.
    const ReplayOutcome outcome =
        RunReplay(model, {std::string("base:") + c.base, std::string("paste:") + c.pasted});
    ASSERT_EQ(outcome.status, 0) << outcome.message;
    const CalcReport report = model.Report();
    EXPECT_EQ(report.TextOf("display"), c.display);
    // The display holds the number its base's label shows (grouping and leading zeros aside).
    const int base = std::find(std::begin(BASE_NAMES), std::end(BASE_NAMES), std::string(c.base)) -
                     std::begin(BASE_NAMES);
    ASSERT_LT(base, 4) << c.base;
    const NumberBase shownBase = static_cast<NumberBase>(base);
    BaseValue shown, labelled;
    ASSERT_TRUE(shown.FromText(report.TextOf("display"), shownBase));
    ASSERT_TRUE(labelled.FromText(report.TextsOf("labels").at(base), shownBase));
    EXPECT_EQ(shown.TextFor(DEC), labelled.TextFor(DEC));
    EXPECT_EQ(report.NumberOf("bells"), c.bells);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ProgrammerPaste,
    testing::Values(PasteCase{"DEC", "9223372036854775807", "9223372036854775807", 0},
                    PasteCase{"DEC", "9223372036854775808", "-9223372036854775808", 0},
                    PasteCase{"DEC", "+9223372036854775808", "-9223372036854775808", 0},
                    PasteCase{"DEC", "18446744073709551615", "-1", 0},
                    PasteCase{"DEC", "-9223372036854775808", "-9223372036854775808", 0},
                    PasteCase{"DEC", "-9223372036854775809", "9223372036854775807", 0},
                    PasteCase{"DEC", "18446744073709551616", "0", 1},  // beyond 64 bits
                    PasteCase{"DEC", "+12", "12", 0}, PasteCase{"DEC", "007", "007", 0},
                    PasteCase{"HEX", "-1", "FFFFFFFFFFFFFFFF", 0},
                    PasteCase{"HEX", "0x1f", "1F", 0},
                    PasteCase{"OCT", "-1", "1777777777777777777777", 0},
                    // Digits that already write the value stand as pasted (and as typed).
                    PasteCase{"BIN", "101", "101", 0}, PasteCase{"BIN", "1 0000", "1 0000", 0}));

}  // namespace
