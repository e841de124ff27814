/*
 * Drives ScientificModel, the calculator's logic without a window, through key and menu sequences.
 * It checks the display, expression line, history, bell count and disabled ids that the model
 * reports. Most cases are Sequence rows run by one parameterised test and grouped by theme. Other
 * tests sweep every command over pasted text and check window requests, menu ownership and unused
 * ids. They also compare the keypad with its printed layout and check replay output. The tokens
 * are a key's caption, "type:" with text, "key:" with a key code, or "#" with a command id.
 */
#include "scientific_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../keypad_check.h"
#include "format.h"
#include "model_steps.h"
#include "replay.h"

namespace {

struct Sequence {
    // Tokens are split at blanks, so a caption with a blank inside, Ʃ N, has to be given by its
    // id, #1107.
    const char* keys;  // tokens separated by blanks
    const char* display;
    const char* expression;  // nullptr: not checked
    const char* history;     // nullptr: not checked
    // Bells rung over the whole sequence, always compared exactly, even when expression and
    // history are not checked.
    int bells;
};

// gtest names a failing case by its key string.
void PrintTo(const Sequence& s, std::ostream* os) { *os << s.keys; }

class ScientificSequence : public testing::TestWithParam<Sequence> {};

TEST_P(ScientificSequence, ShowsDisplayExpressionHistoryAndBells) {
    const Sequence& s = GetParam();
    // A fresh model per sequence, so memory and history start empty.
    ScientificModel model;
    // Steps applies the tokens in order and returns the report after the last one; its fields are
    // read by name.
    const CalcReport report = Steps(model, s.keys);
    // Compared as UTF-8 because the expected texts are UTF-8 literals.
    EXPECT_EQ(report.TextOf("display").utf8_string(), s.display);
    if (s.expression) {
        EXPECT_EQ(report.TextOf("expression").utf8_string(), s.expression);
    }
    if (s.history) {
        EXPECT_EQ(report.TextOf("history").utf8_string(), s.history);
    }
    EXPECT_EQ(report.NumberOf("bells"), s.bells);
}

// Entry stops at fifteen digits: a sixteenth digit rings once and is dropped, while a second point
// is ignored without a bell.
INSTANTIATE_TEST_SUITE_P(
    Entry, ScientificSequence,
    testing::Values(Sequence{"0 7", "7", "", "", 0},
                    Sequence{"type:12345678901234 5", "123456789012345", nullptr, nullptr, 0},
                    Sequence{"type:123456789012345 6", "123456789012345", nullptr, nullptr, 1},
                    Sequence{"1 . . 5", "1.5", nullptr, nullptr, 0},
                    Sequence{"1 2 ←", "1", nullptr, nullptr, 0},
                    Sequence{"1 ± ←", "0", nullptr, nullptr, 0},  // "-" alone becomes 0
                    Sequence{"5 . ±", "-5", nullptr, nullptr, 0},
                    Sequence{"1 2 CE 3", "3", nullptr, nullptr, 0},
                    Sequence{"#1119 key:49 key:325", "1", "", "",
                             0}));  // blank key, main-row 1, keypad 1

// Operators work strictly left to right: × after 2 + 3 first completes the sum, so the result is 5
// * 4 = 20 and the history holds both lines. A second operator with no operand between replaces
// the first, and = with no second operand does nothing. A repeated = adds no history. After an
// error each further key rings, so 5 . + = ± M+ after 8 / 0 = adds six bells, seven in all, and CE
// clears without one. The key-code case types the first sum on the numeric keypad.
INSTANTIATE_TEST_SUITE_P(
    Binary, ScientificSequence,
    testing::Values(
        Sequence{"2 + 3 × 4 =", "20", "5 * 4", "2 + 3 = \n5\n\n5 * 4 = \n20\n\n", 0},
        Sequence{"key:326 key:388 key:327 key:387 key:328 key:370", "20", "5 * 4", nullptr, 0},
        Sequence{"2 + . 5 =", "7", "2 + 5", nullptr, 0},  // the point goes onto the shown 2
        Sequence{"2 + 3 = 4", "54", nullptr, nullptr, 0}, Sequence{"2 + =", "2", "", "", 0},
        Sequence{"2 + 3 = = =", "5", "2 + 3", "2 + 3 = \n5\n\n", 0},
        Sequence{"2 + × 3 =", "6", "2 * 3", nullptr, 0},
        Sequence{"1 / 3 =", "0.3333333333", "1 / 3", nullptr, 0},
        Sequence{"2 xʸ 1 0 =", "1024", "2 ^ 10", nullptr, 0},
        Sequence{"1 0 xʸ 4 0 0 =", "ERROR: OVERFLOW", "10 ^ 400",
                 "10 ^ 400 = \nERROR: OVERFLOW\n\n", 1},
        Sequence{"2 7 ʸ√x 3 =", "3", "27 yroot 3", nullptr, 0},
        Sequence{"8 / 0 =", "ERROR: CANT DIVIDE BY 0", "8 / 0",
                 "8 / 0 = \nERROR: CANT DIVIDE BY 0\n\n", 1},
        Sequence{"8 / 0 = 5 . + = ± M+ CE", "0", nullptr, nullptr, 7},
        Sequence{"8 / 0 = ←", "0", "", nullptr, 1},  // backspace clears everything
        Sequence{"8 / 0 = CE 2 =", "4", nullptr, nullptr, 1}));

// No result is ever shown as "nan": real roots where they exist, an error text where none does.
INSTANTIATE_TEST_SUITE_P(
    NoNumber, ScientificSequence,
    testing::Values(Sequence{"8 ± ʸ√x 3 =", "-2", "-8 yroot 3", nullptr, 0},
                    Sequence{"8 ± ʸ√x 3 ± =", "-0.5000000000", nullptr, nullptr, 0},
                    Sequence{"8 ± ʸ√x 2 =", "ERROR: INVALID INPUT", "-8 yroot 2", nullptr, 1},
                    Sequence{"8 ± ʸ√x 4 =", "ERROR: INVALID INPUT", nullptr, nullptr, 1},
                    Sequence{"8 ± ʸ√x 0 . 5 =", "64", nullptr, nullptr, 0},  // (-8)^2
                    Sequence{"2 ± xʸ 0 . 5 =", "ERROR: INVALID INPUT", "-2 ^ 0.5", nullptr, 1},
                    Sequence{"2 ± xʸ 3 =", "-8", nullptr, nullptr, 0},
                    Sequence{"1 0 ± xʸ 3 0 9 =", "ERROR: OVERFLOW", "-10 ^ 309", nullptr, 1},
                    Sequence{"type:inf Mod 7 =", "ERROR: UNDEFINED", nullptr, nullptr, 1},
                    Sequence{"7 Mod 1 type:inf =", "ERROR: UNDEFINED", nullptr, nullptr, 1},
                    Sequence{"type:inf sin", "ERROR: INVALID INPUT", "sin(inf)", nullptr, 0},
                    Sequence{"type:-inf tanh", "-1", nullptr, nullptr, 0}));

// Mod and the counting operators on truncated operands.
INSTANTIATE_TEST_SUITE_P(
    Integer, ScientificSequence,
    testing::Values(Sequence{"7 . 9 Mod 2 . 5 =", "1", "7 mod 2", "7 mod 2 = \n1\n\n", 0},
                    Sequence{"7 Mod 0 . 5 =", "ERROR: UNDEFINED", "7 mod 0", nullptr, 1},
                    Sequence{"1 0 ± Mod 3 =", "-1", "-10 mod 3", nullptr, 0},  // signed remainder
                    Sequence{"1 0 Mod 3 ± =", "1", "10 mod -3", nullptr, 0},
                    Sequence{"type:1e300 Mod 7 =", "1", nullptr, nullptr, 0},  // exact beyond 2^63
                    Sequence{"5 ᶰCᵣ 2 =", "10", "5 nCr 2", nullptr, 0},
                    Sequence{"5 ᶰPᵣ 2 =", "20", "5 nPr 2", nullptr, 0},
                    Sequence{"2 ᶰCᵣ 5 =", "0", nullptr, nullptr, 0},
                    Sequence{"5 0 ᶰCᵣ 2 5 =", "126410606437752", nullptr, nullptr, 0},
                    Sequence{"5 ± ᶰCᵣ 2 =", "ERROR: INVALID INPUT", "-5 nCr 2", nullptr, 1},
                    Sequence{"5 ᶰPᵣ 2 ± =", "ERROR: INVALID INPUT", "5 nPr -2", nullptr, 1},
                    Sequence{"type:4294967298 ᶰCᵣ 2 =", "9.2233720433e+18", nullptr, nullptr, 0},
                    Sequence{"2 0 0 0 ᶰCᵣ 1 0 0 0 =", "ERROR: OVERFLOW", nullptr, nullptr, 1},
                    Sequence{"type:1e20 ᶰPᵣ 2 =", "ERROR: OVERFLOW", nullptr, nullptr, 1}));

// A unary function acts at once on the shown number and names itself in the expression, as in
// Factorial(3) or E(400). Factorial truncates, so 3.7 gives 6, and Ʃ N keeps the sign, so -4 gives
// -10. A failing function shows its error without a bell. Typed digits extend a result, and √
// after an operator changes only the operand, so 2 + 9 √ = gives 2 + 3.
INSTANTIATE_TEST_SUITE_P(
    Functions, ScientificSequence,
    testing::Values(Sequence{"3 N!", "6", "Factorial(3)", "Factorial(3) = \n6\n\n", 0},
                    Sequence{"3 . 7 N!", "6", "Factorial(3)", nullptr, 0},
                    Sequence{"1 7 1 N!", "ERROR: OVERFLOW", "Factorial(171)", nullptr, 0},
                    Sequence{"1 ± N!", "ERROR: INVALID INPUT", "Factorial(-1)", nullptr, 0},
                    Sequence{"2 sinˉ¹", "ERROR: INVALID INPUT", "asin(2)",
                             "asin(2) = \nERROR: INVALID INPUT\n\n", 0},
                    Sequence{"1 coshˉ¹", "0", "acosh(1)", nullptr, 0},
                    Sequence{"1 tanhˉ¹", "ERROR: INVALID INPUT", nullptr, nullptr, 0},
                    Sequence{"π", "3.1415926536", "pi", "pi = \n3.1415926536\n\n", 0},
                    Sequence{"1 8 0 d2r", "3.1415926536", "d2r(180)", nullptr, 0},
                    Sequence{"4 ± #1107", "-10", "SigmaN(-4)", nullptr, 0},
                    Sequence{"4 . 7 #1107", "10", "SigmaN(4.7)", nullptr, 0},
                    Sequence{"type:1e400 #1107", "inf", nullptr, nullptr, 0},
                    Sequence{"4 0 0 10ˣ", "ERROR: OVERFLOW", "E(400)", nullptr, 0},
                    Sequence{"4 0 0 ± 10ˣ", "ERROR: OVERFLOW", nullptr, nullptr, 0},
                    Sequence{"0 ln", "ERROR: INVALID INPUT", "ln(0)", nullptr, 0},
                    Sequence{"1 0 0 0 log", "3", nullptr, nullptr, 0},
                    Sequence{"type:1e-155 x²", "0", "sqr(1e-155)", nullptr, 0},
                    Sequence{"type:2e154 x²", "ERROR: OVERFLOW", nullptr, nullptr, 0},
                    Sequence{"3 x³", "27", "qube(3)", nullptr, 0},
                    Sequence{"4 ± √", "ERROR: INVALID INPUT", "sqrt(-4)", nullptr, 0},
                    Sequence{"0 1⁄x", "ERROR: CANT DIVIDE BY 0", "inv(0)", nullptr, 0},
                    Sequence{"4 1⁄x 5", "0.25000000005", nullptr, nullptr,
                             0},  // digits extend a result
                    Sequence{"2 + 9 √ =", "5", "2 + 3", nullptr, 0},
                    // On a blocked display the call and the calculation each ring once.
                    Sequence{"1 ± N! sin", "ERROR: INVALID INPUT", "Factorial(-1)", nullptr, 2}));

// An overflowed result has no digits to extend or shorten; what has no number at all shows as an
// error, never as "nan".
INSTANTIATE_TEST_SUITE_P(Infinity, ScientificSequence,
                         testing::Values(Sequence{"type:1e400 ± 9", "9", "", "", 0},
                                         Sequence{"type:1e400 ± .", "0.", "", "", 0},
                                         Sequence{"type:1e400 ± ←", "0", "", "", 0},
                                         Sequence{"type:1e400 × 0 =", "ERROR: UNDEFINED", "inf * 0",
                                                  "inf * 0 = \nERROR: UNDEFINED\n\n", 0},
                                         Sequence{"type:1e400 ± cos", "ERROR: INVALID INPUT",
                                                  "cos(-inf)", nullptr, 0},
                                         Sequence{"type:1e99999999999 sin", "ERROR: INVALID INPUT",
                                                  nullptr, nullptr, 0}));

// C leaves memory alone. In 1 0 M+ C 3 M- 1 M+ MR the memory goes to 10, then 10 - 3 = 7; the 1
// then extends the shown 3 to 31, and M+ makes 38. A recalled value is shown in the result format
// with ten decimals. MR after MC leaves the display as it was, and MR replaces an error display
// with only the division's bell counted.
INSTANTIATE_TEST_SUITE_P(
    Memory, ScientificSequence,
    testing::Values(Sequence{"1 2 . 5 M+ MR", "12.5000000000", nullptr, "", 0},
                    Sequence{"3 M+ M+ MR", "6", nullptr, nullptr, 0},
                    Sequence{"3 M- C MR", "-3", nullptr, nullptr, 0},
                    Sequence{"1 0 M+ C 3 M- 1 M+ MR", "38", nullptr, nullptr, 0},
                    Sequence{"0 . 0 0 0 0 0 0 1 M+ C MR", "0.0000001000", nullptr, nullptr, 0},
                    Sequence{"type:1e-300 M+ C MR", "1.0000000000e-300", nullptr, nullptr, 0},
                    Sequence{"3 M+ MC MR", "3", nullptr, nullptr, 0},  // MR disabled after MC
                    Sequence{"3 M+ MC C 4 M+ MR", "4", nullptr, nullptr, 0},
                    Sequence{"8 / 0 = M+ 4 MR", "ERROR: CANT DIVIDE BY 0", nullptr, nullptr, 3},
                    Sequence{"5 M+ 8 / 0 = MR", "5", nullptr, nullptr, 1}));

// A value recalled or put in after an operator is the operand, as a typed number is.
INSTANTIATE_TEST_SUITE_P(
    RecalledOperand, ScientificSequence,
    testing::Values(Sequence{"3 M+ C 5 + MR =", "8", "5 + 3", nullptr, 0},
                    Sequence{"2 × π =", "6.2831853072", "2 * 3.1415926536", nullptr, 0},
                    Sequence{"4 × π/2 =", "6.2831853072", "4 * 1.5707963268", nullptr, 0},
                    Sequence{"2 xʸ π =", "8.8249778271", "2 ^ 3.1415926536", nullptr, 0},
                    Sequence{"5 + 2 #1534 =", "5.0508000000", "5 + 0.0508000000", nullptr, 0},
                    Sequence{"1 - #1504 =", "-299792457", "1 - 299792458", nullptr, 0},
                    // Other functions act on the shown result and leave the operator waiting.
                    Sequence{"9 + √ 4 =", "13", "9 + 4", nullptr, 0}));

// Constants, units and the menu handler's rule that every menu command ends an entry.
INSTANTIATE_TEST_SUITE_P(Menus, ScientificSequence,
                         testing::Values(Sequence{"#1504", "299792458", "", "", 0},
                                         Sequence{"1 #1534", "0.0254000000", nullptr, nullptr, 0},
                                         Sequence{"#1504 #1534", "7614728.4331999999", nullptr,
                                                  nullptr, 0},
                                         Sequence{"8 / 0 = #1534", "0", nullptr, nullptr, 1},
                                         Sequence{"2 + #1504 =", "299792460", nullptr, nullptr, 0},
                                         Sequence{"5 + #1571 =", "6", "5 + 1", nullptr, 0},
                                         Sequence{"5 + #1501 7", "57", nullptr, nullptr, 0},
                                         Sequence{"5 #1502 #1503 #1576", "5", "", "", 0}));

// The Constants menu holds CODATA 2022 values: the SI's defining constants (c, h, e, k, N_A)
// exactly, R = N_A k, F = N_A e, the molar volume R 273.15 K / 101325 Pa and
// sigma = 2 pi^5 k^4 / (15 h^3 c^2) from them, the rest as measured; each shown as the nearest
// double in the result format.
INSTANTIATE_TEST_SUITE_P(Constants, ScientificSequence,
                         testing::Values(Sequence{"#1504", "299792458", "", "", 0},
                                         Sequence{"#1505", "9.8066500000", "", "", 0},
                                         Sequence{"#1506", "6.6743000000e-11", "", "", 0},
                                         Sequence{"#1507", "6.0221407600e+23", "", "", 0},
                                         Sequence{"#1508", "8.3144626182", "", "", 0},
                                         Sequence{"#1509", "0.0224139695", "", "", 0},
                                         Sequence{"#1510", "8.8541878188e-12", "", "", 0},
                                         Sequence{"#1511", "0.0000012566", "", "", 0},
                                         Sequence{"#1512", "96485.3321233100", "", "", 0},
                                         Sequence{"#1513", "1.6021766340e-19", "", "", 0},
                                         Sequence{"#1514", "1.6605390689e-27", "", "", 0},
                                         Sequence{"#1515", "9.1093837139e-31", "", "", 0},
                                         // The double nearest to 1.67262192595e-27 lies just below
                                         // it: ten decimals round down.
                                         Sequence{"#1516", "1.6726219259e-27", "", "", 0},
                                         Sequence{"#1517", "1.6749275006e-27", "", "", 0},
                                         Sequence{"#1518", "10973731.5681570005", "", "", 0},
                                         Sequence{"#1519", "6.6260701500e-34", "", "", 0},
                                         Sequence{"#1520", "1.3806490000e-23", "", "", 0},
                                         Sequence{"#1521", "0.0000000567", "", "", 0},
                                         Sequence{"#1522", "9.2740100657e-24", "", "", 0},
                                         Sequence{"#1523", "5.0507837393e-27", "", "", 0}));

// A factor list is text, not a number, so it blocks the display like an error: in 1 2 #1575 5 +
// sin, the 5 and the + ring once each and sin twice, four bells in all. ← clears it silently, and
// IsPrime on it adds an invalid-input entry to the history. Factors truncates 12.5 to 12, but
// IsPrime refuses 7.5. NextPrime from the largest 64-bit prime reports overflow.
INSTANTIATE_TEST_SUITE_P(
    NumberTools, ScientificSequence,
    testing::Values(
        Sequence{"7 #1571", "1", "IsPrime(7)", "IsPrime(7) = \n1\n\n", 0},
        Sequence{"type:7.5 #1571", "ERROR: INVALID INPUT", "IsPrime(7.5)", nullptr, 0},
        Sequence{"0 #1572", "2", "NextPrime(0)", nullptr, 0},
        Sequence{"1 4 #1572", "17", nullptr, nullptr, 0},
        Sequence{"type:18446744073709551556 #1572", "18446744073709551557", nullptr, nullptr, 0},
        Sequence{"type:18446744073709551557 #1572", "ERROR: OVERFLOW", nullptr, nullptr, 0},
        Sequence{"3 #1573", "ERROR: INVALID INPUT", "PreviousPrime(3)", nullptr, 0},
        Sequence{"4 #1573", "3", nullptr, nullptr, 0},
        Sequence{"9 1 #1574", "7", "Factor(91)", nullptr, 0},
        Sequence{"1 #1574", "ERROR: INVALID INPUT", nullptr, nullptr, 0},
        Sequence{"1 2 #1575", "2*2*3", "Factors(12)", "Factors(12) = \n2*2*3\n\n", 0},
        Sequence{"type:12.5 #1575", "2*2*3", "Factors(12)", nullptr, 0},
        Sequence{"1 2 #1575 5 + sin", "2*2*3", "Factors(12)", nullptr, 4},
        Sequence{"1 2 #1575 ←", "0", "", nullptr, 0},
        Sequence{"1 2 #1575 #1571", "ERROR: INVALID INPUT", "Factors(12)",
                 "Factors(12) = \n2*2*3\n\nFactors(12) = \nERROR: INVALID INPUT\n\n", 1},
        Sequence{"1 2 ± #1575", "ERROR: INVALID INPUT", "Factors(-12)", nullptr, 0},
        Sequence{"1 2 ± #1571", "ERROR: INVALID INPUT", nullptr, nullptr, 0}));

// Text pasted into the display: no tool takes it for a whole number.
TEST(ScientificModel, NumberToolsRefuseUnreadableText) {
    const char* texts[] = {"abc", "-", "1e400", "nan", "123456789012345678901234567890", "", "--5"};
    // Each text is tried with each of the five number tools, ids 1571 to 1575.
    for (const char* text : texts)
        for (int id = 1571; id <= 1575; ++id) {
            // A fresh model for each pair, so one command's result never feeds the next.
            ScientificModel model;
            const std::string steps = std::string("type:") + text + " #" + std::to_string(id);
            EXPECT_EQ(Steps(model, steps).TextOf("display"), "ERROR: INVALID INPUT") << steps;
        }
}

// Every key and menu command on every kind of pasted text leaves a display to show and a
// calculator that still adds.
TEST(ScientificModel, EveryCommandCopesWithPastedText) {
    // Text that reads as no number, a lone sign, values beyond double range with either sign, nan
    // and inf, more than 64 bits of digits, an empty text, a subnormal value, one past each end of
    // the signed 64-bit range, and a factor list.
    const char* texts[] = {"abc",
                           "-",
                           "1e400",
                           "-1e400",
                           "nan",
                           "inf",
                           "123456789012345678901234567890",
                           "",
                           "1e-320",
                           "9223372036854775808",
                           "-9223372036854775809",
                           "2*2*3"};
    for (const char* text : texts)
        for (int id = 1080; id <= 1576; ++id) {
            ScientificModel model;
            // M+ so that MC and MR act.
            Steps(model, std::string("M+ type:") + text);
            const std::string command = "#" + std::to_string(id);
            // A rejected id above the keypad is not a command and is skipped; ids 1080 to 1135 go
            // on to the checks whatever their status.
            if (RunReplay(model, command.c_str()).status != 0 && id > 1135) continue;
            // = runs any operator the command left pending before the display is read.
            const wxString shown = Steps(model, "=").TextOf("display");
            // Only id 1087 may leave the display empty.
            EXPECT_FALSE(shown.empty() && id != 1087) << text << " " << command;
            // After any of these states, C must bring back a calculator in which 1 + 2 = gives 3.
            EXPECT_EQ(Steps(model, "C 1 + 2 =").TextOf("display"), "3") << text << " " << command;
        }
}

// Where the square forms method finds no factor of a composite, Find A Factor still gives one.
TEST(ScientificModel, FindAFactorSplitsEveryComposite) {
    // The two semiprimes on which square forms fails in the integer tests, given to Find A Factor.
    for (const char* text : {"15243215229860685337", "10534042352469399157"}) {
        ScientificModel model;
        const wxString shown =
            Steps(model, std::string("type:") + text + " #1574").TextOf("display");
        unsigned long long n = 0, f = 0;
        // ToULongLong fails on anything but a plain unsigned number, such as an error text, and
        // the assertion stops the test there.
        ASSERT_TRUE(wxString(text).ToULongLong(&n));
        ASSERT_TRUE(shown.ToULongLong(&f)) << shown;
        // Only a proper divisor passes; the number itself or 1 fails.
        EXPECT_TRUE(f > 1 && f < n && n % f == 0) << text << " gave " << f;
    }
}

TEST(ScientificModel, MemoryKeysFollowTheMemory) {
    ScientificModel model;
    // Memory starts empty, so MC (1084) and MR (1087) start disabled. Any M-, even of 2, enables
    // both, and MC disables them again.
    EXPECT_EQ(model.Report().IdsOf("disabled"), (std::vector<int>{1084, 1087}));
    EXPECT_TRUE(Steps(model, "2 M-").IdsOf("disabled").empty());
    EXPECT_EQ(Steps(model, "MC").IdsOf("disabled"), (std::vector<int>{1084, 1087}));
}

TEST(ScientificModel, WindowRequestsAreTakenOnce) {
    struct Case {
        int id;
        CalcRequest request;
    };
    const Case cases[] = {{1501, CalcRequest::SaveResult},
                          {1502, CalcRequest::ShowHistory},
                          {1503, CalcRequest::Exit},
                          {1576, CalcRequest::About}};
    for (const Case& c : cases) {
        ScientificModel model;
        // Run returns true when the id is a command of this model.
        EXPECT_TRUE(model.Run(CalcEvent::Press(c.id)));
        // TakeRequest hands out the pending request once; the second call must find None.
        EXPECT_EQ(model.TakeRequest(), c.request) << c.id;
        EXPECT_EQ(model.TakeRequest(), CalcRequest::None) << c.id;
    }
}

TEST(ScientificModel, EveryItemOfTheSharedMenusIsACommand) {
    // Walks the shared menu table; FindCalcMenuItem with MenuOwner::Scientific decides which items
    // this model owns.
    for (const CalcMenuItem& item : CALC_MENU_ITEMS) {
        // Find A Factor has a row for each calculator; the two last Misc items are the
        // arbitrary-precision calculator's alone.
        const bool own = FindCalcMenuItem(MenuOwner::Scientific, item.id) != nullptr;
        EXPECT_EQ(own, item.id != MENU_IS_MERSENNE && item.id != MENU_RANDOM_PRIME) << item.text;
        // A fresh model for each item must accept the press exactly when it owns the item.
        EXPECT_EQ(ScientificModel().Run(CalcEvent::Press(item.id)), own) << item.text;
    }
}

TEST(ScientificModel, UnusedIdsAreNotCommands) {
    ScientificModel model;
    // Ids next to the used ranges: 1079 and 1136 around the keypad, 1500 and 1577 around the
    // menus, 1524 and 1532 in a gap.
    for (int id : {1079, 1136, 1500, 1524, 1532, 1577})
        EXPECT_FALSE(model.Run(CalcEvent::Press(id))) << id;
    // The main-row 1 key is not a command, which matches the digits it does not enter.
    EXPECT_FALSE(model.Run(CalcEvent::Key('1')));
}

TEST(ScientificModel, RandomReplacesEvenABlockedDisplay) {
    ScientificModel model;
    // Division by zero first blocks the display.
    ASSERT_EQ(Steps(model, "1 / 0 =").TextOf("display"), "ERROR: CANT DIVIDE BY 0");
    const CalcReport report = Steps(model, "#1570");
    // Two bells: one from the division and one from Random on the blocked display, which still
    // takes the random value.
    EXPECT_EQ(report.NumberOf("bells"), 2);
    EXPECT_EQ(report.TextOf("expression"), "1 / 0");  // the blocked call is not shown
    const double x = DisplayToDouble(report.TextOf("display"));
    EXPECT_TRUE(x >= 0 && x <= 1) << report.TextOf("display");
    // Once C has cleared the block, the call is named in the expression.
    EXPECT_EQ(Steps(model, "C #1570").TextOf("expression"), "Random()");
}

// The keypad as printed: fourteen rows of four, ids 1080 to 1135 row by row.
const PrintedKey SCIENTIFIC_KEYPAD[] = {
    {1080, "   CE  ", 0, 0},  {1081, "   C   ", 0, 1},  {1082, "   ←   ", 0, 2},
    {1083, "   ±   ", 0, 3},  {1084, "   MC  ", 1, 0},  {1085, "   M+  ", 1, 1},
    {1086, "   M-  ", 1, 2},  {1087, "   MR  ", 1, 3},  {1088, "  sin  ", 2, 0},
    {1089, "  cos  ", 2, 1},  {1090, "  tan  ", 2, 2},  {1091, "   π   ", 2, 3},
    {1092, " sinˉ¹ ", 3, 0},  {1093, " cosˉ¹ ", 3, 1},  {1094, " tanˉ¹ ", 3, 2},
    {1095, "  π/2  ", 3, 3},  {1096, "  sinh ", 4, 0},  {1097, "  cosh ", 4, 1},
    {1098, "  tanh ", 4, 2},  {1099, "  d2r  ", 4, 3},  {1100, " sinhˉ¹", 5, 0},
    {1101, " coshˉ¹", 5, 1},  {1102, " tanhˉ¹", 5, 2},  {1103, "  r2d  ", 5, 3},
    {1104, "   N!  ", 6, 0},  {1105, "  ᶰCᵣ  ", 6, 1},  {1106, "  ᶰPᵣ  ", 6, 2},
    {1107, "  Ʃ N  ", 6, 3},  {1108, "  10ˣ  ", 7, 0},  {1109, "   eˣ  ", 7, 1},
    {1110, "  log  ", 7, 2},  {1111, "   ln  ", 7, 3},  {1112, "  ʸ√x  ", 8, 0},
    {1113, "   x³  ", 8, 1},  {1114, "   xʸ  ", 8, 2},  {1115, "  Mod  ", 8, 3},
    {1116, "   √   ", 9, 0},  {1117, "   x²  ", 9, 1},  {1118, "  1⁄x  ", 9, 2},
    {1119, "       ", 9, 3},  {1120, "   7   ", 10, 0}, {1121, "   8   ", 10, 1},
    {1122, "   9   ", 10, 2}, {1123, "   /   ", 10, 3}, {1124, "   4   ", 11, 0},
    {1125, "   5   ", 11, 1}, {1126, "   6   ", 11, 2}, {1127, "   ×   ", 11, 3},
    {1128, "   1   ", 12, 0}, {1129, "   2   ", 12, 1}, {1130, "   3   ", 12, 2},
    {1131, "   -   ", 12, 3}, {1132, "   .   ", 13, 0}, {1133, "   0   ", 13, 1},
    {1134, "   =   ", 13, 2}, {1135, "   +   ", 13, 3},
};

// The model's keys are compared with the printed table: id, caption, row and column.
TEST(ScientificKeypad, IdsCaptionsAndPlacesAreAsPrinted) {
    ExpectKeypad(ScientificModel(), SCIENTIFIC_KEYPAD);
}

// Each key by its caption (those the three decimal keypads share first) (Ʃ N, whose caption has a
// blank inside, by its id), with what a person expects to see after it.
TEST(ScientificKeypad, EveryKeyDoesWhatItsCaptionSays) {
    // π, sinˉ¹, tanˉ¹, 1⁄x and 7 / 2 show ten decimals, while whole results such as 180 from r2d
    // show no point; the blank key, #1119, leaves 5 unchanged.
    const CaptionCase cases[] = {
        {"5 M+ C MR", "5"},
        {"5 M- C MR", "-5"},
        {"0 sin", "0"},
        {"0 cos", "1"},
        {"0 tan", "0"},
        {"π", "3.1415926536"},
        {"1 sinˉ¹", "1.5707963268"},
        {"1 cosˉ¹", "0"},
        {"1 tanˉ¹", "0.7853981634"},
        {"π/2", "1.5707963268"},
        {"0 sinh", "0"},
        {"0 cosh", "1"},
        {"0 tanh", "0"},
        {"1 8 0 d2r", "3.1415926536"},
        {"0 sinhˉ¹", "0"},
        {"1 coshˉ¹", "0"},
        {"0 tanhˉ¹", "0"},
        {"type:3.141592653589793 r2d", "180"},
        {"4 N!", "24"},
        {"5 ᶰCᵣ 2 =", "10"},
        {"5 ᶰPᵣ 2 =", "20"},
        {"4 #1107", "10"},
        {"3 10ˣ", "1000"},
        {"0 eˣ", "1"},
        {"1 0 0 log", "2"},
        {"1 ln", "0"},
        {"2 7 ʸ√x 3 =", "3"},
        {"2 x³", "8"},
        {"2 xʸ 3 =", "8"},
        {"4 1⁄x", "0.2500000000"},
        {"5 #1119", "5"},
        {"7 / 2 =", "3.5000000000"},
    };
    // The cases shared by the decimal keypads run first, then this keypad's own.
    ExpectDisplays<ScientificModel>(DECIMAL_KEY_CASES);
    ExpectDisplays<ScientificModel>(cases);
}

// Digits and operators come from the numeric keypad; Return and Enter are =, Backspace and the
// Delete keys edit.
TEST(ScientificKeypad, KeyboardKeysActAsTheirButtons) {
    // The numeric keypad codes shared by the decimal keypads, and code 13, Return, which must act
    // as =.
    for (const CodeCase& key : DECIMAL_KEYPAD_CODES) ExpectCodeActsAsKey<ScientificModel>(key);
    ExpectCodeActsAsKey<ScientificModel>({13, "="});
}

TEST(ScientificReplay, CaptionsWithInnerBlanksAreOneToken) {
    // One model serves both replays that follow.
    auto model = std::make_unique<ScientificModel>();
    // A token vector keeps "Ʃ N" whole: 4 then Ʃ N gives 1 + 2 + 3 + 4 = 10, and the main-row 1
    // and the blank key leave it unchanged.
    const ReplayOutcome outcome = RunReplay(*model, {"4", "Ʃ N", "key:49", "#1119"});
    EXPECT_EQ(outcome.status, 0) << outcome.message;
    // Only the display field is looked for in the JSON output.
    EXPECT_NE(outcome.output.find("\"display\":\"10\""), std::string::npos) << outcome.output;
    // The single-string form of RunReplay also rejects an unused id with status 2.
    EXPECT_EQ(RunReplay(*model, "#1524").status, 2);  // an id no menu item has
}

TEST(ScientificReplay, ReportsWhatTheWindowShows) {
    auto model = std::make_unique<ScientificModel>();
    // #1501, Save Result, ends the run; its request leaves no trace in the output.
    const ReplayOutcome outcome = RunReplay(*model, {"2", "+", "3", "=", "#1501"});
    // Newlines in the history appear escaped as \n, and the memory keys are disabled because
    // memory was never used.
    EXPECT_EQ(outcome.output,
              "{\"display\":\"5\",\"expression\":\"2 + 3\",\"bells\":0,"
              "\"history\":\"2 + 3 = \\n5\\n\\n\",\"disabled\":[1084,1087]}");
}

}  // namespace
