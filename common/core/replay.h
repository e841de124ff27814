// Headless driving of a calculator model: what numarix-replay, tests, benchmarks and the fuzz
// targets share. Tokens become the same events a window hands its model.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc_model.h"

struct ReplayOutcome {
    int status = 0;       // 0, or 2 for an unknown token
    std::string output;   // the JSON object, on success
    std::string message;  // why the run stopped, on failure
};

// The event a token stands for, or nothing when it names no key, id, code or control shape
// (`why` then says so). Caption tokens are looked up among `model`'s keys.
std::optional<CalcEvent> ReplayEvent(const CalcModel& model, const std::string& token,
                                     std::string* why);

// Applies the tokens in order and reports after the last one. Saving, the history window, Exit and
// About belong to a window: their requests are dropped here.
ReplayOutcome RunReplay(CalcModel& model, const std::vector<std::string>& tokens,
                        const CancelToken& cancel = CancelToken::Never());

// The same for one line of tokens separated by blanks ("1 2 + ="); a token that holds a blank
// needs the list form.
ReplayOutcome RunReplay(CalcModel& model, const char* line,
                        const CancelToken& cancel = CancelToken::Never());
