/*
 * Tests the converter model by replaying scripted user actions and reading the JSON-like text each
 * replay reports. The flow cases hand a token list to RunReplay on a fresh ConvertorModel. They
 * then look for the upper and lower field texts side by side, and for the bell count, in that
 * output. The known-conversion cases build tokens that choose a category and both units, press CE,
 * then type a value one character at a time. The remaining tests walk every category's unit list,
 * check that out-of-range indices leave the model unchanged, check the keypad table's grid and
 * ids, and pin one full report.
 */
#include "converter_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model_steps.h"
#include "replay.h"
#include "unit_catalogue.h"

namespace {

// A person's actions, as the replay tool names them, and what the two fields show afterwards.
struct FlowCase {
    // Case name; PrintTo prints it, so gtest shows it for the failing parameter.
    const char* what;
    // Replayed in order. Bare tokens such as "5", ".", "←", "±" and "CE" press keypad buttons.
    // "key:N" sends a key code, "type:" sets the input field's text, "click:lower" makes lower the
    // input field, and "#N" presses the button with id N.
    std::vector<std::string> tokens;
    std::string upper;
    std::string lower;
    // Expected "bells" value. In these cases it counts refused keys: one refused digit gives 1,
    // and two refused nines give 2.
    long bells;
};

// Found by gtest through argument-dependent lookup, so failure messages show the case name instead
// of the struct's bytes.
void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.what; }

// Builds the output's "key":"text" form; Field("upper", "5") gives "upper":"5". The text goes in
// unchanged, so an expected text must match the output character for character.
std::string Field(const char* key, const std::string& text) {
    return std::string("\"") + key + "\":\"" + text + "\"";
}

class ConversionFlow : public testing::TestWithParam<FlowCase> {};

TEST_P(ConversionFlow, ShowsTheExpectedFields) {
    const FlowCase& c = GetParam();
    auto model = std::make_unique<ConvertorModel>();
    // A fresh model per case means every token list starts from the opening state that
    // opens_with_zeros pins: both fields "0".
    const ReplayOutcome outcome = RunReplay(*model, c.tokens);
    // A non-zero status stops the case before the output is searched, and its message is shown.
    ASSERT_EQ(outcome.status, 0) << outcome.message;
    // Upper must be followed directly by lower, which checks both texts and their order in one
    // search. digit_converts_down looks for "upper":"5","lower":"0.0050000000".
    EXPECT_NE(outcome.output.find(Field("upper", c.upper) + "," + Field("lower", c.lower)),
              std::string::npos)
        << outcome.output;
    EXPECT_NE(outcome.output.find("\"bells\":" + std::to_string(c.bells)), std::string::npos)
        << outcome.output;
}

// S19.substr(1) is its last 18 digits, which the cases below use at the eighteen-digit boundary.
const std::string S19 = "1234567890123456789";  // longer than either field's digit limit

// In the opening units, lower is a thousandth of upper: 5 shows 0.0050000000, and 1 typed into
// lower gives upper 1000. Whole results show bare ("1000"), others show ten decimals, and large
// ones use a ten-digit exponent form. Choosing a category converts from the upper field even while
// lower is the input: 1 typed into lower gives upper 1000, and category 3 turns that into 1832.
// The upper field takes 15 digits and the lower 19 (with lower-unit:4 chosen). Each refused digit
// rings a bell and leaves both fields as they were.
INSTANTIATE_TEST_SUITE_P(
    Converter, ConversionFlow,
    testing::Values(
        FlowCase{"opens_with_zeros", {}, "0", "0", 0},
        FlowCase{"digit_converts_down", {"5"}, "5", "0.0050000000", 0},
        FlowCase{"keypad_digits", {"key:325", "key:333", "key:324"}, "190", "0.1900000000", 0},
        FlowCase{"temperature_converts_zero", {"category:3"}, "0", "32", 0},
        FlowCase{"lower_input_converts_up", {"click:lower", "←", "←", "1"}, "1000", "1", 0},
        FlowCase{"click_alone_converts_nothing", {"7", "click:lower"}, "7", "0.0070000000", 0},
        FlowCase{"reset_keeps_lower_as_input", {"click:lower", "7", "CE", "3"}, "3000", "3", 0},
        FlowCase{"delete_keys_reset", {"4", "key:127"}, "0", "0", 0},
        FlowCase{"keypad_delete_resets", {"4", "key:385"}, "0", "0", 0},
        FlowCase{"backspace_key_erases", {"4", "2", "key:8"}, "4", "0.0040000000", 0},
        FlowCase{"erase_to_zero", {"4", "←"}, "0", "0", 0},
        FlowCase{"erase_leaves_lone_minus", {"5", "±", "←"}, "0", "0", 0},
        FlowCase{"erase_on_zero_does_nothing", {"type:0", "←"}, "0", "0", 0},
        FlowCase{"point_then_digit", {"1", ".", "5"}, "1.5", "0.0015000000", 0},
        FlowCase{"point_after_zero", {".", "2"}, "0.2", "0.0002000000", 0},
        FlowCase{"second_point_ignored",
                 {"1", ".", ".", "key:391", "key:338", "5"},
                 "1.5",
                 "0.0015000000",
                 0},
        FlowCase{"point_alone_converts_nothing", {"8", "type:9", "."}, "9.", "0.0080000000", 0},
        FlowCase{"point_refused_beyond_eighteen", {"type:" + S19, "."}, S19, "0", 0},
        FlowCase{"point_taken_at_eighteen",
                 {"click:lower", "type:" + S19.substr(1), "."},
                 "0",
                 S19.substr(1) + ".",
                 0},
        FlowCase{"upper_takes_fifteenth_digit",
                 {"type:12345678901234", "5"},
                 "123456789012345",
                 "1.2345678901e+11",
                 0},
        FlowCase{"upper_refuses_sixteenth_digit",
                 {"type:123456789012345", "6"},
                 "123456789012345",
                 "1.2345678901e+11",
                 1},
        FlowCase{"lower_takes_nineteenth_digit",
                 {"click:lower", "lower-unit:4", "type:123456789012345678", "9"},
                 "1.2345678901e+27",
                 S19,
                 0},
        FlowCase{"lower_refuses_twentieth_digit",
                 {"click:lower", "lower-unit:4", "type:" + S19, "9", "9"},
                 "1.2345678901e+27",
                 S19,
                 2},
        FlowCase{"negate_rewrites_formatted", {"1", "2", ".", "±"}, "-12", "-0.0120000000", 0},
        FlowCase{"negate_fraction", {".", "5", "±"}, "-0.5000000000", "-0.0005000000", 0},
        FlowCase{"negate_zero_stays_zero", {"±"}, "0", "0", 0},
        FlowCase{"negate_lower_input", {"click:lower", "2", "±"}, "-2000", "-2", 0},
        FlowCase{"upper_unit_rewrites_upper_only",
                 {"5", "upper-unit:4"},
                 "0.0000000050",
                 "0.0050000000",
                 0},
        FlowCase{"lower_unit_rewrites_lower_only", {"5", "lower-unit:4"}, "5", "0.0000000050", 0},
        FlowCase{"category_resets_units",
                 {"upper-unit:4", "lower-unit:7", "1", "category:1"},
                 "1",
                 "0.0010000000",
                 0},
        FlowCase{"category_converts_from_upper_with_lower_input",
                 {"click:lower", "1", "category:3"},
                 "1000",
                 "1832",
                 0},
        FlowCase{"other_keys_silent",
                 {"3", "key:48", "key:65", "key:13", "key:27"},
                 "3",
                 "0.0030000000",
                 0},
        FlowCase{"blank_key_does_nothing", {"3", "#1185"}, "3", "0.0030000000", 0},
        FlowCase{"unreadable_text_reads_as_zero", {"type:abc", "5"}, "abc5", "0", 0},
        FlowCase{"unreadable_lower_reads_as_zero",
                 {"click:lower", "type:ERROR", "upper-unit:3"},
                 "0",
                 "ERROR",
                 0},
        FlowCase{"huge_value_gives_infinity",
                 {"type:1e300", "upper-unit:5", "upper-unit:5"},
                 "0",
                 "0",
                 0},
        FlowCase{"overflow_formats_infinity",
                 {"upper-unit:5", "type:1e300", "±"},
                 "-1.0000000000e+300",
                 "-inf",
                 0},
        FlowCase{"pasted_overflow", {"type:1e400", "1"}, "1e4001", "inf", 0},
        // An infinite value has no digits to extend or shorten.
        FlowCase{"digit_after_infinity_starts_afresh",
                 {"type:-Infinity", "±", "8"},
                 "8",
                 "0.0080000000",
                 0},
        FlowCase{"point_after_infinity_starts_afresh", {"type:1e400", "±", "."}, "0.", "-inf", 0},
        // Beyond its limit a field refuses a digit even where one would start afresh.
        FlowCase{"long_text_with_infinity_refuses_a_digit",
                 {"type:123456789012345inf", "5"},
                 "123456789012345inf",
                 "1.2345678901e+11",
                 1},
        // A field shows no error texts of its own: typed ones read as zero and take the keys.
        FlowCase{"error_text_takes_digits", {"type:ERROR", "5"}, "ERROR5", "0", 0},
        FlowCase{"error_text_takes_the_sign", {"type:ERROR", "±"}, "0", "0", 0},
        FlowCase{"backspace_on_infinity_gives_zero", {"type:1e400", "±", "←"}, "0", "0", 0}));

// Known conversions typed into the upper field, worked out by hand from the units' definitions
// (1 in = 2.54 cm, 1 lb = 0.45359237 kg, 1 carat = 200 mg, 1 hp = 550 ft lbf/s ...): every digit
// shown is the definition's.
struct KnownConversion {
    // Case name, printed by PrintTo below.
    const char* what;
    // List indices, sent as the category:, upper-unit: and lower-unit: tokens in that order.
    int category, upperUnit, lowerUnit;
    // Pressed one character per token after CE; the upper field must then show exactly this text,
    // so "212" stays "212".
    const char* typed;
    // Expected lower text, in the model's format: ten decimals unless the result is whole or needs
    // an exponent.
    const char* lower;
};

void PrintTo(const KnownConversion& c, std::ostream* os) { *os << c.what; }

class KnownConversions : public testing::TestWithParam<KnownConversion> {};

// The category goes first because choosing it resets the unit lists; the units are then chosen
// from the new category's lists.
TEST_P(KnownConversions, ShowTheWorkedOutText) {
    const KnownConversion& c = GetParam();
    // Choosing a unit converts the other field's value; CE starts the upper field afresh.
    std::vector<std::string> tokens = {"category:" + std::to_string(c.category),
                                       "upper-unit:" + std::to_string(c.upperUnit),
                                       "lower-unit:" + std::to_string(c.lowerUnit), "CE"};
    // string(1, c) makes a one-character token, so "37" becomes the two presses "3" and "7".
    for (const char* digit = c.typed; *digit; ++digit) tokens.emplace_back(1, *digit);
    auto model = std::make_unique<ConvertorModel>();
    const ReplayOutcome outcome = RunReplay(*model, tokens);
    ASSERT_EQ(outcome.status, 0) << outcome.message;
    // The search needs upper and lower adjacent, as in the flow cases. For body_heat_in_fahrenheit
    // it looks for "upper":"37","lower":"98.6000000000".
    EXPECT_NE(outcome.output.find(Field("upper", c.typed) + "," + Field("lower", c.lower)),
              std::string::npos)
        << outcome.output;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Converter, KnownConversions, testing::Values(
    KnownConversion{"litre_to_millilitres",                      0,  2,  0, "1",   "1000"},
    KnownConversion{"millilitres_to_cubic_centimetres",          0,  0,  1, "3",   "3"},
    KnownConversion{"us_gallon_to_litres",                       0, 10,  2, "1",   "3.7854117840"},
    KnownConversion{"inch_to_centimetres",                       1,  6,  3, "1",   "2.5400000000"},
    KnownConversion{"foot_to_metres",                            1,  7,  4, "1",   "0.3048000000"},
    KnownConversion{"mile_to_kilometres",                        1,  9,  5, "1",   "1.6093440000"},
    KnownConversion{"pound_to_kilograms",                        2, 10,  7, "1",   "0.4535923700"},
    KnownConversion{"ounce_to_grams",                            2,  9,  4, "1",   "28.3495231250"},
    KnownConversion{"body_heat_in_fahrenheit",                   3,  0,  1, "37",  "98.6000000000"},
    KnownConversion{"boiling_point_in_celsius",                  3,  1,  0, "212", "100"},
    KnownConversion{"celsius_to_kelvin",                         3,  0,  2, "3",   "276.1500000000"},
    KnownConversion{"food_calorie_to_joules",                    4,  4,  1, "1",   "4184"},
    KnownConversion{"square_mile_to_acres",                      5,  9,  8, "1",   "640"},
    KnownConversion{"acre_to_square_feet",                       5,  8,  6, "1",   "43560"},
    KnownConversion{"metres_per_second_to_kilometres_per_hour",  6,  1,  2, "1",   "3.6000000000"},
    KnownConversion{"hour_to_minutes",                           7,  4,  3, "1",   "60"},
    KnownConversion{"year_to_days",                              7,  7,  5, "1",   "365.2500000000"},
    KnownConversion{"horsepower_to_watts",                       8,  2,  0, "1",   "745.6998715823"},
    KnownConversion{"bits_to_bytes",                             9,  0,  1, "3",   "0.3750000000"},
    KnownConversion{"kibibyte_to_bytes",                         9,  5,  1, "1",   "1024"},
    KnownConversion{"yobibyte_to_bytes",                         9, 33,  1, "1",   "1.2089258196e+24"},
    KnownConversion{"atmosphere_to_pascals",                    10,  0,  4, "1",   "101325"},
    KnownConversion{"atmosphere_to_psi",                        10,  0,  5, "1",   "14.6959487755"},
    KnownConversion{"right_angle_to_gradians",                  11,  0,  2, "90",  "100"},
    KnownConversion{"half_turn_to_radians",                     11,  0,  1, "180", "3.1415926536"},
    KnownConversion{"metre_to_feet",                             1,  4,  7, "1",   "3.2808398950"},
    KnownConversion{"carats_to_milligrams",                      2,  0,  1, "5000", "1000000"},
    KnownConversion{"pound_to_grams",                            2, 10,  4, "1",   "453.5923700000"},
    KnownConversion{"week_to_seconds",                           7,  6,  2, "1",   "604800"},
    KnownConversion{"us_cup_to_millilitres",                     0,  7,  0, "1",   "236.5882365000"},
    KnownConversion{"imperial_teaspoon_to_millilitres",          0, 14,  0, "1",   "5.9193880208"},
    KnownConversion{"cubic_foot_to_litres",                      0, 12,  2, "1",   "28.3168465920"},
    KnownConversion{"long_ton_to_kilograms",                     2, 13,  7, "1",   "1016.0469088000"},
    KnownConversion{"btu_to_joules",                             4,  6,  1, "1",   "1055.0558526200"},
    KnownConversion{"foot_pound_to_joules",                      4,  5,  1, "1",   "1.3558179483"},
    KnownConversion{"electron_volt_to_joules",                   4,  0,  1, "1",   "1.6021766340e-19"},
    KnownConversion{"square_mile_to_square_kilometres",          5,  9,  4, "1",   "2.5899881103"},
    KnownConversion{"mach_to_kilometres_per_hour",               6,  6,  2, "1",   "1225.0800000000"},
    KnownConversion{"knot_to_kilometres_per_hour",               6,  5,  2, "1",   "1.8520000000"},
    KnownConversion{"year_to_seconds",                           7,  7,  2, "1",   "31557600"},
    KnownConversion{"kilowatt_to_horsepower",                    8,  1,  2, "1",   "1.3410220896"},
    KnownConversion{"atmosphere_to_millimetres_of_mercury",     10,  0,  3, "1",   "759.9998917256"}));
// clang-format on

// Each category's lists hold its units, and the last of them can be chosen.
TEST(ConvertorModel, EveryCategoryOffersEachOfItsUnits) {
    // Each category gets its own fresh model, so one category's choices cannot carry into the
    // next.
    for (int c = 0; c < UNIT_CATEGORY_COUNT; ++c) {
        ConvertorModel model;
        const std::string category = "category:" + std::to_string(c);
        // Volume, for one, has 20 units, so last is 19.
        const int last = UnitCount(c) - 1;
        UnitList units;
        LoadUnits(units, c);
        // Confirms that UnitCount and the loaded list agree before UnitCount is used to build
        // indices.
        ASSERT_EQ(units.unitNames.size(), static_cast<size_t>(UnitCount(c)));
        // Steps takes the space-separated tokens in one string and returns the report that follows
        // them.
        const CalcReport report = Steps(model, category + " lower-unit:" + std::to_string(last));
        EXPECT_EQ(report.TextOf("lowerUnit"), units.unitNames.back()) << c;
        const std::string beyond = "lower-unit:" + std::to_string(last + 1);
        // Reuses the same model so that the one-past-the-end index is judged against this
        // category's list; status 2 marks a refused token.
        EXPECT_EQ(RunReplay(model, beyond.c_str()).status, 2) << c;
    }
}

// The window finds a unit in its lists by the name the model reports.
TEST(ConvertorModel, UnitNamesAreDistinctWithinACategory) {
    for (int c = 0; c < UNIT_CATEGORY_COUNT; ++c) {
        UnitList units;
        LoadUnits(units, c);
        // Compares each pair once (j starts past i), which is up to 561 comparisons for the 34
        // data units.
        for (size_t i = 0; i < units.unitNames.size(); ++i)
            for (size_t j = i + 1; j < units.unitNames.size(); ++j)
                EXPECT_NE(units.unitNames[i], units.unitNames[j]) << c;
    }
}

TEST(ConvertorModel, RefusesIndicesItsListsDoNotHold) {
    // One model serves every token, so each refusal must leave it as the next check expects.
    ConvertorModel model;
    // Categories run 0 to 11. upper-unit:11 is refused here, so the opening category holds at most
    // 11 units.
    for (const char* token : {"category:12", "category:-1", "upper-unit:11", "lower-unit:-1"})
        EXPECT_EQ(RunReplay(model, token).status, 2) << token;
    // Switches to Angle, which has three units, and keeps the report to compare against after the
    // refused token.
    const CalcReport report = Steps(model, "category:11");
    // Index 3 is one past Angle's last unit.
    EXPECT_EQ(RunReplay(model, "upper-unit:3").status, 2);
    // An equal report shows the refused token changed nothing.
    EXPECT_EQ(model.Report(), report);
    EXPECT_EQ(report.TextOf("category"), CategoryName(11));
    UnitList angles;
    LoadUnits(angles, 11);
    // Choosing a category selects its first unit for upper and its second for lower.
    EXPECT_EQ(report.TextOf("upperUnit"), angles.unitNames[0]);
    EXPECT_EQ(report.TextOf("lowerUnit"), angles.unitNames[1]);
    // The keypad ids start at 1185 and fill at most 15 grid cells, so 1184 lies below the range
    // and 1200 lies above it.
    EXPECT_FALSE(model.Run(CalcEvent::Press(1184)));
    EXPECT_FALSE(model.Run(CalcEvent::Press(1200)));
}

// The keypad table: what the window builds its buttons from and the model dispatches on.
TEST(ConvertorModel, KeypadFillsTheGridOnceWithContiguousIds) {
    // Marks filled cells on the 5-row, 3-column keypad so that a second key in one cell is caught.
    bool cell[5][3] = {};
    for (int i = 0; i < CONVERTOR_KEY_COUNT; ++i) {
        const KeySpec& key = CONVERTOR_KEYS[i].key;
        // Ids are contiguous from 1185, so an entry's id minus 1185 gives its table index.
        EXPECT_EQ(key.id, 1185 + i);
        ASSERT_TRUE(key.row >= 0 && key.row < 5 && key.column >= 0 && key.column < 3);
        EXPECT_FALSE(cell[key.row][key.column]) << key.id;
        cell[key.row][key.column] = true;
        // Table order is row-major: entry 4 sits at row 1, column 1.
        EXPECT_EQ(key.row * 3 + key.column, i) << "buttons are laid out in table order";
        // FromUTF8 decodes the caption first, so a multi-byte symbol such as "←" counts as one
        // character toward the three.
        EXPECT_EQ(wxString::FromUTF8(key.caption).length(), 3u) << key.id;
    }
    for (const ConvertorKeyCode& code : CONVERTOR_KEY_CODES) {
        // A fresh model per code keeps one key's effect, such as a reset, from hiding whether the
        // next key is handled.
        ConvertorModel model;
        EXPECT_TRUE(model.Run(CalcEvent::Key(code.code))) << code.code;
    }
}

TEST(ConverterReplay, ReportsWhatTheWindowShows) {
    auto model = std::make_unique<ConvertorModel>();
    const ReplayOutcome outcome =
        RunReplay(*model, {"category:2", "upper-unit:10", "lower-unit:7", "1"});
    ASSERT_EQ(outcome.status, 0);
    // Pins the whole report: the order of its keys, the names shown for category 2, units 10 and
    // 7, and the one disabled button id.
    EXPECT_EQ(outcome.output,
              "{\"upper\":\"1\",\"lower\":\"0.4535923700\",\"category\":\"Mass & Weight\","
              "\"upperUnit\":\"Pounds\",\"lowerUnit\":\"Kilo-Grams\",\"bells\":0,"
              "\"disabled\":[1185]}");
}

TEST(ConverterReplay, RefusesUnknownOptions) {
    // Covers a non-number, an empty index, an index too large for an int, an unknown click target
    // and an unknown option name.
    const char* refused[] = {"category:12",  "category:-1",   "category:x",
                             "category:",    "upper-unit:11", "lower-unit:99999999999",
                             "click:middle", "unit:1"};
    for (const char* token : refused) {
        // A new model per token keeps each refusal independent of the others.
        auto model = std::make_unique<ConvertorModel>();
        EXPECT_EQ(RunReplay(*model, token).status, 2) << token;
    }
}

}  // namespace
