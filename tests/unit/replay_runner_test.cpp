/*
 * Drives RunReplay against a model that logs every call it gets, to pin how each token becomes a
 * call: a key caption or "#id" becomes Press, "key:" becomes Key, "type:" becomes Type, "paste:"
 * becomes Type only when the text reads as a number, and "name:value" becomes Option. Any token
 * the runner or the model refuses ends the run with status 2, a message naming it and no output. A
 * run that succeeds returns the model's Report as one JSON object.
 */
#include <gtest/gtest.h>

#include "replay.h"

namespace {

// Records what the runner asked of it.
class RecordingModel : public CalcModel {
  public:
    // Six keys with ids 1 to 6, all in cell 0, 0. The blanks around the captions show that lookup
    // trims them: "7", "±" and "sinˉ¹" find ids 1, 2 and 3. Ids 4 and 5 both read "M", so "M" is
    // refused as ambiguous. Id 6 is all blanks.
    std::vector<KeySpec> Keys() const override {
        std::vector<KeySpec> keys;
        const char* const captions[] = {" 7 ", " ± ", "  sinˉ¹ ", " M ", "M", "       "};
        for (int id = 1; id <= 6; ++id) keys.push_back({id, captions[id - 1], 0, 0, {}, ""});
        return keys;
    }
    // A fixed report, so the JSON test can check that a quote and a newline are escaped, that a
    // non-ASCII label passes through, and that the fields keep the order they were added in.
    CalcReport Report() const override {
        CalcReport report;
        report.Text("display", "a\"b\n").Number("bells", 3).Ids("disabled", {1034, 1037});
        return report.Texts("labels", {"F", wxString::FromUTF8("π")});
    }
    std::vector<int> DisabledIds() const override { return {1034, 1037}; }
    wxString EntryText() const override { return entry; }
    // Takes ids 1 to 9 whether or not a key has them, so "#9" runs and logs "press 9" while "#10"
    // is refused.
    bool Press(int id) override {
        if (id < 1 || id > 9) return false;
        log += "press " + std::to_string(id) + ";";
        return true;
    }
    bool Key(int code) override {
        log += "key " + std::to_string(code) + ";";
        return true;
    }
    void Type(const wxString& text) override {
        entry = text;
        log += "type " + text.utf8_string() + ";";
    }
    // Only base HEX or DEC is taken, so "base:OCT" and an option this model lacks, such as
    // "digits:5", both end with status 2.
    bool Option(const wxString& name, const wxString& value) override {
        if (name != "base" || (value != "HEX" && value != "DEC")) return false;
        log += "base " + value.utf8_string() + ";";
        return true;
    }
    // In the paste case, " -1.5e3\t" reaches Type trimmed, while "1.2.3" and "1234567" fail this
    // check and reach no call.
    bool ReadsAsNumber(const wxString& text) const override { return IsDecimalNumber(text, 6); }
    std::string log;
    wxString entry = "0";
};

struct RunCase {
    std::vector<std::string> tokens;
    int status;
    std::string log;
};

void PrintTo(const RunCase& c, std::ostream* os) {
    for (const std::string& token : c.tokens) *os << token << ' ';
}

class ReplayRunnerTest : public testing::TestWithParam<RunCase> {};

// The log is compared only on success, because a refused run says nothing about which calls came
// before the bad token.
TEST_P(ReplayRunnerTest, AppliesTokensInOrder) {
    RecordingModel model;
    const ReplayOutcome outcome = RunReplay(model, GetParam().tokens);
    EXPECT_EQ(outcome.status, GetParam().status) << outcome.message;
    if (outcome.status == 0) {
        EXPECT_EQ(model.log, GetParam().log);
    }
    // Output and failure exclude each other: a failed run yields no JSON at all, not a partial
    // report.
    EXPECT_EQ(outcome.output.empty(), outcome.status != 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, ReplayRunnerTest,
    testing::Values(RunCase{{}, 0, ""},
                    RunCase{{"7", "±", "sinˉ¹", "#9"}, 0, "press 1;press 2;press 3;press 9;"},
                    RunCase{{"key:324", "type:1e400", "type:", "base:HEX"},
                            0,
                            "key 324;type 1e400;type ;base HEX;"},
                    RunCase{{"type:a b:c"}, 0, "type a b:c;"},
                    // Pasted numbers stand as typed; anything else rings the bell only.
                    RunCase{{"paste: -1.5e3\t", "paste:1.2.3", "paste:1234567"}, 0, "type -1.5e3;"},
                    RunCase{{"8"}, 2, ""},    // no such caption
                    RunCase{{"M"}, 2, ""},    // caption of two keys
                    RunCase{{"#10"}, 2, ""},  // no such id
                    RunCase{{"#x"}, 2, ""}, RunCase{{"key:"}, 2, ""},
                    RunCase{{"base:OCT"}, 2, ""},  // refused option value
                    RunCase{{"digits:5"}, 2, ""},  // option of another calculator
                    RunCase{{"7", "bogus", "7"}, 2, ""}));

// One press, then the fixed report serialised with the quote and newline escaped and the labels
// kept in their given order.
TEST(ReplayRunner, ReportsOneJsonObject) {
    RecordingModel model;
    EXPECT_EQ(RunReplay(model, "7").output,
              "{\"display\":\"a\\\"b\\n\",\"bells\":3,\"disabled\":[1034,1037],"
              "\"labels\":[\"F\",\"π\"]}");
}

// The message carries the offending token, so a failing replay shows which of its tokens went
// wrong.
TEST(ReplayRunner, UnknownTokenIsNamed) {
    RecordingModel model;
    const ReplayOutcome outcome = RunReplay(model, "7 bogus");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.message.find("bogus"), std::string::npos);
}

}  // namespace
