// Keypads checked against what a person reads on them and expects of them: ids, captions and
// places written out in the tests, and keys pressed by their captions and codes through replay
// tokens, never the key tables of the code.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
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

// The keypad is exactly these keys, in this order.
template <size_t N>
void ExpectKeypad(const CalcModel& model, const PrintedKey (&printed)[N]) {
    const std::vector<KeySpec> keys = model.Keys();
    ASSERT_EQ(keys.size(), N);
    for (size_t i = 0; i < N; ++i) {
        EXPECT_EQ(keys[i].id, printed[i].id) << i;
        EXPECT_EQ(std::string(keys[i].caption), printed[i].caption) << printed[i].id;
        EXPECT_EQ(keys[i].row, printed[i].row) << printed[i].id;
        EXPECT_EQ(keys[i].column, printed[i].column) << printed[i].id;
    }
}

// Display, expression line and bells after the tokens (separated by blanks) on a new model.
template <class Model>
std::string ShownAfter(const std::string& tokens) {
    std::istringstream in(tokens);
    std::vector<std::string> list;
    for (std::string token; in >> token;) list.push_back(token);
    Model model;
    const ReplayOutcome outcome = RunReplay(model, list);
    EXPECT_EQ(outcome.status, 0) << tokens << ": " << outcome.message;
    const CalcReport report = model.Report();
    std::string shown;
    for (const char* field : {"display", "expression"})
        for (const wxString& text : report.TextsOf(field)) shown += text.utf8_string() + " | ";
    return shown + std::to_string(model.Bells());
}

// A keyboard key does what the button with that caption does, in the middle of a calculation.
template <class Model>
void ExpectCodeActsAsKey(int code, const std::string& caption) {
    const std::string before = "8 + 1 2 . 5 ", after = " 3 =";
    EXPECT_EQ(ShownAfter<Model>(before + "key:" + std::to_string(code) + after),
              ShownAfter<Model>(before + caption + after))
        << code << " as " << caption;
}
