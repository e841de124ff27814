#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_settings.h"

namespace {

struct Case {
    std::vector<std::string> args;  // after the program name
    int status;                     // -1: the windows start
    const char* outHas;             // text expected in stdout ("" for none)
    const char* errHas;             // text expected in stderr ("" for none)
};

const Case CASES[] = {
    {{}, -1, "", ""},
    {{"--version"}, 0, "NUMARIX " NUMARIX_VERSION "\n", ""},
    {{"--help"}, 0, "--version", ""},
    {{"-h"}, 0, "Usage: numarix", ""},
    {{"--help", "--version"}, 0, "Usage: numarix", ""},
    {{"--bogus"}, 2, "", "bogus"},
    {{"file.txt"}, 2, "", "Usage: numarix"},
};

// Holds the expected text, or is empty when nothing is expected.
bool Matches(const std::string& text, const char* expected) {
    return *expected ? text.find(expected) != std::string::npos : text.empty();
}

TEST(CommandLine, AnswersHelpAndVersionAndRefusesTheRest) {
    for (const Case& c : CASES) {
        std::vector<std::string> words = {"/usr/bin/numarix"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        std::string out, err;
        const std::string label = words.size() > 1 ? words[1] : "(none)";
        EXPECT_EQ(HandleCommandLine(static_cast<int>(words.size()), argv.data(), out, err),
                  c.status)
            << label;
        EXPECT_TRUE(Matches(out, c.outHas)) << label << " stdout: " << out;
        EXPECT_TRUE(Matches(err, c.errHas)) << label << " stderr: " << err;
    }
}

// The version answer is exactly one line, so scripts can read it.
TEST(CommandLine, VersionIsOneLine) {
    char name[] = "numarix", flag[] = "--version";
    char* argv[] = {name, flag, nullptr};
    std::string out, err;
    ASSERT_EQ(HandleCommandLine(2, argv, out, err), 0);
    EXPECT_EQ(out, "NUMARIX " NUMARIX_VERSION "\n");
}

}  // namespace
