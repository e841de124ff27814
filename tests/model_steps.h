// Drives a model in tests as numarix-replay does: one line of tokens, each the event a window
// would hand the model. A token that names no input of the model fails the test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "calc_model.h"
#include "replay.h"

// Runs `line` on `model` and returns what the model shows after it.
inline CalcReport Steps(CalcModel& model, const std::string& line) {
    const ReplayOutcome outcome = RunReplay(model, line.c_str());
    EXPECT_EQ(outcome.status, 0) << outcome.message << " (in \"" << line << "\")";
    return model.Report();
}
