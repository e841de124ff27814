// The standard calculator's engine, driven headless through the same key table as the window.
#include "standard_model.h"

#include <gtest/gtest.h>

#include "../keypad_check.h"
#include "model_steps.h"
#include "replay.h"

namespace {

// Ids 1034 and 1037 are MC and MR in STANDARD_KEYPAD below. The report's "disabled" list equals
// this pair while the memory holds nothing.
const std::vector<int> MEMORY_OFF = {1034, 1037};
// Once something is stored, no key is disabled, so the report's list is empty.
const std::vector<int> MEMORY_ON = {};

// One replay row. The defaults (no bells, memory keys off) mean a case only spells out bells or
// the disabled list when its tokens change them. ClearDisablesTheMemoryKeys keeps the default
// because MC empties the memory again.
struct Case {
    const char* name;
    // Forms used below: a key caption such as "M+" or "1⁄x", "type:" followed by text put straight
    // into the display, and "key:" followed by a keyboard code.
    const char* tokens;  // replay tokens separated by blanks
    const char* display;
    const char* expression;
    int bells = 0;
    std::vector<int> disabled = MEMORY_OFF;
};

// gtest prints a parameter through this in failure messages, so a failing row shows its name and
// tokens.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name << ": " << c.tokens; }

class StandardKeys : public testing::TestWithParam<Case> {};

// Each row gets a fresh StandardModel, so no memory, entry or error state carries from one case to
// the next.
TEST_P(StandardKeys, ShowWhatTheWindowWouldShow) {
    const Case& c = GetParam();
    StandardModel model;
    const CalcReport report = Steps(model, c.tokens);
    // Both sides are compared as UTF-8 because the expected texts are UTF-8 literals.
    EXPECT_EQ(report.TextOf("display").utf8_string(), c.display);
    EXPECT_EQ(report.TextOf("expression").utf8_string(), c.expression);
    // Counts the keys the model refused while replaying the tokens.
    EXPECT_EQ(report.NumberOf("bells"), c.bells);
    EXPECT_EQ(report.IdsOf("disabled"), c.disabled);
}

// gtest appends this to the suite name. Names must therefore be unique within an instantiation and
// use only letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

// Operators apply left to right with no precedence. In "2 + 3 × 4 =", pressing × evaluates 2 + 3,
// leaving 5 pending, and = gives 5 * 4 = 20. The expression line holds only that last operation.
// Whole results show bare, fractions with ten decimals (3.5000000000).
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, StandardKeys,
    testing::Values(Case{"Start", "", "0", ""}, Case{"Sum", "1 2 + 5 =", "17", "12 + 5"},
                    Case{"Difference", "9 - 4 =", "5", "9 - 4"},
                    Case{"LeftToRightWithoutPrecedence", "2 + 3 × 4 =", "20", "5 * 4"},
                    Case{"EqualsAgainRepeatsNothing", "7 / 2 = =", "3.5000000000", "7 / 2"},
                    Case{"DigitAfterEqualsExtendsTheResult", "1 2 + 5 = 3", "173", "12 + 5"},
                    Case{"SecondOperatorReplacesTheFirst", "5 + × 2 =", "10", "5 * 2"},
                    Case{"LeftOperandIsTheDisplayedValue", "1 / 3 = × 3 =", "0.9999999999",
                         "0.3333333333 * 3"},
                    Case{"EqualsRightAfterAnOperatorEvaluatesNothing", "5 + =", "5", ""},
                    Case{"PointAfterOperatorThenDigitStartsANewEntry", "5 + . 2 =", "7", "5 + 2"},
                    Case{"LeadingZeroIsReplaced", "0 0 7", "7", ""},
                    Case{"ClearEntryKeepsThePendingOperation", "8 + 3 CE 4 =", "12", "8 + 4"},
                    Case{"ClearResetsEverything", "5 + 3 C 2 =", "2", ""},
                    Case{"SignReformatsTheEntry", ". 5 ±", "-0.5000000000", ""},
                    Case{"SignOfZeroStaysZero", "±", "0", ""},
                    Case{"SquareRoot", "1 6 √", "4", "sqrt(16)"},
                    Case{"Square", "3 x²", "9", "sqr(3)"},
                    Case{"Reciprocal", "4 1⁄x", "0.2500000000", "inv(4)"},
                    Case{"FunctionResultIsTheEntry", "1 6 √ 2", "42", "sqrt(16)"},
                    Case{"FunctionResultAsRightOperand", "2 + 9 √ =", "5", "2 + 3"},
                    Case{"BackspaceRemovesTheLastCharacter", "1 2 3 ←", "12", ""},
                    Case{"BackspaceOnANegativeDigitGivesZero", "5 ± ←", "0", ""},
                    Case{"BackspaceOnZeroDoesNothing", "←", "0", ""}),
    CaseName);

// Operands lose their fractions before the remainder is taken, so 7.5 Mod 2 becomes 7 Mod 2 = 1.
// The result takes the left operand's sign: -7 Mod 3 = -1, while 7 Mod -3 = 1. Each undefined
// result rings once.
INSTANTIATE_TEST_SUITE_P(
    Remainder, StandardKeys,
    testing::Values(Case{"OperandsLoseTheirFractions", "7 . 5 Mod 2 =", "1", "7 Mod 2"},
                    Case{"SignOfTheLeftOperand", "7 ± Mod 3 =", "-1", "-7 Mod 3"},
                    Case{"NegativeDivisor", "7 Mod 3 ± =", "1", "7 Mod -3"},
                    // The one pair whose 64-bit integer remainder would overflow.
                    Case{"SmallestIntegerByMinusOne", "type:-9223372036854775808 Mod 1 ± =", "0",
                         "-9223372036854775808 Mod -1"},
                    Case{"LeftOperandBeyond64Bits", "type:1e300 Mod 7 =", "1", "1 Mod 7"},
                    Case{"RightOperandBeyond64Bits", "5 Mod 1 type:1e19 =", "5", "5 Mod 1e19"},
                    Case{"InfiniteRightOperand", "9 Mod 1 type:1e400 =", "ERROR: UNDEFINED",
                         "9 Mod 1e400", 1},
                    Case{"NegativeInfiniteRightOperand",
                         "9 Mod 1 type:-1e400 =", "ERROR: UNDEFINED", "9 Mod -1e400", 1},
                    // An infinite result carries on as infinite, not as 0.
                    Case{"InfiniteLeftOperandCarriesOn", "type:1e400 Mod 3 =", "ERROR: UNDEFINED",
                         "inf Mod 3", 1},
                    Case{"OverflowStaysInfinite", "type:1e200 x² + 1 =", "inf", "inf + 1"}),
    CaseName);

// "type:1e400" overflows to infinity when read, and ± then makes it negative. The edits that
// follow start from a fresh entry instead.
INSTANTIATE_TEST_SUITE_P(
    Infinity, StandardKeys,
    testing::Values(
        // An overflowed result has no digits to extend or shorten: the entry starts afresh.
        Case{"DigitAfterInfinityStartsANewEntry", "type:1e400 ± 9", "9", ""},
        Case{"PointAfterInfinityStartsANewEntry", "type:1e400 ± .", "0.", ""},
        Case{"BackspaceOnInfinityGivesZero", "type:1e400 ± ←", "0", ""},
        // No number at all: shown as undefined, never as "nan".
        Case{"InfinityTimesZeroIsUndefined", "type:1e400 × 0 =", "ERROR: UNDEFINED", "inf * 0"}),
    CaseName);

// In ErrorRefusesEveryKeyThatReadsTheDisplay the count of 14 is one bell for the division plus the
// ten refused keys, with √, x² and 1⁄x counted twice: 1 + 10 + 3. A failed root or reciprocal
// rings nothing by itself, as RootOfANegativeNumber and ReciprocalOfZero show.
INSTANTIATE_TEST_SUITE_P(
    Errors, StandardKeys,
    testing::Values(
        Case{"DivisionByZero", "5 / 0 =", "ERROR: CANT DIVIDE BY 0", "5 / 0", 1},
        Case{"DivisionByZeroOnAnOperator", "5 / 0 +", "ERROR: CANT DIVIDE BY 0", "5 / 0", 1},
        Case{"RemainderByAFraction", "5 Mod 0 . 5 =", "ERROR: UNDEFINED", "5 Mod 0", 1},
        Case{"RemainderByANegativeFraction", "5 Mod 0 . 9 ± =", "ERROR: UNDEFINED", "5 Mod -0", 1},
        Case{"RootOfANegativeNumber", "4 ± √", "ERROR: INVALID INPUT", "sqrt(-4)"},
        Case{"ReciprocalOfZero", "0 1⁄x", "ERROR: CANT DIVIDE BY 0", "inv(0)"},
        Case{"ReciprocalOfAnUnderflow", "type:1e-400 1⁄x", "ERROR: CANT DIVIDE BY 0",
             "inv(1e-400)"},
        // Functions ring twice: once for the expression text, once for the function itself.
        Case{"ErrorRefusesEveryKeyThatReadsTheDisplay",
             "5 / 0 = 1 . ± √ x² 1⁄x M+ M- Mod =", "ERROR: CANT DIVIDE BY 0", "5 / 0", 14},
        Case{"ClearEndsTheError", "5 / 0 = C", "0", "", 1},
        Case{"BackspaceClearsTheError", "5 / 0 = ←", "0", "", 1},
        Case{"ClearEntryKeepsTheFailedOperation", "5 / 0 = CE =", "ERROR: CANT DIVIDE BY 0",
             "5 / 0", 2},
        Case{"FailedOperationGoesOnAfterClearEntry", "5 / 0 = CE 2 =", "2.5000000000", "5 / 2", 1},
        Case{"RecallEndsTheErrorAndTheDivisionGoesOn", "2 M+ / 0 = MR =", "1", "2 / 2", 1,
             MEMORY_ON},
        Case{"FactorListBlocksDigits", "type:2*2*3 5", "2*2*3", "", 1},
        Case{"BackspaceShortensAFactorList", "type:2*2*3 ← 5", "2*2*", "", 1}),
    CaseName);

// M- on an empty memory works from 0, so 0 - 4 stores -4. With 10 stored, M- 4 leaves 6. C clears
// the entry but leaves the memory, and MC empties it and disables MC and MR again.
INSTANTIATE_TEST_SUITE_P(
    Memory, StandardKeys,
    testing::Values(
        Case{"StoreEnablesTheMemoryKeys", "2 . 5 M+ MR", "2.5000000000", "", 0, MEMORY_ON},
        Case{"PlusAddsToTheMemory", "2 . 5 M+ C 4 M+ C MR", "6.5000000000", "", 0, MEMORY_ON},
        Case{"PlusTwiceAddsTwice", "3 M+ M+ MR", "6", "", 0, MEMORY_ON},
        Case{"MinusOnAnEmptyMemoryStoresTheNegation", "4 M- C MR", "-4", "", 0, MEMORY_ON},
        Case{"MinusSubtractsFromTheMemory", "1 0 M+ C 4 M- C MR", "6", "", 0, MEMORY_ON},
        // The memory holds the value, not six decimals of it.
        Case{"TinyValueComesBackWhole", "0 . 0 0 0 0 0 0 1 M+ C MR", "0.0000001000", "", 0,
             MEMORY_ON},
        Case{"ClearDisablesTheMemoryKeys", "4 M+ MC MR", "4", ""},
        Case{"ClearEmptiesTheMemory", "4 M+ MC C 2 M+ C MR", "2", "", 0, MEMORY_ON},
        Case{"RecallWhileDisabledDoesNothing", "7 MR", "7", ""},
        // After an operator the recalled value is the operand, as a typed one is.
        Case{"RecallAfterAnOperatorIsTheOperand", "3 M+ C 5 + MR =", "8", "5 + 3", 0, MEMORY_ON},
        Case{"RecallAfterAnOperatorTwice", "2 M+ C 7 - MR - MR =", "3", "5 - 2", 0, MEMORY_ON},
        Case{"UnreadableTextIsStoredAsZero", "type:abc M+ C MR", "0", "", 0, MEMORY_ON}),
    CaseName);

// A typed entry stops at fifteen digits and rings on the sixteenth, yet a point may still follow.
// Pasted text takes a point up to eighteen characters and ignores it silently from nineteen. A
// forty-digit paste evaluates to ten decimals in exponent form.
INSTANTIATE_TEST_SUITE_P(
    Limits, StandardKeys,
    testing::Values(Case{"SixteenthDigitIsRefused", "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6",
                         "123456789012345", "", 1},
                    Case{"PointStillFitsAfterFifteenDigits", "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 . 6",
                         "123456789012345.", "", 1},
                    Case{"SecondPointIsIgnoredSilently", "1 . 2 .", "1.2", ""},
                    Case{"PointFitsUpToNineteenCharacters", "type:123456789012345678 .",
                         "123456789012345678.", ""},
                    Case{"PointIsIgnoredFromNineteenCharacters", "type:1234567890123456789 .",
                         "1234567890123456789", ""},
                    Case{"FortyPastedDigitsRefuseADigit",
                         "type:1234567890123456789012345678901234567890 1",
                         "1234567890123456789012345678901234567890", "", 1},
                    Case{"FortyPastedDigitsEvaluate",
                         "type:1234567890123456789012345678901234567890 =", "1.2345678901e+39",
                         ""}),
    CaseName);

// The paired cases feed the same sequence through two sets of codes and expect the same display
// and expression. The last row checks that, after a clicked 5, the trailing codes change nothing.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, StandardKeys,
    testing::Values(
        Case{"KeypadDigitsPlusAndEnter", "key:324 key:335 key:325 key:370", "1", "0 + 1"},
        Case{"KeypadPointAndDivide", "key:331 key:391 key:329 key:392 key:326 key:370",
             "3.7500000000", "7.5000000000 / 2"},
        Case{"OtherPointAndDivideCodes", "key:331 key:338 key:329 key:339 key:326 key:370",
             "3.7500000000", "7.5000000000 / 2"},
        Case{"MultiplyAndSubtract", "key:327 key:334 key:326 key:337 key:325 key:370", "5",
             "6 - 1"},
        Case{"OtherMultiplyAddSubtractCodes",
             "key:327 key:387 key:326 key:390 key:325 key:388 "
             "key:328 key:370",
             "9", "5 + 4"},
        Case{"BackspaceKey", "key:331 key:332 key:8", "7", ""},
        Case{"DeleteKeysClear", "key:331 key:335 key:127 key:332 key:335 key:385 key:333", "9", ""},
        Case{"MainRowEnterAndEscapeDoNothing", "5 key:53 key:48 key:13 key:27 key:42 key:43", "5",
             ""}),
    CaseName);

// Pasted text is read leniently. Letters and "nan" read as 0, a leading number is kept ("12abc"
// gives 12), and text starting with ERROR blocks digits like a real error. A paste made after an
// operator is not yet the right operand, so "5 Mod type:1e19 =" evaluates nothing.
INSTANTIATE_TEST_SUITE_P(
    PastedText, StandardKeys,
    testing::Values(Case{"LettersReadAsZero", "type:abc + 2 =", "2", "0 + 2"},
                    Case{"LoneMinusTakesADigit", "type:- 5 =", "-5", ""},
                    Case{"EmptyFieldTakesADigit", "type: 5", "5", ""},
                    Case{"EmptyFieldBackspace", "type: ←", "0", ""},
                    Case{"EmptyFieldSign", "type: ±", "0", ""},
                    Case{"EmptyFieldPoint", "type: .", ".", ""},
                    // Pasting over a result shown after an operator edits it; only a digit starts
                    // the right operand.
                    Case{"PastedTextAfterAnOperatorIsNoOperand", "5 Mod type:1e19 =", "5", ""},
                    Case{"NanReadsAsZero", "type:nan √", "0", "sqrt(nan)"},
                    Case{"NumberFollowedByLetters", "type:12abc + 1 =", "13", "12 + 1"},
                    Case{"InfinityIsShownAsText", "type:1e400 x²", "inf", "sqr(1e400)"},
                    Case{"RootOfInfinity", "type:1e400 √", "inf", "sqrt(1e400)"},
                    Case{"ReciprocalOfInfinity", "type:1e400 1⁄x", "0", "inv(1e400)"},
                    Case{"NegativeInfinityRefusesTheRoot", "type:-1e400 √", "ERROR: INVALID INPUT",
                         "sqrt(-1e400)"},
                    Case{"OverflowingSquare", "type:1e200 x²", "inf", "sqr(1e200)"},
                    Case{"PastedErrorTextBlocks", "type:ERROR 5", "ERROR", "", 1},
                    Case{"PastedErrorTextClears", "type:ERROR ←", "0", ""}),
    CaseName);

// The keypad as printed: seven rows of four, ids 1030 to 1057 row by row.
const PrintedKey STANDARD_KEYPAD[] = {
    {1030, " CE", 1, 1}, {1031, " C ", 1, 2}, {1032, " ← ", 1, 3}, {1033, " ± ", 1, 4},
    {1034, " MC", 2, 1}, {1035, " M+", 2, 2}, {1036, " M-", 2, 3}, {1037, " MR", 2, 4},
    {1038, " √ ", 3, 1}, {1039, " x²", 3, 2}, {1040, "1⁄x", 3, 3}, {1041, "Mod", 3, 4},
    {1042, " 7 ", 4, 1}, {1043, " 8 ", 4, 2}, {1044, " 9 ", 4, 3}, {1045, " / ", 4, 4},
    {1046, " 4 ", 5, 1}, {1047, " 5 ", 5, 2}, {1048, " 6 ", 5, 3}, {1049, " × ", 5, 4},
    {1050, " 1 ", 6, 1}, {1051, " 2 ", 6, 2}, {1052, " 3 ", 6, 3}, {1053, " - ", 6, 4},
    {1054, " . ", 7, 1}, {1055, " 0 ", 7, 2}, {1056, " = ", 7, 3}, {1057, " + ", 7, 4},
};

// The standard keypad is printed with its rows and columns counted from 1.
TEST(StandardKeypad, IdsCaptionsAndPlacesAreAsPrinted) {
    // A temporary model is enough here, since only its key table is compared with the printed one.
    ExpectKeypad(StandardModel(), STANDARD_KEYPAD, 1);
}

// Each key by its caption (those the three decimal keypads share first), with what a person expects
// to see after it.
TEST(StandardKeypad, EveryKeyDoesWhatItsCaptionSays) {
    // Captions the standard keypad has beyond the shared decimal set, each paired with the display
    // a person expects.
    const CaptionCase cases[] = {
        {"5 M+ C MR", "5"},
        {"5 M- C MR", "-5"},
        {"4 1⁄x", "0.2500000000"},
        {"7 / 2 =", "3.5000000000"},
    };
    // Each set runs through its own calls. Shared and standard-only captions are reported
    // separately, and a failure in one does not hide the other.
    ExpectDisplays<StandardModel>(DECIMAL_KEY_CASES);
    ExpectDisplays<StandardModel>(cases);
}

// Digits and operators come from the numeric keypad; Backspace and the Delete keys edit.
TEST(StandardKeypad, KeyboardKeysActAsTheirButtons) {
    // Each code gets its own check against the button it stands for.
    for (const CodeCase& key : DECIMAL_KEYPAD_CODES) ExpectCodeActsAsKey<StandardModel>(key);
}

// The "disabled" list in this report is the same [1034,1037] pair as MEMORY_OFF. The failed root
// leaves "bells" at 0, matching RootOfANegativeNumber.
TEST(StandardReplayReport, NamesDisplayExpressionBellsAndDisabledKeys) {
    StandardModel replay;
    EXPECT_EQ(RunReplay(replay, {"4", "±", "√"}).output,
              "{\"display\":\"ERROR: INVALID INPUT\",\"expression\":\"sqrt(-4)\",\"bells\":0,"
              "\"disabled\":[1034,1037]}");
    // "#" names a key by id. 1058 lies one past the last id in STANDARD_KEYPAD, and the run
    // reports status 2 instead of an output.
    EXPECT_EQ(RunReplay(replay, {"#1030", "#1035", "#1058"}).status, 2);
}

}  // namespace
