// The checks every event of a fuzz input passes, and the report of a finding.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "calc_model.h"
#include "fuzz_driver.h"
#include "fuzz_events.h"
#include "fuzz_limits.h"

namespace fuzz {

// What went wrong in one event, or "". `tainted` holds the number fields that show text a person
// typed, which may be anything until the calculator writes a number of its own there.
std::string CheckEvent(const FuzzCalculator& calculator, const Event& event, bool refused,
                       bool cancelled, Clock::duration elapsed, const CalcReport& before,
                       const CalcReport& after, std::map<std::string, bool>& tainted);

// Prints the finding with the replay line of `tokens` and aborts, so libFuzzer keeps the input.
[[noreturn]] void ReportFinding(const FuzzCalculator& calculator,
                                const std::vector<std::string>& tokens, const std::string& what);

}  // namespace fuzz
