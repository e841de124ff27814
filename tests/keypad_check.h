// Keypads checked against what a person reads on them and expects of them: ids, captions and
// places written out in the tests, and keys pressed by their captions and codes through replay
// tokens, never the key tables of the code.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_model.h"
#include "replay.h"

struct PrintedKey {
    int id;
    const char* caption;  // padded as printed on the key
    int row;
    int column;
};

// The keypad is exactly these keys, in this order. Keypads count rows and columns from 0; a printed
// table that counts them from 1 says so with `printedFrom`.
template <size_t N>
void ExpectKeypad(const CalcModel& model, const PrintedKey (&printed)[N], int printedFrom = 0) {
    const std::vector<KeySpec> keys = model.Keys();
    ASSERT_EQ(keys.size(), N);
    for (size_t i = 0; i < N; ++i) {
        EXPECT_EQ(keys[i].id, printed[i].id) << i;
        EXPECT_EQ(std::string(keys[i].caption), printed[i].caption) << printed[i].id;
        EXPECT_EQ(keys[i].row + printedFrom, printed[i].row) << printed[i].id;
        EXPECT_EQ(keys[i].column + printedFrom, printed[i].column) << printed[i].id;
    }
}

// Display, expression line and bells after the tokens (separated by blanks) on a new model.
template <class Model>
std::string ShownAfter(const std::string& tokens) {
    Model model;
    const ReplayOutcome outcome = RunReplay(model, tokens.c_str());
    EXPECT_EQ(outcome.status, 0) << tokens << ": " << outcome.message;
    const CalcReport report = model.Report();
    std::string shown;
    for (const char* field : {"display", "expression"})
        for (const wxString& text : report.TextsOf(field)) shown += text.utf8_string() + " | ";
    return shown + std::to_string(model.Bells());
}

// Keys pressed by their captions, and the display a person expects after them.
struct CaptionCase {
    const char* tokens;
    const char* display;
};

template <class Model>
void ExpectDisplay(const CaptionCase& c) {
    Model model;
    ASSERT_EQ(RunReplay(model, c.tokens).status, 0) << c.tokens;
    EXPECT_EQ(model.EntryText().utf8_string(), c.display) << c.tokens;
}

template <class Model, size_t N>
void ExpectDisplays(const CaptionCase (&cases)[N]) {
    for (const CaptionCase& c : cases) ExpectDisplay<Model>(c);
}

// The keys the standard, scientific and arbitrary-precision keypads share, by their captions,
// with the same display after them in the three.
inline const CaptionCase DECIMAL_KEY_CASES[] = {
    {"5 CE", "0"},         {"5 + 2 C =", "0"}, {"1 2 ←", "1"},      {"5 ±", "-5"},
    {"5 M+ MC C MR", "0"}, {"9 √", "3"},       {"3 x²", "9"},       {"7 Mod 3 =", "1"},
    {"7 8 9", "789"},      {"4 5 6", "456"},   {"1 2 3 0", "1230"}, {"6 × 7 =", "42"},
    {"9 - 4 =", "5"},      {"2 + 2 =", "4"},   {"1 . 5", "1.5"}};

// A keyboard key and the button it stands for.
struct CodeCase {
    int code;  // wxWidgets key code
    const char* caption;
};

// Digits and operators from the numeric keypad (with NumLock on, and the codes some keyboards send
// for the same keys), Backspace and the two Delete keys.
inline const CodeCase DECIMAL_KEYPAD_CODES[] = {
    {8, "←"},   {127, "C"}, {385, "C"}, {324, "0"}, {325, "1"}, {326, "2"}, {327, "3"}, {328, "4"},
    {329, "5"}, {330, "6"}, {331, "7"}, {332, "8"}, {333, "9"}, {334, "×"}, {387, "×"}, {335, "+"},
    {388, "+"}, {337, "-"}, {390, "-"}, {338, "."}, {391, "."}, {339, "/"}, {392, "/"}, {370, "="},
};

// A keyboard key does what the button with that caption does, in the middle of a calculation.
template <class Model>
void ExpectCodeActsAsKey(const CodeCase& key) {
    const std::string before = "8 + 1 2 . 5 ", after = " 3 =";
    EXPECT_EQ(ShownAfter<Model>(before + "key:" + std::to_string(key.code) + after),
              ShownAfter<Model>(before + key.caption + after))
        << key.code << " as " << key.caption;
}
