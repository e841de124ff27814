#include <gtest/gtest.h>

#include <regex>

#include "ap_model.h"
#include "replay.h"

namespace {

struct ReplayCase {
    std::vector<std::string> tokens;
    int status;
    std::string output;  // the whole JSON object, or "" when the run is refused
};

void PrintTo(const ReplayCase& c, std::ostream* os) {
    for (const std::string& token : c.tokens) *os << token << ' ';
}

class PreciseReplay : public testing::TestWithParam<ReplayCase> {};

TEST_P(PreciseReplay, ReportsWhatTheWindowShows) {
    auto model = std::make_unique<ApModel>();
    const ReplayOutcome outcome = RunReplay(*model, GetParam().tokens);
    EXPECT_EQ(outcome.status, GetParam().status) << outcome.message;
    // The time label shows how long the last computation took, which varies from run to run.
    static const std::regex time(R"j("time":"\d+ msec")j");
    EXPECT_EQ(std::regex_replace(outcome.output, time, R"j("time":"N msec")j"), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, PreciseReplay,
    testing::Values(
        ReplayCase{{"digits:10", "1", "⁄", "3"}, 2, ""},
        ReplayCase{{"digits:10", "3", "1⁄x", "M+", "C"},
                   0,
                   R"j({"display":"0","expression":"","bells":0,)j"
                   R"j("history":"inv(3) = \n0.3333333333\n\n","bits":"53","digits":"10",)j"
                   R"j("time":"N msec","disabled":[]})j"},
        // An emptied digits field leaves 100 digits asked for; 53 bits carry 15 of them.
        ReplayCase{{"bits:60", "digits:", "bits:53", "type:2", "#1424"},
                   0,
                   R"j({"display":"1.4142135623731","expression":"sqrt(2)","bells":0,)j"
                   R"j("history":"sqrt(2) = \n1.4142135623731\n\n","bits":"53","digits":"15",)j"
                   R"j("time":"N msec","disabled":[1384,1387]})j"},
        ReplayCase{{"5", "/", "0", "=", "#1501", "key:331"},
                   0,
                   R"j({"display":"ERROR: CANT DIVIDE BY 0","expression":"5 / 0","bells":3,)j"
                   R"j("history":"","bits":"350","digits":"100","time":"N msec",)j"
                   R"j("disabled":[1384,1387]})j"},
        // Pasted precisions that are no whole numbers are refused with the bell.
        ReplayCase{{"bits:1e9", "digits:1e9"},
                   0,
                   R"j({"display":"0","expression":"","bells":2,"history":"","bits":"350",)j"
                   R"j("digits":"100","time":"N msec","disabled":[1384,1387]})j"},
        ReplayCase{{"precision:5"}, 2, ""}));

}  // namespace
