// What each calculator takes from the clipboard, as replay cases: a number of the kind it shows
// now replaces the whole entry, blanks trimmed; anything else rings the bell and changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "calculator_models.h"
#include "replay.h"

namespace {

// One replay and the single thing it is checked by. The name is joined to the calculator for the
// test name, so the same name under two calculators stays apart.
struct PasteCase {
    const char* name;
    const char* calculator;
    const char* tokens;  // replay tokens separated by blanks; pasted texts carry no blanks
    const char* field;   // the report field to look at
    // The expected first text of that field after the whole replay.
    const char* shown;
    // Bells rung over the whole replay, one per refused paste or edit; in "NotANumber" three
    // refused pastes give 3.
    int bells;
};

// Lets gtest print a failing case as "standard: 7 + paste:…" rather than as raw bytes.
void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.calculator << ": " << c.tokens; }

// Null for a name no calculator has, so the test stops with that name instead of dereferencing
// null.
std::unique_ptr<CalcModel> Make(const std::string& name) {
    const CalcDescriptor* calculator = CalculatorNamed(name.c_str());
    return calculator ? MakeCalcModel(calculator->kind) : nullptr;
}

class PasteRules : public testing::TestWithParam<PasteCase> {};

// The whole token string runs first, and it must succeed. Only then is the named field read,
// through TextsOf, so that a field of several texts such as "labels" is judged by its first one.
// The empty check keeps front() off an empty list.
TEST_P(PasteRules, TakeNumbersOfTheCurrentKindOnly) {
    const PasteCase& c = GetParam();
    const std::unique_ptr<CalcModel> model = Make(c.calculator);
    ASSERT_NE(model, nullptr) << c.calculator;
    const ReplayOutcome outcome = RunReplay(*model, c.tokens);
    ASSERT_EQ(outcome.status, 0) << outcome.message;
    const CalcReport report = model->Report();
    ASSERT_FALSE(report.TextsOf(c.field).empty()) << c.field;
    EXPECT_EQ(report.TextsOf(c.field).front().utf8_string(), c.shown);
    EXPECT_EQ(model->Bells(), c.bells);
}

// For example "standard" and "Result" give "standardResult". Names must be unique within one
// instantiation, and the Cases or Edits prefix keeps the repeats between the two apart.
std::string CaseName(const testing::TestParamInfo<PasteCase>& info) {
    return std::string(info.param.calculator) + info.param.name;
}

// In "Result" the pasted operand stands for a typed one: 7 + 1.4142135624 = 8.4142135624, with no
// bell. In "Overflow" the refused paste leaves "12" as it was and rings once. In "NegativeDecimal"
// -255 pasted in decimal shows as its 64-bit two's complement once the base is HEX.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasteRules,
    testing::Values(
        PasteCase{"Result", "standard", "7 + paste:1.4142135624 =", "display", "8.4142135624", 0},
        PasteCase{"SignAndExponent", "standard", "paste:-2.5e-3", "display", "-2.5e-3", 0},
        PasteCase{"ReplacesAWholeResult", "standard", "1 2 3 paste:4", "display", "4", 0},
        PasteCase{"Letters", "standard", "1 2 paste:12a", "display", "12", 1},
        PasteCase{"Overflow", "standard", "1 2 paste:1e999", "display", "12", 1},
        PasteCase{"LongerThanAnyResult", "standard", "paste:12345678901234567890123", "display",
                  "0", 1},
        PasteCase{"NotANumber", "scientific", "5 paste:nan paste:inf paste:0x1F", "display", "5",
                  3},
        PasteCase{"ThenAFunction", "scientific", "paste:0.25 √", "display", "0.5000000000", 0},
        PasteCase{"AfterAnOperator", "scientific", "7 + paste:2 =", "display", "9", 0},
        PasteCase{"AfterAnOperator", "programmer", "7 + paste:2 =", "display", "9", 0},
        PasteCase{"LowerCaseHexDigits", "programmer", "base:HEX paste:ff", "labels", "FF", 0},
        PasteCase{"HexDigitsInAllBases", "programmer", "base:HEX paste:FF base:DEC", "display",
                  "255", 0},
        PasteCase{"UnderscoreInBinary", "programmer", "base:BIN paste:1111_0000", "display", "0",
                  1},
        PasteCase{"DigitOfALargerBase", "programmer", "base:OCT paste:8", "display", "0", 1},
        PasteCase{"Beyond64Bits", "programmer", "paste:18446744073709551616", "display", "0", 1},
        PasteCase{"NegativeDecimal", "programmer", "paste:-255 base:HEX", "display",
                  "FFFFFFFFFFFFFF01", 0},
        PasteCase{"ConvertsAtOnce", "converter", "category:2 paste:2.5", "upper", "2.5", 0},
        PasteCase{"ConvertedValue", "converter", "upper-unit:2 lower-unit:2 paste:2.5", "lower",
                  "2.5000000000", 0},
        PasteCase{"Junk", "converter", "paste:2x", "upper", "0", 1},
        PasteCase{"HugeNumber", "precise", "paste:-1.5e99999", "display", "-1.5e99999", 0},
        PasteCase{"PowerOfTenBeyondAnyExponent", "precise", "paste:1.0e(4.5e1749)", "display", "0",
                  1},
        PasteCase{"BeyondTheOperandRange", "precise", "paste:1e99999999999", "display", "0", 1},
        PasteCase{"Words", "precise", "paste:pi", "display", "0", 1}),
    CaseName);

// What someone types, drops or commits into the display, as the field's text after the edit: the
// entry it makes is a number the calculator could show, or the edit is refused whole; digits
// added to a display that a digit key would start afresh replace it, as the key does. (Dividing
// by 0 rings once itself.)
INSTANTIATE_TEST_SUITE_P(
    Edits, PasteRules,
    testing::Values(
        PasteCase{"BeforeTheStartingZero", "standard", "edit:50 edit:57 × 2 =", "display", "114",
                  0},
        PasteCase{"AfterTheStartingZero", "standard", "edit:05 edit:57", "display", "57", 0},
        PasteCase{"PointOnTheStartingZero", "standard", "edit:0. edit:0.5", "display", "0.5", 0},
        PasteCase{"IntoANumber", "standard", "1 2 edit:132", "display", "132", 0},
        PasteCase{"AfterAnOperator", "standard", "7 + edit:75 =", "display", "12", 0},
        PasteCase{"EverythingDeleted", "standard", "1 2 edit:", "display", "0", 0},
        PasteCase{"AnEmoji", "standard",
                  "1 2 edit:1\xF0\x9F\x98\x80"
                  "2",
                  "display", "12", 1},
        PasteCase{"ASecondPoint", "standard", "1 . 5 edit:1.5.", "display", "1.5", 1},
        PasteCase{"LongerThanAnyResult", "standard", "edit:12345678901234567890123", "display", "0",
                  1},
        PasteCase{"AnErrorTextEdited", "standard", "1 / 0 = edit:ERROR:CANT", "display",
                  "ERROR: CANT DIVIDE BY 0", 2},
        PasteCase{"ANumberOverAnErrorText", "standard", "1 / 0 = edit:5", "display", "5", 1},
        PasteCase{"ALetter", "scientific", "edit:0x", "display", "0", 1},
        PasteCase{"HexDigit", "programmer", "base:HEX edit:0A", "labels", "A", 0},
        PasteCase{"HexDigitInDecimal", "programmer", "edit:0A", "display", "0", 1},
        PasteCase{"Digits", "precise", "edit:50 edit:57", "display", "57", 0},
        PasteCase{"Words", "precise", "edit:0pi", "display", "0", 1}),
    CaseName);

}  // namespace
