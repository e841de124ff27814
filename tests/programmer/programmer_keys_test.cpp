/*
 * Checks the PROGRAMMER_KEYS table against the keypad layout and the lookups built on it. Ids run
 * consecutively from 1281 and fill a six-column grid row by row, and every caption is five
 * characters wide. FindProgrammerKey returns the table row for a listed id and null outside the
 * range. Exactly sixteen rows are digits, and only rows with action None lack a run function. A
 * parameterized suite ties ProgrammerIdForKeyCode to fixed numeric key codes, where 0 means no
 * button.
 */
#include "programmer_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ProgrammerKeys, FillTheSevenBySixGridInIdOrder) {
    std::set<std::string> captions;
    for (size_t i = 0; i < PROGRAMMER_KEY_COUNT; ++i) {
        const KeySpec& key = PROGRAMMER_KEYS[i].key;
        EXPECT_EQ(key.id, 1281 + static_cast<int>(i));
        // Index i sits at row i / 6 and column i % 6; for example, i = 7 is id 1288 at row 1,
        // column 1.
        EXPECT_EQ(key.row, static_cast<int>(i) / 6) << key.id;
        EXPECT_EQ(key.column, static_cast<int>(i) % 6) << key.id;
        EXPECT_EQ(wxString::FromUTF8(key.caption).length(), 5u) << key.id;
        EXPECT_EQ(FindProgrammerKey(key.id), &PROGRAMMER_KEYS[i]);
        captions.insert(key.caption);
    }
    // Only the clear key and the digit C share a caption.
    EXPECT_EQ(captions.size(), PROGRAMMER_KEY_COUNT - 1);
    // The 42 ids run from 1281 to 1322, so 1280 and 1323 are the nearest ids just outside the
    // table.
    EXPECT_EQ(FindProgrammerKey(1280), nullptr);
    EXPECT_EQ(FindProgrammerKey(1323), nullptr);
}

TEST(ProgrammerKeys, SixteenDigitKeysEachEnteringItsCaption) {
    int digits = 0;
    for (const ProgrammerKey& key : PROGRAMMER_KEYS) {
        if (key.action != ProgrammerAction::Digit) continue;
        ++digits;
        // TrimmedCaption strips the padding of the five-wide caption, so each digit key's caption
        // must equal the digit it enters.
        EXPECT_EQ(TrimmedCaption(key.key.caption), wxString(key.digit)) << key.key.id;
    }
    EXPECT_EQ(digits, 16);
    EXPECT_EQ(FindProgrammerKey(PROGRAMMER_MC_ID)->action, ProgrammerAction::MemoryClear);
    EXPECT_EQ(FindProgrammerKey(PROGRAMMER_MR_ID)->action, ProgrammerAction::MemoryRecall);
}

// A row without what it runs would be a key that silently does nothing.
TEST(ProgrammerKeys, EveryKeyButTheBlankOneRunsSomething) {
    for (const ProgrammerKey& key : PROGRAMMER_KEYS)
        EXPECT_EQ(key.run == nullptr, key.action == ProgrammerAction::None) << key.key.id;
}

struct CodeCase {
    int code;
    int id;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << "key " << c.code; }

class ProgrammerKeyCodes : public testing::TestWithParam<CodeCase> {};

TEST_P(ProgrammerKeyCodes, StandForTheirButton) {
    EXPECT_EQ(ProgrammerIdForKeyCode(GetParam().code), GetParam().id);
}

// The key codes as wxWidgets numbers them, so a renumbered constant shows here.
INSTANTIATE_TEST_SUITE_P(
    Codes, ProgrammerKeyCodes,
    testing::Values(CodeCase{8, 1285}, CodeCase{65, 1299}, CodeCase{67, 1305}, CodeCase{70, 1312},
                    CodeCase{127, 1284}, CodeCase{324, 1320}, CodeCase{325, 1313},
                    CodeCase{329, 1308}, CodeCase{333, 1303}, CodeCase{334, 1310},
                    CodeCase{387, 1310}, CodeCase{335, 1322}, CodeCase{388, 1322},
                    CodeCase{337, 1316}, CodeCase{390, 1316}, CodeCase{339, 1304},
                    CodeCase{392, 1304}, CodeCase{370, 1321}, CodeCase{385, 1284},
                    // Main-row digits, main Enter, letters past F, lower case: no button.
                    CodeCase{48, 0}, CodeCase{57, 0}, CodeCase{13, 0}, CodeCase{71, 0},
                    CodeCase{97, 0}, CodeCase{336, 0}, CodeCase{338, 0}));

}  // namespace
