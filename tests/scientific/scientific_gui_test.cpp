// The scientific calculator's window, opened from a real home window and driven by real clicks,
// keypad keys and menu commands chosen from the keyboard as a person would.
#include <gtest/gtest.h>
#include <wx/menu.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "harness.h"
#include "history_window.h"
#include "home_window.h"
#include "scientific_calc.h"

namespace {

const char* const TITLE = "Scientific Calculator";

class ScientificWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        home = new WinHome("NUMARIX");
        ShowAndSettle(home);
        ClickOn(FindChild<wxWindow>(home, 1001));
        ASSERT_TRUE(WaitFor([] { return FindFrame(TITLE) != nullptr; }));
        calc = dynamic_cast<ScientificCalc*>(FindFrame(TITLE));
        ASSERT_NE(calc, nullptr);
        ShowAndSettle(calc);
        EnsureNumLock();
    }
    void TearDown() override {
        SetSavePathPrompt(nullptr);
        for (wxWindow* window : wxTopLevelWindows) window->Destroy();
        Pump(50);
    }
    wxButton* Button(int id) { return calc->buttons.at(id - 1080); }
    wxString Display() { return calc->display->GetValue(); }
    // Opens a menu of the bar with Alt and its underlined letter (it opens on its first item),
    // goes down `steps` items and chooses the item there.
    void ChooseMenuItem(char letter, int steps) {
        PressKey(letter, wxMOD_ALT);
        Pump(150);
        for (int i = 0; i < steps; ++i) PressKey(WXK_DOWN);
        PressKey(WXK_RETURN);
        Pump(100);
    }
    int HistoryWindows() {
        int count = 0;
        for (wxWindow* window : wxTopLevelWindows)
            if (dynamic_cast<ApHistory*>(window) && window->IsShown()) ++count;
        return count;
    }

    WinHome* home = nullptr;
    ScientificCalc* calc = nullptr;
};

TEST_F(ScientificWindowTest, OpensReadyForTheKeypad) {
    EXPECT_FALSE(home->IsShown());
    EXPECT_EQ(calc->GetSize(), wxSize(440, 570));
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(calc->expressionLine->GetValue(), "");
    ASSERT_EQ(calc->buttons.size(), 56u);
    EXPECT_EQ(Button(1080)->GetLabel(), wxString::FromUTF8("   CE  "));
    EXPECT_EQ(Button(1105)->GetLabel(), wxString::FromUTF8("  ᶰCᵣ  "));
    EXPECT_EQ(Button(1120)->GetForegroundColour(), wxColour(0, 0, 64));
    EXPECT_EQ(Button(1134)->GetForegroundColour(), wxColour(255, 128, 64));
    EXPECT_EQ(Button(1104)->GetFont().GetPointSize(), 15);
    // Fourteen rows of four: the last key sits in the bottom right corner.
    EXPECT_EQ(Button(1135)->GetPosition().x, Button(1083)->GetPosition().x);
    EXPECT_GT(Button(1135)->GetPosition().y, Button(1131)->GetPosition().y);
    EXPECT_FALSE(Button(1084)->IsEnabled());
    EXPECT_FALSE(Button(1087)->IsEnabled());
    EXPECT_TRUE(Button(1085)->IsEnabled());
    wxMenuBar* bar = calc->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenuCount(), 5u);
    EXPECT_EQ(bar->GetMenuLabel(3), "Misc");
    EXPECT_EQ(bar->GetMenu(3)->GetMenuItemCount(), 6u);  // not the two arbitrary-precision items
    EXPECT_EQ(bar->GetMenu(2)->GetMenuItemCount(), 9u);
    MaybeScreenshot("scientific-start");

    // The blank key does nothing, and the keyboard still reaches the calculator after it.
    PressKey(WXK_NUMPAD4);
    ClickOn(Button(1119));
    EXPECT_EQ(Display(), "4");
    EXPECT_EQ(calc->expressionLine->GetValue(), "");
    // Main-row digits do nothing; keypad digits enter.
    PressKey('7');
    EXPECT_EQ(Display(), "4");
    PressKey(WXK_NUMPAD2);
    EXPECT_EQ(Display(), "42");
    PressKey(WXK_NUMPAD_ADD);
    PressKey(WXK_NUMPAD8);
    PressKey(WXK_NUMPAD_ENTER);
    EXPECT_EQ(Display(), "50");
    EXPECT_EQ(calc->expressionLine->GetValue(), "42 + 8");
}

TEST_F(ScientificWindowTest, ConstantsAndUnitsFromTheMenus) {
    ChooseMenuItem('c', 0);  // Constants, Speed of light
    EXPECT_EQ(Display(), "299792458");
    // Units, Length (opens on its first item, angstrom), then inch.
    PressKey('u', wxMOD_ALT);
    Pump(150);
    PressKey(WXK_RETURN);
    Pump(150);
    MaybeScreenshot("scientific-units-menu");
    PressKey(WXK_DOWN);
    PressKey(WXK_RETURN);
    Pump(100);
    EXPECT_EQ(Display(), "7614728.4331999999");  // 299792458 x 0.0254 in double
    // The keypad still works after a menu command.
    PressKey(WXK_NUMPAD_MULTIPLY);
    PressKey(WXK_NUMPAD2);
    PressKey(WXK_NUMPAD_ENTER);
    EXPECT_EQ(Display(), "15229456.8663999997");
}

TEST_F(ScientificWindowTest, ExitBringsTheHomeWindowBack) {
    ChooseMenuItem('f', 2);
    EXPECT_TRUE(WaitFor([this] { return home->IsShown(); }, 2000));
    EXPECT_EQ(FindFrame(TITLE), nullptr);
}

TEST_F(ScientificWindowTest, CloseBoxBringsTheHomeWindowBack) {
    RequestClose(calc);
    EXPECT_TRUE(WaitFor([this] { return home->IsShown(); }, 2000));
    EXPECT_EQ(FindFrame(TITLE), nullptr);
}

TEST_F(ScientificWindowTest, EachShowHistoryOpensAWindowThatOutlivesTheCalculator) {
    PressKey(WXK_NUMPAD2);
    PressKey(WXK_NUMPAD_ADD);
    PressKey(WXK_NUMPAD3);
    PressKey(WXK_NUMPAD_ENTER);
    ChooseMenuItem('f', 1);
    ASSERT_TRUE(WaitFor([this] { return HistoryWindows() == 1; }, 2000));
    // The new window has the keyboard now; without a window manager only the program itself
    // can hand it back to the calculator.
    calc->Raise();
    Pump(150);
    ChooseMenuItem('f', 1);
    ASSERT_TRUE(WaitFor([this] { return HistoryWindows() == 2; }, 2000));
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* history = dynamic_cast<ApHistory*>(window)) {
            EXPECT_EQ(history->historyView->GetValue(), "2 + 3 = \n5\n\n");
        }
    RequestClose(calc);
    ASSERT_TRUE(WaitFor([this] { return home->IsShown(); }, 2000));
    Pump(100);
    EXPECT_EQ(HistoryWindows(), 2);
}

TEST_F(ScientificWindowTest, SaveResultWritesTheShownCalculation) {
    char pattern[] = "/tmp/numarix-sci-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string path = std::string(pattern) + "/result.txt";
    wxWindow* askedOver = nullptr;
    SetSavePathPrompt([&](wxWindow* parent) {
        askedOver = parent;
        return wxString(path);
    });
    PressKey(WXK_NUMPAD9);
    ClickOn(Button(1116));  // √
    ChooseMenuItem('f', 0);
    EXPECT_EQ(askedOver, calc);
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ(bytes.str(), "sqrt(9) = \n3");
    std::system(("rm -rf '" + std::string(pattern) + "'").c_str());
}

}  // namespace
