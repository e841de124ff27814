// The standard calculator's window, opened from a real home window and driven by real input.
#include <gtest/gtest.h>
#include <wx/settings.h>

#include "display_io.h"
#include "format.h"
#include "harness.h"
#include "home_window.h"
#include "keypad_gui.h"
#include "standard_calc.h"
#include "standard_keys.h"
#include "theme_gui.h"

namespace {

wxColour ColourOf(const Rgb& rgb) { return wxColour(rgb.red, rgb.green, rgb.blue); }

class StandardWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        home = new WinHome("NUMARIX");
        ShowAndSettle(home);
        ClickOn(FindChild<wxWindow>(home, 1000));
        ASSERT_TRUE(WaitFor([] { return FindFrame("Standard Calculator") != nullptr; }));
        calc = dynamic_cast<StandardCalc*>(FindFrame("Standard Calculator"));
        ASSERT_NE(calc, nullptr);
        ShowAndSettle(calc);
    }
    void TearDown() override {
        if (FindFrame("Standard Calculator")) calc->Destroy();
        home->Destroy();
        Pump(50);
    }
    // Clicks the keys with these ids, in order.
    void Click(std::initializer_list<int> ids) {
        for (int id : ids) ClickOn(Button(id));
    }
    wxButton* Button(int id) { return calc->buttons.at(id - 1030); }
    wxString Display() { return calc->display->GetValue(); }

    WinHome* home = nullptr;
    StandardCalc* calc = nullptr;
};

TEST_F(StandardWindowTest, OpensFromTheHomeWindowLookingAsDesigned) {
    EXPECT_FALSE(home->IsShown());
    EXPECT_EQ(calc->GetSize(), wxSize(440, 570));
    EXPECT_EQ(calc->GetBackgroundColour(), wxColour(240, 240, 240));
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(calc->expressionLine->GetValue(), "");
    EXPECT_FALSE(calc->expressionLine->IsEditable());
    EXPECT_EQ(calc->expressionLine->GetForegroundColour(), wxColour(80, 80, 80));
    EXPECT_EQ(calc->display->GetFont().GetPointSize(), 28);
    EXPECT_EQ(calc->expressionLine->GetFont().GetPointSize(), 16);

    ASSERT_EQ(calc->buttons.size(), STANDARD_KEY_COUNT);
    wxPoint previous;
    for (size_t i = 0; i < STANDARD_KEY_COUNT; ++i) {
        const KeySpec& key = STANDARD_KEYS[i].key;
        wxButton* button = calc->buttons[i];
        EXPECT_EQ(button->GetId(), key.id);
        EXPECT_EQ(button->GetLabel(), wxString::FromUTF8(key.caption)) << key.id;
        EXPECT_EQ(button->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
        EXPECT_EQ(button->GetFont().GetPointSize(), 18);
        // Row by row, left to right, as the grid positions say.
        const wxPoint at = button->GetPosition();
        if (key.column > 0) {
            EXPECT_EQ(at.y, previous.y) << key.id;
            EXPECT_GT(at.x, previous.x) << key.id;
        } else if (i > 0) {
            EXPECT_GT(at.y, previous.y) << key.id;
        }
        previous = at;
        const bool memoryKey = key.id == STANDARD_MC_ID || key.id == STANDARD_MR_ID;
        EXPECT_EQ(button->IsEnabled(), !memoryKey) << key.id;
        if (!memoryKey) {
            EXPECT_EQ(button->GetForegroundColour(), ColourOf(key.colour)) << key.id;
        }
    }
    MaybeScreenshot("standard-start");

    // Without any click first, the keypad already reaches the calculator.
    EnsureNumLock();
    PressKey(WXK_NUMPAD5);
    EXPECT_EQ(Display(), "5");
}

TEST_F(StandardWindowTest, ClicksRunTheKeysAndKeypadKeysFollow) {
    Click({1050, 1051, 1057, 1047, 1056});  // 1 2 + 5 =
    EXPECT_EQ(Display(), "17");
    EXPECT_EQ(calc->expressionLine->GetValue(), "12 + 5");

    EnsureNumLock();
    PressKey(WXK_NUMPAD_MULTIPLY);
    PressKey(WXK_NUMPAD2);
    PressKey(WXK_NUMPAD_ENTER);
    EXPECT_EQ(Display(), "34");
    EXPECT_EQ(calc->expressionLine->GetValue(), "17 * 2");
    MaybeScreenshot("standard-keys");

    // Only the keypad enters digits; the main row, Enter and Escape change nothing.
    for (int code : {int('5'), int('+'), int(WXK_RETURN), int(WXK_ESCAPE)}) PressKey(code);
    EXPECT_EQ(Display(), "34");
    EXPECT_EQ(calc->expressionLine->GetValue(), "17 * 2");
    EXPECT_TRUE(calc->IsShown());

    PressKey(WXK_BACK);
    EXPECT_EQ(Display(), "3");
    PressKey(WXK_NUMPAD_DECIMAL);
    PressKey(WXK_NUMPAD5);
    EXPECT_EQ(Display(), "3.5");
    PressKey(WXK_DELETE);
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(calc->expressionLine->GetValue(), "");

    // Texts longer than the typing limit are shown whole.
    Click({1050, 1045, 1055, 1056});  // 1 / 0 =
    EXPECT_EQ(Display(), "ERROR: CANT DIVIDE BY 0");
}

TEST_F(StandardWindowTest, MemoryKeysAreGreyUntilSomethingIsStored) {
    const wxColour grey = ToColour(ThemePalette().disabledCaption);
    EXPECT_EQ(Button(STANDARD_MC_ID)->GetForegroundColour(), grey);
    ClickOn(Button(STANDARD_MR_ID));  // refused by the toolkit: nothing happens
    EXPECT_EQ(Display(), "0");

    Click({1044, 1035, 1031});  // 9 M+ C
    EXPECT_TRUE(Button(STANDARD_MC_ID)->IsEnabled());
    EXPECT_TRUE(Button(STANDARD_MR_ID)->IsEnabled());
    EXPECT_EQ(Button(STANDARD_MR_ID)->GetForegroundColour(), wxColour(0, 0, 255));
    ClickOn(Button(STANDARD_MR_ID));
    EXPECT_EQ(Display(), "9");

    ClickOn(Button(STANDARD_MC_ID));
    EXPECT_FALSE(Button(STANDARD_MC_ID)->IsEnabled());
    EXPECT_FALSE(Button(STANDARD_MR_ID)->IsEnabled());
    EXPECT_EQ(Button(STANDARD_MR_ID)->GetForegroundColour(), grey);
    // A keypad key still reaches the calculator after the clicked key greyed itself out.
    EnsureNumLock();
    PressKey(WXK_NUMPAD4);
    EXPECT_EQ(Display(), "94");  // the recalled number goes on as the entry
}

TEST_F(StandardWindowTest, TypingIntoTheDisplayTakesDigitsOnlyAndFourteenAtMost) {
    ClickOn(calc->display);
    ASSERT_EQ(wxWindow::FindFocus(), calc->display);
    TypeText("12345678901234567890ab");
    const wxString typed = Display();
    EXPECT_EQ(typed.length(), 14u) << typed;
    EXPECT_TRUE(typed.IsNumber()) << typed;

    // The next click hands the typed text to the engine and takes the focus back to the frame,
    // so the keypad reaches the calculator again.
    ClickOn(Button(1045));  // /
    EXPECT_NE(wxWindow::FindFocus(), calc->display);
    const wxString left = FormatDouble(DisplayToDouble(typed));
    EXPECT_EQ(Display(), left);
    EnsureNumLock();
    PressKey(WXK_NUMPAD1);
    PressKey(WXK_NUMPAD_ENTER);
    EXPECT_EQ(calc->expressionLine->GetValue(), left + " / 1");
}

TEST_F(StandardWindowTest, ClosingBringsTheHomeWindowBack) {
    RequestClose(calc);
    EXPECT_TRUE(WaitFor([this] { return home->IsShown(); }, 2000));
    EXPECT_EQ(FindFrame("Standard Calculator"), nullptr);
}

}  // namespace
