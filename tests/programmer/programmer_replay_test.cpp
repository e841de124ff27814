/*
 * Runs the programmer calculator's model through recorded token sequences and compares what
 * RunReplay reports with an exact JSON text. Each case gives the tokens, the expected status and,
 * for a successful run, the whole output. Runs that end with status 2 must leave the output empty:
 * a bare "C", a lowercase base name, an unknown "radix:" prefix and the id 1280.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "programmer_model.h"
#include "replay.h"

namespace {

struct ReplayCase {
    std::vector<std::string> tokens;
    // Exit status RunReplay must report; the cases use 0 for a completed run and 2 for a rejected
    // token.
    int status;
    std::string output;  // when status is 0
};

// Lets gtest name a failing case by its tokens, each followed by a blank, instead of by the
// struct's raw bytes.
void PrintTo(const ReplayCase& c, std::ostream* os) {
    for (const std::string& token : c.tokens) *os << token << ' ';
}

class ProgrammerReplay : public testing::TestWithParam<ReplayCase> {};

TEST_P(ProgrammerReplay, ReportsWhatTheWindowWouldShow) {
    // A fresh model per case, so memory, base and bell count never carry over from another case.
    const auto model = std::make_unique<ProgrammerModel>();
    const ReplayOutcome outcome = RunReplay(*model, GetParam().tokens);
    // The outcome's message is printed only when the status differs, to show why the run stopped.
    EXPECT_EQ(outcome.status, GetParam().status) << outcome.message;
    EXPECT_EQ(outcome.output, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ProgrammerReplay,
    testing::Values(
        ReplayCase{{"base:HEX", "F", "F", "±", "M+"},
                   0,
                   R"({"display":"FFFFFFFFFFFFFF01","expression":"","bells":0,)"
                   R"("labels":["FFFFFFFFFFFFFF01","-255","1777777777777777777401",)"
                   R"("1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 1111 )"
                   R"(0000 0001 "],"disabled":[]})"},
        ReplayCase{{"7", "Mod", "0", "=", "key:56", "base:BIN"},
                   0,
                   R"({"display":"0","expression":"","bells":2,"labels":["0","0","0","0"],)"
                   R"("disabled":[1289,1292,1299,1300,1301,1302,1303,1305,1306,1307,1308,1309,)"
                   R"(1311,1312,1314,1315]})"},
        // Choosing the selected base sends nothing, so typed text keeps its form.
        ReplayCase{{"type:0012", "base:DEC"},
                   0,
                   R"({"display":"0012","expression":"","bells":0,"labels":["0","0","0","0"],)"
                   R"("disabled":[1289,1292,1299,1300,1305,1306,1311,1312]})"},
        ReplayCase{{"C"}, 2, ""}, ReplayCase{{"base:hex"}, 2, ""}, ReplayCase{{"radix:HEX"}, 2, ""},
        ReplayCase{{"#1280"}, 2, ""}));

}  // namespace
