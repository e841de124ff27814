/*
 * Drives a real BaseCalc window with simulated mouse and keyboard input and checks what its
 * widgets show afterwards. Each fixture test gets a fresh window from SetUp, which shows it and
 * lets pending events settle, and TearDown destroys it and pumps events again before the next test
 * starts. The helpers find a key button by its id, click a base choice at the point where it
 * appears on screen, list the digits whose keys are enabled and read the four radix labels. The
 * assertions compare these against the model's report and its bell count. The last test starts
 * from the home window instead and opens and closes the calculator through it.
 */
#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/uiaction.h>

#include "base_calc.h"
#include "harness.h"
#include "home_window.h"
#include "life_cycle.h"
#include "programmer_keys.h"

namespace {

class BaseCalcTest : public testing::Test {
  protected:
    // The window is shown and settled before any test acts on it, because ChooseBase and the
    // layout checks read on-screen rectangles and positions.
    void SetUp() override {
        calc = new BaseCalc("Programmer Calculator");
        ShowAndSettle(calc);
    }
    void TearDown() override {
        // Destroy on a top-level window only schedules the deletion, so the pump that follows lets
        // it finish before the next test creates its own window.
        calc->Destroy();
        Pump(50);
    }
    // Buttons are stored in id order starting at 1281, so id 1281 is index 0 and id 1322 is index
    // 41. at() throws for an id outside that range instead of reading past the vector.
    wxButton* Key(int id) { return calc->buttons.at(static_cast<size_t>(id - 1281)); }
    // Clicks a choice of the base selector where the pointer finds it on screen.
    void ChooseBase(NumberBase base) {
        const wxRect box = calc->baseSelector->GetScreenRect();
        // Samples the selector's screen rectangle every 2 pixels and stops at the first point that
        // falls on the wanted choice. The pointer is then moved 4 pixels further inside before
        // clicking, and each pump gives the move or the click time to be handled.
        for (int y = box.GetTop(); y < box.GetBottom(); y += 2) {
            for (int x = box.GetLeft(); x < box.GetRight(); x += 2) {
                if (calc->baseSelector->GetItemFromPoint(wxPoint(x, y)) != base) continue;
                wxUIActionSimulator simulator;
                simulator.MouseMove(x + 4, y + 4);
                Pump(50);
                simulator.MouseClick();
                Pump(100);
                return;
            }
        }
        // Reached only when no sampled point maps to the requested choice, so no click was sent.
        ADD_FAILURE() << "no choice " << base << " on screen";
    }
    std::vector<wxString> EnabledDigits() {
        // Captions are collected in table order, so the expected lists follow the keypad rows (7 8
        // 9, 4 5 6, ...) rather than numeric order.
        std::vector<wxString> digits;
        for (const ProgrammerKey& key : PROGRAMMER_KEYS)
            if (key.action == ProgrammerAction::Digit && Key(key.key.id)->IsEnabled())
                digits.push_back(wxString(key.digit));
        return digits;
    }
    std::vector<wxString> Labels() {
        std::vector<wxString> labels;
        for (wxStaticText* label : calc->radixLabels) labels.push_back(label->GetLabel());
        return labels;
    }
    BaseCalc* calc;
};

std::vector<wxString> Texts(std::initializer_list<const char*> texts) {
    std::vector<wxString> out;
    // Expected texts are built from UTF-8 so that captions with non-ASCII characters, such as the
    // arrow key, compare equal to the widget text.
    for (const char* text : texts) out.push_back(wxString::FromUTF8(text));
    return out;
}

TEST_F(BaseCalcTest, OpensInDecimalWithItsKeysAndSelector) {
    EXPECT_EQ(calc->GetTitle(), "Programmer Calculator");
    EXPECT_EQ(calc->GetSize(), wxSize(440, 570));
    EXPECT_TRUE(calc->HasFlag(wxRESIZE_BORDER));
    EXPECT_EQ(calc->GetBackgroundColour(), wxColour(240, 240, 240));
    EXPECT_EQ(calc->display->GetValue(), "0");
    EXPECT_EQ(calc->expressionLine->GetValue(), "");
    EXPECT_EQ(calc->expressionLine->GetForegroundColour(), wxColour(80, 80, 80));
    EXPECT_EQ(calc->baseSelector->GetId(), 1280);
    EXPECT_EQ(calc->baseSelector->GetLabel(), "BASE");
    // ASSERT stops the test here if the count is wrong, so the loop that follows never asks for a
    // missing index.
    ASSERT_EQ(calc->baseSelector->GetCount(), 4u);
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_EQ(calc->baseSelector->GetString(i), Texts({"HEX", "DEC", "OCT", "BIN"})[i]);
    EXPECT_EQ(calc->baseSelector->GetSelection(), DEC);
    EXPECT_EQ(Labels(), Texts({"0", "0", "0", "0"}));
    // Each label stands beside its choice, below the previous one.
    for (int i = 1; i < 4; ++i)
        EXPECT_GT(calc->radixLabels[i]->GetPosition().y, calc->radixLabels[i - 1]->GetPosition().y);
    // The first label must start to the right of the selector's right edge, which puts it beside
    // the selector rather than below it.
    EXPECT_GT(calc->radixLabels[0]->GetPosition().x, calc->baseSelector->GetRect().GetRight());

    // A mismatch would make Key() throw inside the loop, so the test stops here first.
    ASSERT_EQ(calc->buttons.size(), PROGRAMMER_KEY_COUNT);
    for (const ProgrammerKey& key : PROGRAMMER_KEYS) {
        wxButton* button = Key(key.key.id);
        EXPECT_EQ(button->GetId(), key.key.id);
        EXPECT_EQ(button->GetLabel(), wxString::FromUTF8(key.key.caption)) << key.key.id;
        // The designed size, unless the caption needs less to fit its key.
        EXPECT_LE(button->GetFont().GetPointSize(), 15);
        EXPECT_GE(button->GetFont().GetPointSize(), 11);
        EXPECT_EQ(button->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
        EXPECT_EQ(button->GetFont().GetFamily(), wxFONTFAMILY_ROMAN);
    }
    EXPECT_EQ(Key(1281)->GetFont().GetPointSize(), 15);
    EXPECT_EQ(Key(1285)->GetLabel(), wxString::FromUTF8("  \u2190  "));
    EXPECT_EQ(Key(1283)->GetForegroundColour(), wxColour(230, 0, 50));
    EXPECT_EQ(Key(1321)->GetForegroundColour(), wxColour(255, 128, 64));
    // Keys laid out row by row, six to a row.
    EXPECT_EQ(Key(1286)->GetPosition().y, Key(1281)->GetPosition().y);
    EXPECT_GT(Key(1287)->GetPosition().y, Key(1281)->GetPosition().y);
    EXPECT_EQ(Key(1287)->GetPosition().x, Key(1281)->GetPosition().x);

    // In decimal only the ten digits 0 to 9 are enabled.
    EXPECT_EQ(EnabledDigits(), Texts({"7", "8", "9", "4", "5", "6", "1", "2", "3", "0"}));
    // The memory starts empty, so MC and MR start disabled.
    EXPECT_FALSE(Key(PROGRAMMER_MC_ID)->IsEnabled());
    EXPECT_FALSE(Key(PROGRAMMER_MR_ID)->IsEnabled());
    EXPECT_EQ(calc->Model().Bells(), 0);
    MaybeScreenshot("programmer");

    // A larger window stretches the keypad and the text fields; the selector row keeps its size.
    const wxSize key = Key(1281)->GetSize(), selector = calc->baseSelector->GetSize();
    const int displayWidth = calc->display->GetSize().x;
    calc->SetSize(600, 800);
    // The new layout is applied through events, so the test waits for the key height to grow
    // before comparing the other sizes.
    EXPECT_TRUE(WaitFor([this, key] { return Key(1281)->GetSize().y > key.y; }));
    EXPECT_GT(Key(1281)->GetSize().x, key.x);
    EXPECT_GT(calc->display->GetSize().x, displayWidth);
    EXPECT_EQ(calc->baseSelector->GetSize(), selector);
}

TEST_F(BaseCalcTest, ChoosingABaseRewritesTheNumberAndEnablesItsDigits) {
    // These three clicks enter 255, which every base below rewrites.
    ClickOn(Key(1314));  // 2
    ClickOn(Key(1308));  // 5
    ClickOn(Key(1308));
    ChooseBase(BIN);
    EXPECT_EQ(calc->baseSelector->GetSelection(), BIN);
    // The binary text is grouped by fours, with a space after each group.
    EXPECT_EQ(calc->display->GetValue(), "1111 1111 ");
    EXPECT_EQ(EnabledDigits(), Texts({"1", "0"}));
    EXPECT_EQ(Labels(), Texts({"FF", "255", "377", "1111 1111 "}));
    ChooseBase(HEX);
    EXPECT_EQ(calc->display->GetValue(), "FF");
    EXPECT_EQ(EnabledDigits().size(), 16u);
    ChooseBase(OCT);
    EXPECT_EQ(calc->display->GetValue(), "377");
    EXPECT_EQ(EnabledDigits(), Texts({"7", "4", "5", "6", "1", "2", "3", "0"}));
    // A disabled key takes no click; memory keys follow the memory.
    ClickOn(Key(1302));  // 8
    EXPECT_EQ(calc->display->GetValue(), "377");
    ClickOn(Key(1291));  // M-
    EXPECT_TRUE(Key(PROGRAMMER_MR_ID)->IsEnabled());
    ClickOn(Key(PROGRAMMER_MR_ID));
    // M- stored -255, and its 64-bit pattern in octal is 2000000000000000000000 - 377 =
    // 1777777777777777777401.
    EXPECT_EQ(calc->display->GetValue(), "1777777777777777777401");
    ClickOn(Key(PROGRAMMER_MC_ID));
    EXPECT_FALSE(Key(PROGRAMMER_MC_ID)->IsEnabled());
    // The blank key does nothing.
    ClickOn(Key(1319));
    EXPECT_EQ(calc->display->GetValue(), "1777777777777777777401");
    EXPECT_EQ(calc->Model().Bells(), 0);
}

TEST_F(BaseCalcTest, KeyboardEntersTheDigitsOfTheBaseAndBeepsOnOthers) {
    // Num Lock must be on so that the numeric keypad codes arrive as digits.
    EnsureNumLock();
    const int bells = calc->Model().Bells();  // the Num Lock key itself may have beeped
    ChooseBase(HEX);
    for (int code = 'A'; code <= 'F'; ++code) PressKey(code);
    PressKey(WXK_NUMPAD9);
    EXPECT_EQ(calc->display->GetValue(), "ABCDEF9");
    EXPECT_EQ(calc->Model().Bells(), bells + 0);
    // Only the keypad digits are mapped, so the main-row '1' rings the bell and adds nothing.
    PressKey('1');  // the main row is not mapped
    EXPECT_EQ(calc->Model().Bells(), bells + 1);
    PressKey(WXK_DELETE);
    EXPECT_EQ(calc->display->GetValue(), "0");

    ChooseBase(OCT);
    // 8 is no octal digit: the bell rings once more and the display stays at 0.
    PressKey(WXK_NUMPAD8);
    EXPECT_EQ(calc->Model().Bells(), bells + 2);
    EXPECT_EQ(calc->display->GetValue(), "0");
    PressKey(WXK_NUMPAD7);
    PressKey(WXK_NUMPAD_ADD);
    PressKey(WXK_NUMPAD1);
    PressKey(WXK_NUMPAD_ENTER);
    // 7 + 1 = 8, which octal writes as 10 and binary as "1000 ".
    EXPECT_EQ(calc->display->GetValue(), "10");
    EXPECT_EQ(calc->expressionLine->GetValue(), "7 + 1");
    EXPECT_EQ(Labels(), Texts({"8", "8", "10", "1000 "}));
    // The main Return key is not mapped, so it rings the bell.
    PressKey(WXK_RETURN);
    EXPECT_EQ(calc->Model().Bells(), bells + 3);
}

TEST_F(BaseCalcTest, TextTypedIntoTheDisplayIsReadInTheBase) {
    ChooseBase(BIN);
    ClickOn(calc->display);
    ASSERT_EQ(wxWindow::FindFocus(), calc->display);
    // End followed by Backspace deletes the initial "0", leaving the field empty for typing.
    PressKey(WXK_END);
    PressKey(WXK_BACK);
    // The refused character rings the bell once and the field falls back to 0.
    TypeText("2");  // no binary digit: refused as typed, with the bell
    EXPECT_EQ(calc->display->GetValue(), "0");
    EXPECT_EQ(calc->Model().Bells(), 1);
    TypeText("101");
    EXPECT_EQ(calc->display->GetValue(), "101");
    ClickOn(Key(1293));  // NOT
    // NOT of 5 is -6 in the signed decimal label.
    EXPECT_EQ(calc->Model().Report().TextsOf("labels").at(DEC), "-6");
    EXPECT_NE(wxWindow::FindFocus(), calc->display) << "the click hands the focus back";
    ClickOn(Key(1283));  // CE
    EXPECT_EQ(calc->display->GetValue(), "0");

    // Typing stops at 14 characters, though the keys write longer texts (the error texts).
    ChooseBase(DEC);
    ClickOn(calc->display);
    PressKey(WXK_END);
    PressKey(WXK_BACK);
    // 18 characters are typed and only the first 14 are kept.
    TypeText("123456789012345678");
    EXPECT_EQ(calc->display->GetValue(), "12345678901234");
    ClickOn(Key(1322));  // +
    // Pressing + takes in the typed number, so the HEX label now shows 12345678901234 in
    // hexadecimal.
    EXPECT_EQ(calc->Model().Report().TextsOf("labels").at(HEX), "B3A73CE2FF2");
}

TEST(BaseCalcLaunch, OpensFromHomeAndClosesBackToIt) {
    auto* home = new WinHome("NUMARIX");
    ShowAndSettle(home);
    // The bitmap button with id 1003 on the home window opens the programmer calculator.
    ClickOn(FindChild<wxBitmapButton>(home, 1003));
    wxTopLevelWindow* calc = nullptr;
    // The calculator frame appears through events, so the test polls for it by its title.
    ASSERT_TRUE(
        WaitFor([&calc] { return (calc = FindFrame("Programmer Calculator")) != nullptr; }));
    EXPECT_NE(dynamic_cast<BaseCalc*>(calc), nullptr);
    // The home window stays hidden while the calculator is open, and closing the calculator shows
    // it again.
    EXPECT_FALSE(home->IsShown());
    RequestClose(calc);
    EXPECT_TRUE(WaitFor([home] { return home->IsShown(); }));
    EXPECT_EQ(FindFrame("Programmer Calculator"), nullptr);
    home->Destroy();
    Pump(50);
}

}  // namespace
