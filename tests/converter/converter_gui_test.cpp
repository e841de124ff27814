/*
 * Drives a real Convertor window through simulated mouse and keyboard input and checks what its
 * controls show. Each fixture test creates a fresh window, shows it, ensures Num Lock, and
 * destroys it afterwards. Events pass through the windowing system, so results are awaited with
 * WaitFor rather than read at once. The tests cover the opening layout, entry in either field, a
 * category change, one conversion per category, and opening from and closing back to the home
 * window.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/uiaction.h>

#include <cstdlib>

#include "converter_calc.h"
#include "display_io.h"
#include "harness.h"
#include "home_window.h"
#include "life_cycle.h"

namespace {

std::string Text(const wxTextCtrl* field) { return field->GetValue().utf8_string(); }
std::string Text(const wxChoice* list) { return list->GetStringSelection().utf8_string(); }

class ConverterWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        calc = new ConvertorCalc("Convertor Calculator");
        ShowAndSettle(calc);
        EnsureNumLock();
    }
    void TearDown() override {
        // Destroy only schedules deletion; the pump lets pending events, the deletion among them,
        // run before the next test.
        calc->Destroy();
        Pump(50);
    }
    wxButton* Key(int id) { return FindChild<wxButton>(calc, id); }
    // Input reaches the window through the X server, so the fields are awaited, not read at once.
    void ExpectFields(const std::string& upper, const std::string& lower) {
        // 2000 is the wait's limit; if it runs out, the EXPECTs below report the values actually
        // shown.
        WaitFor([&] { return Text(calc->upperField) == upper && Text(calc->lowerField) == lower; },
                2000);
        EXPECT_EQ(Text(calc->upperField), upper);
        EXPECT_EQ(Text(calc->lowerField), lower);
    }
    ConvertorCalc* calc;
};

// Opens the list's drop-down with the mouse and picks an entry with the keyboard, as a person
// would.
void ChooseInList(wxChoice* list, int steps) {
    // Negative steps move up the list and positive ones down; -2 presses Up twice.
    const int key = steps < 0 ? WXK_UP : WXK_DOWN;
    wxUIActionSimulator simulator;
    const wxRect rect = list->GetScreenRect();
    // Moving to the list's centre and clicking opens the drop-down; the pumps give it time to
    // appear before the keys arrive.
    simulator.MouseMove(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
    Pump(30);
    simulator.MouseClick();
    Pump(300);
    for (int i = 0; i < std::abs(steps); ++i) PressKey(key);
    // Return takes the highlighted entry.
    PressKey(WXK_RETURN);
    Pump(200);
}

TEST_F(ConverterWindowTest, OpensOnLengthWithItsKeypad) {
    EXPECT_EQ(calc->GetTitle(), "Convertor Calculator");
    EXPECT_EQ(calc->GetSize(), wxSize(440, 570));
    EXPECT_EQ(calc->GetBackgroundColour(), wxColour(240, 240, 240));
    EXPECT_EQ(calc->categoryList->GetCount(), 12u);
    EXPECT_EQ(Text(calc->categoryList), "Length");
    EXPECT_EQ(calc->upperUnitList->GetCount(), 11u);
    EXPECT_EQ(Text(calc->upperUnitList), "Nano-Meters");
    EXPECT_EQ(Text(calc->lowerUnitList), "Microns");
    for (wxChoice* list : {calc->categoryList, calc->upperUnitList, calc->lowerUnitList})
        EXPECT_EQ(list->GetSize(), wxSize(150, 25)) << list->GetId();
    EXPECT_EQ(Text(calc->upperField), "0");
    EXPECT_EQ(Text(calc->lowerField), "0");
    EXPECT_EQ(calc->upperField->GetFont().GetPointSize(), 28);

    // Ids 1185 to 1199 in grid order; the blank first key is the only one expected to be disabled.
    const char* captions[] = {"   ", " CE", " \u2190 ", " 7 ", " 8 ",      " 9 ", " 4 ", " 5 ",
                              " 6 ", " 1 ", " 2 ",      " 3 ", " \u00b1 ", " 0 ", " . "};
    for (int i = 0; i < 15; ++i) {
        wxButton* key = Key(1185 + i);
        ASSERT_NE(key, nullptr) << 1185 + i;
        EXPECT_EQ(key->GetLabel(), wxString::FromUTF8(captions[i])) << key->GetId();
        EXPECT_EQ(key->IsEnabled(), i != 0) << key->GetId();
        EXPECT_TRUE(key->GetFont().GetWeight() == wxFONTWEIGHT_BOLD);
    }
    // CE is drawn red and ± dark blue.
    EXPECT_EQ(Key(1186)->GetForegroundColour(), wxColour(230, 0, 0));
    EXPECT_EQ(Key(1197)->GetForegroundColour(), wxColour(0, 64, 128));
    // Key rows fill the window's width and stack below the lower unit list.
    EXPECT_GT(Key(1194)->GetPosition().y, Key(1188)->GetPosition().y);
    EXPECT_GT(Key(1188)->GetPosition().y, calc->lowerUnitList->GetPosition().y);
}

TEST_F(ConverterWindowTest, KeypadAndKeyboardReachTheUpperField) {
    ClickOn(Key(1192));  // 5
    // 5 nanometres are 0.005 microns, shown with ten decimals.
    ExpectFields("5", "0.0050000000");
    PressKey(WXK_NUMPAD2);
    PressKey(WXK_NUMPAD_DECIMAL);
    PressKey(WXK_NUMPAD5);
    ExpectFields("52.5", "0.0525000000");
    // The ignored '7' means Backspace removes the 5: 52.5 becomes 52. and 0.052 microns.
    PressKey('7');  // the main keyboard's digits are not the converter's
    PressKey(WXK_BACK);
    ExpectFields("52.", "0.0520000000");
    // Delete acts as C and clears both fields to 0.
    PressKey(WXK_DELETE);
    ExpectFields("0", "0");
}

TEST_F(ConverterWindowTest, ClickingTheLowerFieldThenTypingConvertsUpward) {
    ClickOn(calc->lowerField);
    // The lower field now takes input: 1 micron is 1000 nanometres.
    PressKey(WXK_NUMPAD1);
    ExpectFields("1000", "1");
    EXPECT_TRUE(FrameHasFocus(calc)) << "the click is consumed, the frame keeps the keys";
    ClickOn(Key(1198));  // 0
    ExpectFields("10000", "10");
    ClickOn(Key(1186));  // CE resets the upper field, the lower stays the input
    PressKey(WXK_NUMPAD3);
    ExpectFields("3000", "3");
    ClickOn(calc->upperField);
    PressKey(WXK_NUMPAD4);
    // The digit is appended to 3000 nanometres, giving 30004, or 30.004 microns.
    ExpectFields("30004", "30.0040000000");
}

TEST_F(ConverterWindowTest, ChoosingACategoryResetsTheUnits) {
    ChooseInList(calc->lowerUnitList, 3);  // Microns -> Meters
    ASSERT_TRUE(WaitFor([this] { return Text(calc->lowerUnitList) == "Meters"; }));
    // Two steps down from Length land on Temperature.
    ChooseInList(calc->categoryList, 2);  // Length -> Temperature
    ASSERT_TRUE(WaitFor([this] { return Text(calc->categoryList) == "Temperature"; }));
    EXPECT_EQ(calc->upperUnitList->GetCount(), 3u);
    EXPECT_EQ(Text(calc->upperUnitList), "Celsius");
    EXPECT_EQ(Text(calc->lowerUnitList), "Fahrenheit");
    // 0 Celsius is 32 Fahrenheit, and 100 Celsius below is 212.
    ExpectFields("0", "32");
    ClickOn(Key(1194));  // 1
    ClickOn(Key(1198));  // 0
    ClickOn(Key(1198));  // 0
    ExpectFields("100", "212");
}

TEST_F(ConverterWindowTest, EveryCategoryConvertsInTheWindow) {
    // 3 of each category's first unit in its second, worked out from the units' definitions
    // (3 carats are 600 mg, 3 eV are 3 x 1.602176634e-19 J).
    const char* const lower[UNIT_CATEGORY_COUNT] = {"3",
                                                    "0.0030000000",
                                                    "600",
                                                    "37.4000000000",
                                                    "4.8065299020e-19",
                                                    "0.0300000000",
                                                    "0.0300000000",
                                                    "0.0030000000",
                                                    "0.0030000000",
                                                    "0.3750000000",
                                                    "3.0397500000",
                                                    "0.0523598776"};
    ClickOn(Key(1196));  // 3
    // Length, the opening category, is index 1, so the first move is one step up to category 0 and
    // each later move one step down.
    int shown = 1;
    for (int c = 0; c < UNIT_CATEGORY_COUNT; ++c) {
        // Steps are relative to the selection left by the previous pass.
        ChooseInList(calc->categoryList, c - shown);
        shown = c;
        ASSERT_TRUE(WaitFor([&] { return calc->categoryList->GetSelection() == c; })) << c;
        EXPECT_EQ(Text(calc->categoryList), CategoryName(c).utf8_string());
        EXPECT_EQ(static_cast<int>(calc->upperUnitList->GetCount()), UnitCount(c));
        // The upper field keeps its 3 across category changes while the lower one is recomputed.
        ExpectFields("3", lower[c]);
    }
}

// The home window's Convertor launcher opens the converter; closing it brings the home back.
TEST(ConverterLifeCycle, OpensFromHomeAndClosesBackToIt) {
    auto* home = new WinHome("NUMARIX");
    ShowAndSettle(home);
    // 1002 is the home window's Convertor launcher.
    ClickOn(FindChild<wxWindow>(home, 1002));
    ASSERT_TRUE(WaitFor([] { return FindFrame("Convertor Calculator") != nullptr; }));
    auto* calc = dynamic_cast<ConvertorCalc*>(FindFrame("Convertor Calculator"));
    ASSERT_NE(calc, nullptr);
    // The home window hides while the converter is open.
    EXPECT_FALSE(home->IsShown());
    WaitFor([calc] { return FrameHasFocus(calc); }, 1000);
    EnsureNumLock();
    PressKey(WXK_NUMPAD7);
    EXPECT_TRUE(WaitFor([calc] { return calc->upperField->GetValue() == "7"; }));
    MaybeScreenshot("converter");
    RequestClose(calc);
    // Closing the converter shows the home window again and removes the converter's frame.
    EXPECT_TRUE(WaitFor([home] { return home->IsShown(); }));
    EXPECT_EQ(FindFrame("Convertor Calculator"), nullptr);
    home->Destroy();
    Pump(50);
}

}  // namespace
