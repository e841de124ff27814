// Drives an ApModel with replay tokens separated by blanks: captions ("7", "+", "sinˉ¹"), "#ID"
// for buttons and menu commands, "key:CODE", "type:TEXT", "paste:TEXT", "bits:TEXT",
// "digits:TEXT".
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ap_keys.h"
#include "ap_model.h"
#include "replay.h"

inline void Drive(ApModel& model, const std::string& tokens) {
    std::istringstream in(tokens);
    std::vector<std::string> list;
    for (std::string token; in >> token;) list.push_back(token);
    const ReplayOutcome outcome = RunReplay(model, list);
    ASSERT_EQ(outcome.status, 0) << outcome.message;
}
