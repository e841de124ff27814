#include "ap_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "ap_keys.h"
#include "model_steps.h"
#include "option_names.h"

namespace {

const std::string kThirds = "0." + std::string(100, '3');
const char* const kPi =
    "3.141592653589793238462643383279502884197169399375105820974944592307816406286208998628034825"
    "342117068";

const std::string kWhole200Sum = "type:1" + std::string(200, '0') + " #1415";
const std::string kWhole200Not = "type:1" + std::string(200, '0') + " NOT";

// One key sequence and what the window shows after it. A null text or a negative bell count
// is not checked.
struct KeyCase {
    const char* tokens;
    std::string display;
    const char* expression;
    const char* history;
    int bells;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.tokens; }

class KeySequence : public testing::TestWithParam<KeyCase> {};

TEST_P(KeySequence, ShowsExpectedTexts) {
    const KeyCase& c = GetParam();
    ApModel model;
    Steps(model, c.tokens);
    EXPECT_EQ(model.Report().TextOf("display").utf8_string(), c.display);
    if (c.expression) {
        EXPECT_EQ(model.Report().TextOf("expression").utf8_string(), c.expression);
    }
    if (c.history) {
        EXPECT_EQ(model.Report().TextOf("history").utf8_string(), c.history);
    }
    if (c.bells >= 0) {
        EXPECT_EQ(model.Bells(), c.bells);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entry, KeySequence,
    testing::Values(
        KeyCase{"2 + 3 = 4", "54", "2 + 3", "2 + 3 = \n5\n\n", 0},
        KeyCase{"2 + + 3 =", "5", "2 + 3", "2 + 3 = \n5\n\n", 0}, KeyCase{"2 + =", "2", "", "", 0},
        KeyCase{"2 + 3 = =", "5", "2 + 3", "2 + 3 = \n5\n\n", 0},
        KeyCase{"2 + 3 CE 4 =", "6", "2 + 4", nullptr, 0},
        KeyCase{"5 / 0 =", "ERROR: CANT DIVIDE BY 0", "5 / 0", "", 1},
        KeyCase{"5 / 0 = 1 + ± M+ = . sin", "ERROR: CANT DIVIDE BY 0", "5 / 0", "", 8},
        KeyCase{"5 / 0 = ←", "0", "", "", 1}, KeyCase{"5 / 0 = CE 1", "1", "5 / 0", "", 1},
        KeyCase{"7 M+ C 5 / 0 = MR", "7", "5 / 0", "", 1}, KeyCase{".", "0.", "", "", 0},
        KeyCase{". 5", "0.5", "", "", 0}, KeyCase{"1 . 2 .", "1.2", "", "", 0},
        KeyCase{"type:123456789012345678 .", "123456789012345678.", "", "", 0},
        KeyCase{"type:1234567890123456789 .", "1234567890123456789", "", "", 0},
        KeyCase{"5 + .", "5.", "", "", 0}, KeyCase{"5 + . 3 =", "8", "5 + 3", nullptr, 0},
        KeyCase{"type:-5 ←", "0", "", "", 0}, KeyCase{"←", "0", "", "", 0},
        KeyCase{"1 2 ←", "1", "", "", 0}, KeyCase{"type:5. ±", "-5", "", "", 0},
        KeyCase{"0 ±", "0", "", "", 0}, KeyCase{"5 + ± 3 =", "8", "5 + 3", nullptr, 0},
        KeyCase{"2 . 5 M+ C MR", "2.5", "", "", 0}, KeyCase{"2 . 5 M- MR", "-2.5", "", "", 0},
        // M+ adds the shown value to the memory, M- subtracts it; MC empties it. After an
        // operator the recalled value is the operand.
        KeyCase{"2 M+ CE 3 M+ C MR", "5", "", "", 0}, KeyCase{"3 M+ M+ MR", "6", "", "", 0},
        KeyCase{"1 0 M+ C 4 M- C MR", "6", "", "", 0},
        KeyCase{"3 M+ MC C 4 M+ C MR", "4", "", "", 0},
        KeyCase{"0 . 0 0 0 0 0 0 1 M+ M+ C MR", "0.2e-6", "", "", 0},
        KeyCase{"digits:10 1 / 3 = M+ M+ MR", "0.6666666666", "1 / 3", nullptr, 0},
        KeyCase{"3 M+ C 5 + MR =", "8", "5 + 3", nullptr, 0},
        KeyCase{"2 M+ C 7 - MR - MR =", "3", "5 - 2", nullptr, 0},
        // Results in exponent form: a point or a digit after a power of ten beyond any exponent
        // starts a new number; backspace takes an exponent with its last digit.
        KeyCase{"10ˣ .", "0.", "E(0)", nullptr, 0}, KeyCase{"type:1e5 ←", "1", "", "", 0},
        KeyCase{"type:2e-7 ←", "2", "", "", 0}, KeyCase{"type:1e5 3", "1e53", "", "", 0},
        KeyCase{"type:1.0e(5e234259) 3", "3", "", "", 0},
        KeyCase{"type:1.0e(5e234259) ←", "0", "", "", 0},
        KeyCase{"key:388 π MR",
                "3."
                "1415926535897932384626433832795028841971693993751058209749445923078164062862089986"
                "28034825342117068",
                "pi", nullptr, 0},
        KeyCase{"key:331 key:55", "7", "", "", 0},
        KeyCase{"2 key:335 3 key:13", "5", "2 + 3", nullptr, 0},
        KeyCase{"9 key:390 3 key:370", "6", "9 - 3", nullptr, 0},
        KeyCase{"6 key:387 3 key:13", "18", "6 * 3", nullptr, 0},
        KeyCase{"6 key:392 4 key:13", "1.5", "6 / 4", nullptr, 0},
        KeyCase{"1 key:391 5", "1.5", "", "", 0}, KeyCase{"5 key:127", "0", "", "", 0},
        KeyCase{"5 key:385", "0", "", "", 0}, KeyCase{"5 key:8", "0", "", "", 0},
        KeyCase{"5 #1427", "5", "", "", 0},
        // A number typed after an operator is the second operand.
        KeyCase{"7 Mod type:-3 =", "-2", "7 mod -3", nullptr, 0}));

INSTANTIATE_TEST_SUITE_P(
    Engine, KeySequence,
    testing::Values(
        KeyCase{"5 0 0 0 + 5 0 0 0 =", "0.1e5", "5000 + 5000", nullptr, 0},
        KeyCase{"2 xʸ 1 0 =", "1024", "2 ^ 10", nullptr, 0},
        KeyCase{"1 / 3 =", kThirds, "1 / 3", nullptr, 0},
        // The operand is the value as printed.
        KeyCase{"1 / 3 × 3 =", "0." + std::string(100, '9'), nullptr, nullptr, 0},
        KeyCase{"7 Mod 0 =", "ERROR: UNDEFINED", "7 mod 0", "7 mod 0 = \nERROR: UNDEFINED\n\n", 1},
        KeyCase{"7 Mod 0 . 5 =", "ERROR: UNDEFINED", "7 mod 0", nullptr, 1},
        KeyCase{"type:-7 Mod 3 =", "2", "-7 mod 3", nullptr, 0},
        KeyCase{"7 . 9 Mod 2 =", "1", "7 mod 2", nullptr, 0},
        KeyCase{"type:-2.5 Mod 2 =", "1", "-2 mod 2", nullptr, 0},
        KeyCase{"1 0 ᶰCᵣ 3 =", "120", "10 nCr 3", nullptr, 0},
        KeyCase{"1 0 . 7 ᶰPᵣ 3 . 2 =", "720", "10 nPr 3", nullptr, 0},
        KeyCase{"6 AND 3 =", "2", "6 AND 3", nullptr, 0},
        KeyCase{"type:-6 AND 3 =", "2", "-6 AND 3", nullptr, 0},
        KeyCase{"6 OR 3 =", "7", "6 OR 3", nullptr, 0},
        KeyCase{"6 XOR 3 =", "5", "6 XOR 3", nullptr, 0},
        KeyCase{"1 lsh 1 0 0 =", "1267650600228229401496703205376", "1 lsh 100", nullptr, 0},
        KeyCase{"5 rsh type:-1 =", "10", "5 rsh -1", nullptr, 0},
        KeyCase{"type:-5 rsh 1 =", "-2", "-5 rsh 1", nullptr, 0},
        KeyCase{"8 ʸ√x 3 =", "2", "8 yroot 3", nullptr, 0},
        KeyCase{"type:-2 xʸ 3 =", "-8", "-2 ^ 3", nullptr, 0},
        KeyCase{"1 0 xʸ 3 0 =", "0.1e31", "10 ^ 30", nullptr, 0},
        KeyCase{"4 ± √", "ERROR: INVALID INPUT", "sqrt(-4)",
                "sqrt(-4) = \nERROR: INVALID INPUT\n\n", 0},
        KeyCase{"2 sinˉ¹", "ERROR: INVALID INPUT", "asin(2)", nullptr, 0},
        KeyCase{"1 tanhˉ¹", "ERROR: INVALID INPUT", "atanh(1)", nullptr, 0},
        KeyCase{"0 . 5 coshˉ¹", "ERROR: INVALID INPUT", "acosh(0.5)", nullptr, 0},
        KeyCase{"1 ± cosˉ¹", kPi, "acos(-1)", nullptr, 0},
        KeyCase{"1 8 0 d2r", kPi, "d2r(180)", nullptr, 0},
        KeyCase{"π r2d", "180", nullptr, nullptr, 0},
        KeyCase{"1 coshˉ¹", "0", "acosh(1)", nullptr, 0},
        KeyCase{"0 sinh", "0", "sinh(0)", nullptr, 0},
        KeyCase{"0 cosh", "1", "cosh(0)", nullptr, 0},
        KeyCase{"5 . 7 N!", "120", "Factorial(5)", "Factorial(5) = \n120\n\n", 0},
        KeyCase{"0 N!", "1", "Factorial(0)", nullptr, 0},
        KeyCase{"5 ± N!", "ERROR: INVALID INPUT", "Factorial(-5)", nullptr, 0},
        KeyCase{"2 10ˣ", "1e2", "E(2)", "E(2) = \n1e2\n\n", 0},
        KeyCase{"type:-4 #1415", "-6", "SigmaN(-4)", nullptr, 0},
        KeyCase{"4 #1415", "10", "SigmaN(4)", nullptr, 0},
        KeyCase{"5 NOT", "-6", "NOT(5)", nullptr, 0},
        // Integer keys take every digit of a whole number, beyond the 100 digits.
        KeyCase{kWhole200Sum.c_str(), "5" + std::string(199, '0') + "5" + std::string(199, '0'),
                nullptr, nullptr, 0},
        KeyCase{kWhole200Not.c_str(), "-1" + std::string(199, '0') + "1", nullptr, nullptr, 0},
        KeyCase{"type:-2.5 rol", "-6", "rol(-3)", nullptr, 0},
        KeyCase{"type:-5 ror", "-2", "ror(-5)", nullptr, 0},
        KeyCase{"2 x²", "4", "sqr(2)", nullptr, 0}, KeyCase{"2 x³", "8", "qube(2)", nullptr, 0},
        KeyCase{"1 0 0 log", "2", "log(100)", nullptr, 0},
        KeyCase{"1 ln", "0", "ln(1)", nullptr, 0},
        KeyCase{"0 log", "ERROR: INVALID INPUT", "log(0)", nullptr, 0},
        KeyCase{"0 ln", "ERROR: INVALID INPUT", "ln(0)", nullptr, 0},
        KeyCase{"0 1⁄x", "ERROR: CANT DIVIDE BY 0", "inv(0)",
                "inv(0) = \nERROR: CANT DIVIDE BY 0\n\n", 0},
        KeyCase{"4 1⁄x", "0.25", "inv(4)", nullptr, 0},
        KeyCase{"1 eˣ",
                "2.718281828459045235360287471352662497757247093699959574966967627724076630353547"
                "594571382178525166427",
                "exp(1)", nullptr, 0},
        KeyCase{"2 xʸ 0 . 5 =",
                "1.414213562373095048801688724209698078569671875376948073176679737990732478462107"
                "038850387534327641573",
                "2 ^ 0.5", nullptr, 0},
        KeyCase{"2 + π =",
                "5.141592653589793238462643383279502884197169399375105820974944592307816406286208"
                "998628034825342117068",
                nullptr, nullptr, 0},
        KeyCase{"π/2 sin", "1",
                "sin(1."
                "5707963267948966192313216916397514420985846996875529104874722961539082031431044993"
                "14017412671058534)",
                nullptr, 0},
        KeyCase{
            "9 sin 1",
            "0.4121184852417565697562725663524351793438765268869727622356051615560967103075751598"
            "2709390939885357521",
            nullptr, nullptr, 0}));

// Displays that are not numbers, values beyond the big floats and arguments NTL refuses all end
// in an error text and leave the calculator usable.
INSTANTIATE_TEST_SUITE_P(
    Refusals, KeySequence,
    testing::Values(
        KeyCase{"type: =", "ERROR: INVALID INPUT", "", "", 1},
        KeyCase{"type:- sin", "ERROR: INVALID INPUT", "sin(ERROR: INVALID INPUT)", "", 1},
        KeyCase{"type:1.5e sin", "ERROR: INVALID INPUT", nullptr, "", 1},
        KeyCase{"type:abc +", "ERROR: INVALID INPUT", "", "", 1},
        KeyCase{"type:12abc ±", "ERROR: INVALID INPUT", "", "", 0},
        KeyCase{"type:1e80800000 +", "ERROR: OVERFLOW", "", "", 1},
        KeyCase{"type:1e99999999999999999999999 ±", "ERROR: OVERFLOW", "", "", 0},
        KeyCase{"type:1e-99999999 1⁄x", "ERROR: CANT DIVIDE BY 0", nullptr, nullptr, 0},
        KeyCase{"type:1e-99999999999999999999999 +", "0", "", "", 0},
        KeyCase{"2 0 1 10ˣ N! +", "ERROR: OVERFLOW", "Factorial(1e201)", nullptr, 1},
        KeyCase{"2 ʸ√x 0 =", "ERROR: INVALID INPUT", "2 yroot 0",
                "2 yroot 0 = \nERROR: INVALID INPUT\n\n", 1},
        // 1e400 rounded to 350 bits, reduced exactly.
        KeyCase{"type:1e400 sin",
                "-0.711432150237561205927010844453986643083470065293819706253694901740188690624493"
                "4706423103183231401374",
                "sin(1e400)", nullptr, 0},
        KeyCase{"type:1e70000 sin", "ERROR: OVERFLOW", "sin(1e70000)", nullptr, 0},
        KeyCase{"type:1e70000 tan", "ERROR: OVERFLOW", "tan(1e70000)", nullptr, 0},
        KeyCase{"type:-1e-80799999 cos", "1", nullptr, nullptr, 0},
        KeyCase{"type:1e-80799999 tan", "0.1e-80799998", nullptr, nullptr, 0},
        KeyCase{"type:1e20 sinh", "ERROR: OVERFLOW", "sinh(1e20)", nullptr, 0},
        KeyCase{"type:-1e20 cosh", "ERROR: OVERFLOW", "cosh(-1e20)", nullptr, 0},
        KeyCase{"type:1e20 tanh", "1", "tanh(1e20)", nullptr, 0},
        KeyCase{"type:-1e20 tanh", "-1", "tanh(-1e20)", nullptr, 0},
        KeyCase{"1 lsh type:1e30 =", "ERROR: OVERFLOW", "1 lsh 0.1e31", nullptr, 1},
        KeyCase{"1 rsh type:-1e30 =", "ERROR: OVERFLOW", "1 rsh -0.1e31", nullptr, 1},
        KeyCase{"1 lsh type:-1e30 =", "0", "1 lsh -0.1e31", nullptr, 0},
        KeyCase{"0 lsh type:1e30 =", "0", "0 lsh 0.1e31", nullptr, 0},
        KeyCase{"type:-2 xʸ 0 . 5 =", "ERROR: INVALID INPUT", "-2 ^ 0.5", nullptr, 1},
        KeyCase{"type:1e171 eˣ", "ERROR: OVERFLOW", "exp(1e171)", nullptr, 0},
        KeyCase{"type:-1e300 eˣ", "ERROR: OVERFLOW", "exp(-1e300)", nullptr, 0},
        KeyCase{"type:1e200 10ˣ", "ERROR: OVERFLOW", "E(1e200)", nullptr, 0},
        KeyCase{"2 xʸ type:1e200 =", "ERROR: OVERFLOW", "2 ^ 0.1e201", nullptr, 1},
        KeyCase{"type:0.5 xʸ type:1e200 =", "ERROR: OVERFLOW", "0.5 ^ 0.1e201", nullptr, 1},
        KeyCase{"type:1e15 ʸ√x type:1e-300 =", "ERROR: OVERFLOW", nullptr, nullptr, 1},
        KeyCase{"0 xʸ type:-1 =", "ERROR: INVALID INPUT", "0 ^ -1", nullptr, 1},
        KeyCase{"type:1e300 xʸ type:1e300 =", "ERROR: OVERFLOW", nullptr, nullptr, 1},
        KeyCase{"type:1e80000000 x² +", "ERROR: OVERFLOW", nullptr, nullptr, 1},
        KeyCase{"type:1e9000000 ror", "ERROR: OVERFLOW", nullptr, nullptr, 0}));

INSTANTIATE_TEST_SUITE_P(
    Menus, KeySequence,
    testing::Values(KeyCase{"#1505", "9.80665", "", "", 0},
                    KeyCase{"#1504", "299792458", "", "", 0},
                    KeyCase{"1 #1534", "0.0254", "", "", 0},
                    KeyCase{"#1511", "0.125663706127e-5", "", "", 0},
                    KeyCase{"5 / 0 = #1503 #1504", "ERROR: CANT DIVIDE BY 0", "5 / 0", "", 3},
                    KeyCase{"5 + #1504 1", "2997924581", nullptr, nullptr, 0},
                    // Units keep a display that cannot be read; saving leaves it alone.
                    KeyCase{"type:1e90000000 #1534", "ERROR: OVERFLOW", "", "", 0},
                    KeyCase{"type:1e90000000 #1501", "1e90000000", "", "", 0}));

// ---------------------------------------------------------------- state beyond the texts

bool IsDisabled(const CalcModel& model, int id) {
    const std::vector<int> disabled = model.Report().IdsOf("disabled");
    return std::find(disabled.begin(), disabled.end(), id) != disabled.end();
}

TEST(ApModelState, NewWindow) {
    ApModel model;
    EXPECT_EQ(model.Report().TextOf("display"), "0");
    EXPECT_EQ(model.Report().TextOf("expression"), "");
    EXPECT_EQ(model.Report().TextOf("bits"), "350");
    EXPECT_EQ(model.Report().TextOf("digits"), "100");
    EXPECT_EQ(model.Report().TextOf("time"), "0 msec");
    EXPECT_EQ(model.DisabledIds(), (std::vector<int>{1384, 1387}));
}

TEST(ApModelState, MemoryKeysEnabledWhileStored) {
    ApModel model;
    Steps(model, "2 M+");
    EXPECT_TRUE(model.DisabledIds().empty());
    EXPECT_FALSE(IsDisabled(model, 1387));
    Steps(model, "MC");
    EXPECT_EQ(model.DisabledIds(), (std::vector<int>{1384, 1387}));
    Steps(model, "5 / 0 = M-");  // refused on a blocked display
    EXPECT_TRUE(IsDisabled(model, 1384));
}

TEST(ApModelState, DigitsFieldSetsBits) {
    struct {
        const char* digits;
        const char* bits;
    } const cases[] = {{"50", "175"}, {"100", "350"}, {"1000", "3500"}, {"9999", "34996"},
                       {"", "350"},   {"0", "350"},   {"3", "10"},      {"12345", "4319"}};
    for (const auto& c : cases) {
        ApModel model;
        // Typing into the digits field, as the window hands it over when the key is released.
        model.Run(CalcEvent::Option(OPTION_DIGITS, c.digits));
        EXPECT_EQ(model.Report().TextOf("bits"), c.bits) << c.digits;
    }
}

// Results show no digit the working precision cannot carry: digits beyond what the bits hold
// follow the bits down, bits below 53 show as the 53 in force, and a field someone has emptied or
// set to 0 leaves the last precision in force. A key shows the precision in force in the fields.
struct PrecisionCase {
    const char* tokens;
    const char* display;
    const char* bits;
    const char* digits;
};

void PrintTo(const PrecisionCase& c, std::ostream* os) { *os << c.tokens; }

class PrecisionFields : public testing::TestWithParam<PrecisionCase> {};

TEST_P(PrecisionFields, ShowOnlyDigitsTheBitsCarry) {
    const PrecisionCase& c = GetParam();
    ApModel model;
    Steps(model, c.tokens);
    EXPECT_EQ(model.Report().TextOf("display"), c.display);
    EXPECT_EQ(model.Report().TextOf("bits"), c.bits);
    EXPECT_EQ(model.Report().TextOf("digits"), c.digits);
}

const std::string kPi100 =
    "3.141592653589793238462643383279502884197169399375105820974944592307816406286208998628034825"
    "342117068";
const std::string kTwoThirds100 = "0." + std::string(99, '6') + "7";

INSTANTIATE_TEST_SUITE_P(
    Cases, PrecisionFields,
    testing::Values(
        PrecisionCase{"digits:20 1 / 3 =", "0.33333333333333333333", "70", "20"},
        PrecisionCase{"digits:20 bits:53 1 / 3 =", "0.333333333333333", "53", "15"},
        PrecisionCase{"digits:20 bits:10 1 / 3 =", "0.333333333333333", "53", "15"},
        PrecisionCase{"digits:40 bits:64 π", "3.14159265358979324", "64", "18"},
        PrecisionCase{"digits:40 bits:133 π", "3.1415926535897932384626433832795028842", "133",
                      "39"},
        PrecisionCase{"bits:64 digits:40 π", "3.141592653589793238462643383279502884197", "140",
                      "40"},
        PrecisionCase{"digits:5 bits:64 π", "3.1416", "64", "5"},
        // Fields being edited: the last valid precision stays in force.
        PrecisionCase{"bits: π", kPi100.c_str(), "350", "100"},
        PrecisionCase{"bits:0 π", kPi100.c_str(), "350", "100"},
        PrecisionCase{"bits:00000 π", kPi100.c_str(), "350", "100"},
        PrecisionCase{"digits: 2 / 3 =", kTwoThirds100.c_str(), "350", "100"},
        PrecisionCase{"digits:0 2 / 3 =", kTwoThirds100.c_str(), "350", "100"},
        PrecisionCase{"bits: digits: 2 / 3 =", kTwoThirds100.c_str(), "350", "100"},
        PrecisionCase{"digits:30 digits: 2 / 3 =", "0.666666666666666666666666666667", "105", "30"},
        PrecisionCase{"digits:30 bits:6 bits: 2 / 3 =", "0.666666666666667", "53", "15"},
        PrecisionCase{"digits:30 bits: digits:0 bits:0 2 / 3 =", "0.666666666666666666666666666667",
                      "105", "30"},
        // Until a key is pressed, the fields keep what is being typed.
        PrecisionCase{"digits:40 bits:64", "0", "64", "40"}, PrecisionCase{"bits:", "0", "", "100"},
        PrecisionCase{"digits:0", "0", "350", "0"}));

TEST(ApModelState, WindowsKeepTheirOwnPrecision) {
    ApModel narrow, wide;
    Steps(narrow, "digits:10");
    Steps(wide, "digits:30");
    Steps(narrow, "1 / 3 =");
    Steps(wide, "1 / 3 =");
    Steps(narrow, "C 2 / 3 =");
    EXPECT_EQ(wide.Report().TextOf("display"), "0." + wxString('3', 30));
    EXPECT_EQ(narrow.Report().TextOf("display"), "0.6666666667");
}

TEST(ApModelState, SignKeyUsesTheWindowPrecision) {
    ApModel model;
    Steps(model, "bits:53 digits:20 0 . 1 ± bits:350 ±");
    EXPECT_EQ(model.Report().TextOf("display"), "0.1");
}

TEST(ApModelState, TimeLabelFollowsComputingButtonsOnly) {
    ApModel model;
    Steps(model, "2 + 3 +");
    EXPECT_TRUE(model.Report().TextOf("time").EndsWith(" msec"));
    Steps(model, "C");
    EXPECT_EQ(model.Report().TextOf("time"), "0 msec");
    Steps(model, "1 2 key:335 MC");
    EXPECT_EQ(model.Report().TextOf("time"), "0 msec");
}

TEST(ApModelState, WindowRequestsAreTakenOnce) {
    const struct {
        int id;
        CalcRequest request;
    } cases[] = {{1501, CalcRequest::SaveResult},
                 {1502, CalcRequest::ShowHistory},
                 {1503, CalcRequest::Exit},
                 {1576, CalcRequest::About}};
    for (const auto& c : cases) {
        ApModel model;
        EXPECT_TRUE(model.Run(ApEvent::Press(c.id)));
        EXPECT_EQ(model.TakeRequest(), c.request) << c.id;
        EXPECT_EQ(model.TakeRequest(), CalcRequest::None);
        Steps(model, "5 / 0 =");
        model.Run(ApEvent::Press(c.id));
        EXPECT_EQ(model.TakeRequest(), CalcRequest::None) << "blocked " << c.id;
    }
}

TEST(ApModelState, UnknownIdsAreRefused) {
    ApModel model;
    for (int id : {1379, 1444, 1500, 1524, 1532, 1577, 1580})
        EXPECT_FALSE(model.Run(ApEvent::Press(id))) << id;
    EXPECT_FALSE(model.Run(ApEvent::Key(55)));
}

// What the model lists beside its keypad is what it answers to: a window, the replay tool or a
// fuzz target that hands it a listed input is never refused.
TEST(ApModelState, TakesEveryInputItLists) {
    const CalcInputs inputs = ApModel().Inputs();
    EXPECT_FALSE(inputs.menuIds.empty());
    for (int id : inputs.menuIds) {
        ApModel model;
        EXPECT_TRUE(model.Run(ApEvent::Press(id))) << id;
    }
    EXPECT_FALSE(inputs.keyCodes.empty());
    for (int code : inputs.keyCodes) {
        ApModel model;
        EXPECT_TRUE(model.Run(ApEvent::Key(code))) << code;
    }
    ASSERT_EQ(inputs.options.size(), 2u);
    for (const char* option : inputs.options) {
        ApModel model;
        EXPECT_TRUE(model.Run(ApEvent::Option(option, "100"))) << option;
        EXPECT_EQ(model.Report().TextOf(option), "100") << option;
    }
}

TEST(ApModelState, RefusedEventsLeaveThePrecisionFieldsAsTyped) {
    // A key shows the precision in force in both fields; an id or key that is no key of the
    // window, or a click on the disabled MR, leaves them as they are typed.
    const int MEMORY_RECALL = 1387;
    for (const ApEvent& refused : {ApEvent::Press(0), ApEvent::Press(1379), ApEvent::Key(55),
                                   ApEvent::Press(MEMORY_RECALL)}) {
        ApModel model;
        Steps(model, "bits:");
        const CalcReport before = model.Report();
        model.Run(refused);
        EXPECT_EQ(model.Report(), before) << refused.code;
        EXPECT_EQ(model.Report().TextOf("bits"), "");
    }
}

TEST(ApModelState, PowerGuardCountsTheTinyLogarithmOfBasesNearOne) {
    // (1 + 10^-50)^y has the decimal exponent y log10(1 + 10^-50), about 4.3e-51 y: refused once
    // that reaches 10^100 (y above about 2.3e150), computed below.
    const std::string base = "type:1." + std::string(49, '0') + "1";
    ApModel refused, computed;
    Steps(refused, "digits:60 " + base + " xʸ type:1e160 =");
    EXPECT_EQ(refused.Report().TextOf("display"), "ERROR: OVERFLOW");
    Steps(computed, "digits:60 " + base + " xʸ type:1e140 =");
    // 10^(4.3429...e89): an exponent text with a 90-digit exponent.
    EXPECT_TRUE(computed.Report().TextOf("display").StartsWith(
        "6.94647253911112461901049848965588661389562380463061756287168e43429448190325"))
        << computed.Report().TextOf("display");
}

TEST(ApModelState, HugeFactorialIsShownInFull) {
    ApModel model;
    Steps(model, "1 0 0 0 0 N!");
    EXPECT_EQ(model.Report().TextOf("display").length(), 35660u);
    EXPECT_TRUE(model.Report().TextOf("display").StartsWith("28462596809170545189"));
}

// ---------------------------------------------------------------- the entry point

// Everything the window shows but the time label, to compare before and after a command.
std::vector<wxString> Shown(const ApModel& model) {
    const CalcReport report = model.Report();
    std::vector<wxString> texts;
    for (const char* field : {"display", "expression", "history", "bits", "digits"})
        texts.push_back(report.TextOf(field));
    for (int id : report.IdsOf("disabled")) texts.push_back(wxString::Format("%d", id));
    return texts;
}

// Runs the event with a token that another thread cancels while the work is under way.
void RunCancelledMidway(ApModel& model, const ApEvent& event) {
    CancelToken cancel;
    std::thread canceller([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        cancel.Cancel();
    });
    model.Run(event, cancel);
    canceller.join();
}

struct MidwayCase {
    const char* name;
    const char* tokens;  // keyed before the long command
    ApEvent event;       // seconds of work at 9,999 digits
};

void PrintTo(const MidwayCase& c, std::ostream* os) { *os << c.name; }

class CancelledMidway : public testing::TestWithParam<MidwayCase> {};

TEST_P(CancelledMidway, LeavesEveryTextAndValueAsItWas) {
    ApModel model;
    Steps(model, "digits:9999 7 M+ 2 + 3 = C");
    Steps(model, GetParam().tokens);
    const std::vector<wxString> before = Shown(model);
    RunCancelledMidway(model, GetParam().event);
    EXPECT_TRUE(model.LastCancelled());
    EXPECT_EQ(Shown(model), before);
    // The time label tells how long the command ran until the cancel.
    EXPECT_TRUE(model.Report().TextOf("time").EndsWith(" msec")) << model.Report().TextOf("time");
    EXPECT_GE(std::atol(model.Report().TextOf("time").utf8_str()), 100)
        << model.Report().TextOf("time");
    // The memory survived, and the calculator goes on.
    Steps(model, "C 1 0 + 5 = MR");
    EXPECT_EQ(model.Report().TextOf("display"), "7");
    EXPECT_EQ(model.Report().TextOf("history"), before[2] + "10 + 5 = \n15\n\n");
}

INSTANTIATE_TEST_SUITE_P(
    EntryPoint, CancelledMidway,
    testing::Values(
        // The menu path: the expression line is written before the search begins.
        MidwayCase{"NextPrimeFromTheMenu", "type:1e2000", ApEvent::Press(MENU_NEXT_PRIME)},
        // The keyboard path: Enter evaluates a pending nCr of a 5,001-digit number.
        MidwayCase{"KeypadEnter", "type:1e5000 ᶰCᵣ type:5000", ApEvent::Key(370)},
        MidwayCase{"EqualsButton", "type:1e5000 ᶰCᵣ type:5000", ApEvent::Press(1442)},
        // Candidates next to a whole number with 140,000 zero bits at its end: n - 1 is halved
        // in one step, the long work left is the prime test's squarings, each looked at.
        MidwayCase{"NextPrimeNextToManyZeroBits", "type:5.38e140133",
                   ApEvent::Press(MENU_NEXT_PRIME)}),
    [](const testing::TestParamInfo<MidwayCase>& tested) { return tested.param.name; });

// At the largest precision even the routines without a search of their own (series sums,
// splittings, AGM steps, squarings) take long enough under a sanitizer to freeze a window, so
// each looks at the token: a token cancelled beforehand stops every one of them.
struct BeforehandCase {
    const char* name;
    const char* tokens;
    ApEvent event;
};

void PrintTo(const BeforehandCase& c, std::ostream* os) { *os << c.name; }

class CancelledBeforehand : public testing::TestWithParam<BeforehandCase> {};

TEST_P(CancelledBeforehand, StopsTheRoutineAndLeavesEveryTextAsItWas) {
    ApModel model;
    Steps(model, "digits:9999 bits:99999");
    Steps(model, GetParam().tokens);
    const std::vector<wxString> before = Shown(model);
    CancelToken cancel;
    cancel.Cancel();
    EXPECT_TRUE(model.Run(GetParam().event, cancel));
    EXPECT_TRUE(model.LastCancelled());
    EXPECT_EQ(Shown(model), before);
}

INSTANTIATE_TEST_SUITE_P(
    LargestPrecision, CancelledBeforehand,
    testing::Values(BeforehandCase{"Exponential", "type:123456.789", ApEvent::Press(1417)},
                    BeforehandCase{"Logarithm", "type:7", ApEvent::Press(1419)},
                    BeforehandCase{"Sine", "type:7", ApEvent::Press(1396)},
                    BeforehandCase{"HyperbolicTangent", "type:1e5", ApEvent::Press(1406)},
                    BeforehandCase{"Power", "type:7 xʸ type:0.3", ApEvent::Press(1442)},
                    // The sum's million digits are written in pieces.
                    BeforehandCase{"MillionDigitSum", "type:1.2345e500000", ApEvent::Press(1415)}),
    [](const testing::TestParamInfo<BeforehandCase>& tested) { return tested.param.name; });

TEST(ApModelEntryPoint, NotCancelledRunsToTheEnd) {
    ApModel model;
    CancelToken cancel;
    Steps(model, "2 + 3");
    EXPECT_TRUE(model.Run(ApEvent::Key(13), cancel));
    EXPECT_FALSE(model.LastCancelled());
    EXPECT_EQ(model.Report().TextOf("display"), "5");
}

TEST(ApModelEntryPoint, PrecisionFieldsTakeWholeNumbersOnly) {
    const struct {
        const char* text;
        bool taken;
    } cases[] = {{"1e9", false},  {"-5", false}, {" 12", false}, {"12.5", false},
                 {"0x10", false}, {"", true},    {"0", true},    {"9999", true}};
    // A refused text rings the bell once; a taken one rings nothing.
    for (const auto& c : cases) {
        ApModel model;
        EXPECT_TRUE(model.Run(CalcEvent::Option(OPTION_BITS, c.text)));
        EXPECT_EQ(model.Bells(), c.taken ? 0 : 1) << c.text;
        EXPECT_EQ(model.Report().TextOf("bits"), c.taken ? c.text : "350") << c.text;
        EXPECT_TRUE(model.Run(CalcEvent::Option(OPTION_DIGITS, c.text)));
        EXPECT_EQ(model.Report().TextOf("digits"), c.taken ? c.text : "100") << c.text;
        EXPECT_EQ(model.Bells(), c.taken ? 0 : 2) << c.text;
    }
    // What the fields cannot hold is cut to their length, as the fields cut pasted text.
    ApModel model;
    model.Run(CalcEvent::Option(OPTION_BITS, "123456789"));
    EXPECT_EQ(model.Report().TextOf("bits"), "12345");
    model.Run(CalcEvent::Option(OPTION_DIGITS, "123456789"));
    EXPECT_EQ(model.Report().TextOf("digits"), "1234");
    EXPECT_EQ(model.Bells(), 0);
}

}  // namespace
