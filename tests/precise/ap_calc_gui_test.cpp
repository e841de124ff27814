// The arbitrary-precision calculator's window, opened from a real home window (or created directly
// where a test needs two at once) and driven by real clicks, keys and menu commands. Long
// commands run on the window's worker: the window stays responsive, Escape and Cancel stop them,
// and closing during one brings the home window back.
#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/timer.h>

#include <initializer_list>
#include <iostream>

#include "ap_calc.h"
#include "display_io.h"
#include "harness.h"
#include "history_window.h"
#include "home_window.h"

namespace {

const char* const TITLE = "AP Calculator";
const int NEXT_PRIME_STEPS = 2;  // Misc: Random, Is Prime ?, Next Prime

class ApWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        home = new WinHome("NUMARIX");
        ShowAndSettle(home);
        ClickOn(FindChild<wxWindow>(home, 1004));
        ASSERT_TRUE(WaitFor([] { return FindFrame(TITLE) != nullptr; }));
        calc = dynamic_cast<ApCalc*>(FindFrame(TITLE));
        ASSERT_NE(calc, nullptr);
        ShowAndSettle(calc);
        EnsureNumLock();
    }
    void TearDown() override {
        for (wxWindow* window : wxTopLevelWindows) window->Destroy();
        Pump(50);
    }

    static wxButton* Button(ApCalc* window, int id) { return window->buttons.at(id - 1380); }
    wxButton* Button(int id) { return Button(calc, id); }
    wxString Display() { return calc->display->GetValue(); }

    // Opens a menu of the bar with Alt and its underlined letter (it opens on its first item),
    // moves `left` menus to the left (Misc has no letter: two to the left of File), goes down
    // `steps` items and chooses the item there.
    void ChooseMenuItem(char letter, int left, int steps) {
        PressKey(letter, wxMOD_ALT);
        Pump(150);
        for (int i = 0; i < left; ++i) {
            PressKey(WXK_LEFT);
            Pump(100);
        }
        for (int i = 0; i < steps; ++i) PressKey(WXK_DOWN);
        PressKey(WXK_RETURN);
        Pump(100);
    }
    // Types into a precision field after clicking it (the click selects its whole text).
    static void TypeInto(wxTextCtrl* field, const std::string& text) {
        ClickOn(field);
        field->SelectAll();
        TypeText(text);
        Pump(100);
    }
    // Presses keys one after the other, each once the one before has been computed: at the
    // largest precisions even + takes long enough for a quick next key to be refused.
    static void PressKeys(ApCalc* window, std::initializer_list<int> keys) {
        for (int key : keys) {
            PressKey(key);
            ASSERT_TRUE(WaitFor([window] { return !window->Busy(); }, 10000));
        }
    }
    // The largest precision the fields allow and 10^2000 on the display.
    void PrepareLongCommand(ApCalc* window) {
        TypeInto(window->digitsField, "9999");
        ASSERT_EQ(window->bitsField->GetValue(), "34996");
        FocusFrame(window);
        PressKeys(window, {WXK_NUMPAD2, WXK_NUMPAD0, WXK_NUMPAD0, WXK_NUMPAD0});
        ClickOn(Button(window, 1416));  // 10ˣ
        ASSERT_TRUE(WaitFor([window] { return !window->Busy(); }));
        ASSERT_EQ(window->display->GetValue(), "1e2000");
    }
    // Next Prime from the Misc menu after PrepareLongCommand: seconds of work.
    void StartLongCommand(ApCalc* window) {
        ChooseMenuItem('f', 2, NEXT_PRIME_STEPS);
        ASSERT_TRUE(WaitFor([window] { return window->Busy(); }, 2000));
    }

    WinHome* home = nullptr;
    ApCalc* calc = nullptr;
};

TEST_F(ApWindowTest, OpensReadyForTheKeypad) {
    EXPECT_FALSE(home->IsShown());
    EXPECT_EQ(calc->GetSize(), wxSize(650, 520));
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(calc->expressionLine->GetValue(), "");
    EXPECT_EQ(calc->bitsField->GetValue(), "350");
    EXPECT_EQ(calc->digitsField->GetValue(), "100");
    EXPECT_EQ(calc->timeLabel->GetLabel(), "0 msec");
    // Each precision field says what it holds.
    EXPECT_TRUE(calc->bitsField->GetToolTipText().Contains("bits"));
    EXPECT_TRUE(calc->digitsField->GetToolTipText().Contains("igits"));
    EXPECT_FALSE(calc->cancelButton->IsShown());
    ASSERT_EQ(calc->buttons.size(), 64u);
    EXPECT_FALSE(Button(1384)->IsEnabled());  // MC
    EXPECT_FALSE(Button(1387)->IsEnabled());  // MR
    EXPECT_TRUE(Button(1385)->IsEnabled());
    EXPECT_EQ(Button(1408)->GetLabel(), wxString::FromUTF8(" sinhˉ¹"));
    EXPECT_EQ(Button(1413)->GetLabel(), wxString::FromUTF8("  ᶰCᵣ  "));
    EXPECT_EQ(Button(1442)->GetForegroundColour(), wxColour(255, 128, 64));
    EXPECT_EQ(Button(1427)->GetForegroundColour(), wxColour(128, 0, 64));
    EXPECT_EQ(Button(1396)->GetFont().GetPointSize(), 12);
    EXPECT_EQ(Button(1396)->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
    // Sixteen rows of four beside the display, which takes what width the keys leave and is five
    // times as tall as the expression line.
    EXPECT_EQ(Button(1443)->GetPosition().x, Button(1383)->GetPosition().x);
    EXPECT_GT(Button(1443)->GetPosition().y, Button(1439)->GetPosition().y);
    EXPECT_GT(Button(1380)->GetPosition().x, calc->display->GetRect().GetRight());
    EXPECT_GT(calc->display->GetSize().x, 200);
    // The display's column takes about three quarters of the width; the keys' least width, their
    // captions at the smallest size, holds the rest a little above a quarter.
    const double share =
        static_cast<double>(Button(1380)->GetPosition().x) / calc->GetClientSize().x;
    std::cout << "[share] display column " << share << " of the width, keys "
              << Button(1380)->GetSize().x << " px wide" << std::endl;
    EXPECT_GE(share, 0.70);
    EXPECT_NEAR(calc->display->GetSize().y, 5 * calc->expressionLine->GetSize().y, 12);
    wxMenuBar* bar = calc->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenuCount(), 5u);
    EXPECT_EQ(bar->GetMenuLabel(3), "Misc");
    EXPECT_EQ(bar->GetMenu(3)->GetMenuItemCount(), 8u);
    EXPECT_EQ(bar->GetMenu(3)->FindItemByPosition(7)->GetId(), 1579);
    MaybeScreenshot("precise-idle");

    // The keypad and the keyboard reach the model; main-row digits do not.
    PressKey(WXK_NUMPAD4);
    PressKey('7');
    ClickOn(Button(1433));  // 5
    EXPECT_EQ(Display(), "45");
    PressKey(WXK_NUMPAD_DIVIDE);
    PressKey(WXK_NUMPAD2);
    PressKey(WXK_NUMPAD_ENTER);
    EXPECT_EQ(Display(), "22.5");
    EXPECT_EQ(calc->expressionLine->GetValue(), "45 / 2");
    ClickOn(Button(1385));  // M+ enables MC and MR
    EXPECT_TRUE(Button(1387)->IsEnabled());

    // A result of tens of thousands of digits is shown in full, wrapped, without holding up the
    // window for long (GTK's default wrapping took a minute over this one).
    FocusFrame(calc);
    PressKeys(calc, {WXK_DELETE, WXK_NUMPAD1, WXK_NUMPAD0, WXK_NUMPAD0, WXK_NUMPAD0, WXK_NUMPAD0});
    ClickOn(Button(1412));  // N!
    ASSERT_TRUE(WaitFor([this] { return !calc->Busy(); }));
    EXPECT_EQ(NumberText(calc->display).length(), 35660u);
    EXPECT_EQ(calc->expressionLine->GetValue(), "Factorial(10000)");
    MaybeScreenshot("precise-10000-factorial");
}

TEST_F(ApWindowTest, ConstantsAndUnitsShowTheirExactValues) {
    ChooseMenuItem('c', 0, 1);  // g
    EXPECT_EQ(Display(), "9.80665");
    PressKey(WXK_DELETE);
    PressKey(WXK_NUMPAD1);
    // Units, Length (opens on its first item, angstrom), then inch.
    PressKey('u', wxMOD_ALT);
    Pump(150);
    PressKey(WXK_RETURN);
    Pump(150);
    PressKey(WXK_DOWN);
    PressKey(WXK_RETURN);
    Pump(100);
    EXPECT_EQ(Display(), "0.0254");
}

TEST_F(ApWindowTest, PrecisionFieldsHoldWholeNumbersOnly) {
    TypeInto(calc->digitsField, "50");
    EXPECT_EQ(calc->digitsField->GetValue(), "50");
    EXPECT_EQ(calc->bitsField->GetValue(), "175");
    // Pasted text that is no whole number is refused with the bell; the field keeps its text.
    const int bells = ShownBells(calc);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject("1e9"));
    wxTheClipboard->Close();
    ClickOn(calc->bitsField);
    calc->bitsField->SelectAll();
    PressKey('v', wxMOD_CONTROL);
    Pump(200);
    EXPECT_EQ(calc->bitsField->GetValue(), "175");
    EXPECT_EQ(Shown(calc, "bits"), "175");
    EXPECT_EQ(ShownBells(calc), bells + 1);
    // A typed precision is used by the next command.
    TypeInto(calc->digitsField, "20");
    FocusFrame(calc);
    for (int key : {WXK_NUMPAD1, WXK_NUMPAD_DIVIDE, WXK_NUMPAD3, WXK_NUMPAD_ENTER}) PressKey(key);
    EXPECT_EQ(Display(), "0.33333333333333333333");
}

// A result of a million digits is laid out in lines GTK can draw (one line of that width comes
// out as digits piled on each other), while Copy gives the number whole, without line breaks.
TEST_F(ApWindowTest, MillionDigitResultIsDrawnInLines) {
    SetClipboard("1e999999");
    FocusFrame(calc);
    PressKey('v', wxMOD_CONTROL);
    ClickOn(Button(1393));  // OR
    PressKeys(calc, {WXK_NUMPAD3, WXK_NUMPAD_ENTER});
    ASSERT_TRUE(WaitFor([this] { return !calc->Busy(); }, 60000));
    const std::string number = Shown(calc, "display");
    ASSERT_EQ(number.size(), 999999u);
    ASSERT_EQ(number.find_first_not_of("0123456789"), std::string::npos);
    const wxString shown = Display();
    EXPECT_GT(calc->display->GetNumberOfLines(), 1000);
    for (int line = 0; line < calc->display->GetNumberOfLines(); ++line)
        ASSERT_LE(calc->display->GetLineLength(line), 1000) << "line " << line;
    wxString joined = shown;
    joined.Replace("\n", "");
    EXPECT_EQ(joined.utf8_string(), number);

    // How long showing it again takes: setting the text, until a timer of the window's event loop
    // is served (the window answers meanwhile), and until GTK has laid out every line.
    ShowText(calc->display, "0");
    Pump(100);
    const wxLongLong started = wxGetLocalTimeMillis();
    ShowText(calc->display, shown);
    const long set = (wxGetLocalTimeMillis() - started).ToLong();
    long answered = -1;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (answered < 0) answered = (wxGetLocalTimeMillis() - started).ToLong();
    });
    timer.StartOnce(1);
    bool laidOut = false;
    calc->CallAfter([&laidOut] { laidOut = true; });
    ASSERT_TRUE(WaitFor([&laidOut] { return laidOut; }, 60000));
    std::cout << "[ time     ] showing a 999,999-digit result: set in " << set
              << " ms, answering after " << answered << " ms, laid out after "
              << (wxGetLocalTimeMillis() - started).ToLong() << " ms" << std::endl;
    MaybeScreenshot("precise-million-digits");

    // Copy gives the number as it is: the whole entry, or the selected digits of it.
    FocusFrame(calc);
    SetClipboard("");
    PressKey('c', wxMOD_CONTROL);
    Pump(100);
    EXPECT_EQ(Clipboard().utf8_string(), number);
    ClickOn(calc->display);
    calc->display->SetSelection(0, 2000);
    SetClipboard("");
    PressKey('c', wxMOD_CONTROL);
    Pump(100);
    const wxString copied = Clipboard();
    EXPECT_GT(copied.length(), 1900u);
    EXPECT_EQ(copied.Find('\n'), wxNOT_FOUND);
    EXPECT_EQ(copied.utf8_string(), number.substr(0, copied.length()));
}

TEST_F(ApWindowTest, BlockedDisplayRefusesMenusButTheCloseBoxCloses) {
    for (int key : {WXK_NUMPAD5, WXK_NUMPAD_DIVIDE, WXK_NUMPAD0, WXK_NUMPAD_ENTER}) PressKey(key);
    ASSERT_EQ(Display(), "ERROR: CANT DIVIDE BY 0");
    const int bells = ShownBells(calc);
    ChooseMenuItem('f', 0, 2);  // Exit
    EXPECT_EQ(FindFrame(TITLE), calc);
    ChooseMenuItem('c', 0, 0);  // Speed of light
    EXPECT_EQ(Display(), "ERROR: CANT DIVIDE BY 0");
    EXPECT_EQ(ShownBells(calc), bells + 2);
    RequestClose(calc);
    EXPECT_TRUE(WaitFor([this] { return home->IsShown(); }, 2000));
    EXPECT_EQ(FindFrame(TITLE), nullptr);
}

TEST_F(ApWindowTest, ShowHistoryThenExitBringsTheHomeWindowBack) {
    PressKeys(calc, {WXK_NUMPAD2, WXK_NUMPAD_ADD, WXK_NUMPAD3, WXK_NUMPAD_ENTER});
    ChooseMenuItem('f', 0, 1);
    ApHistory* history = nullptr;
    ASSERT_TRUE(WaitFor([&history] {
        for (wxWindow* window : wxTopLevelWindows)
            if ((history = dynamic_cast<ApHistory*>(window)) != nullptr) return true;
        return false;
    }));
    EXPECT_EQ(history->historyView->GetValue(), "2 + 3 = \n5\n\n");
    // The history window has the keyboard now; only the program can hand it back.
    calc->Raise();
    Pump(150);
    ChooseMenuItem('f', 0, 2);
    EXPECT_TRUE(WaitFor([this] { return home->IsShown(); }, 2000));
    EXPECT_EQ(FindFrame(TITLE), nullptr);
    EXPECT_TRUE(history->IsShown());
}

TEST_F(ApWindowTest, LongCommandKeepsTheWindowResponsiveAndEscapeStopsIt) {
    PrepareLongCommand(calc);
    const wxString expression = calc->expressionLine->GetValue();
    const wxString time = calc->timeLabel->GetLabel();
    StartLongCommand(calc);
    EXPECT_TRUE(calc->cancelButton->IsShown());
    EXPECT_TRUE(calc->GetCursor().IsOk());  // the busy pointer
    // The expression line says what is being computed.
    EXPECT_TRUE(
        WaitFor([this] { return calc->expressionLine->GetValue() == "NextPrime(1e2000)"; }, 2000))
        << calc->expressionLine->GetValue();
    MaybeScreenshot("precise-computing");
    // The time label counts up, in milliseconds; the window resizes; other keys and clicks only
    // ring the bell.
    EXPECT_TRUE(WaitFor([&] { return calc->timeLabel->GetLabel() != time; }, 2000));
    EXPECT_TRUE(calc->timeLabel->GetLabel().EndsWith(" msec")) << calc->timeLabel->GetLabel();
    const int width = calc->display->GetSize().x;
    calc->SetSize(wxSize(760, 560));
    Pump(200);
    EXPECT_GT(calc->display->GetSize().x, width);
    PressKey(WXK_NUMPAD7);
    ClickOn(Button(1428));
    EXPECT_EQ(calc->RefusedWhileBusy(), 2);
    EXPECT_TRUE(calc->Busy());

    FocusFrame(calc);
    PressKey(WXK_ESCAPE);
    EXPECT_TRUE(WaitFor([this] { return !calc->Busy(); }, 2000));
    EXPECT_FALSE(calc->cancelButton->IsShown());
    EXPECT_FALSE(calc->GetCursor().IsOk());
    EXPECT_EQ(Display(), "1e2000");
    EXPECT_EQ(calc->expressionLine->GetValue(), expression);
    // The time it ran until the cancel, not the time of the command before.
    unsigned long ran = 0;
    EXPECT_TRUE(calc->timeLabel->GetLabel().BeforeFirst(' ').ToULong(&ran));
    EXPECT_TRUE(calc->timeLabel->GetLabel().EndsWith(" msec")) << calc->timeLabel->GetLabel();
    EXPECT_GE(ran, 100u) << calc->timeLabel->GetLabel();
    EXPECT_EQ(Shown(calc, "history"), "E(2000) = \n1e2000\n\n");
    // The window goes on as before.
    PressKeys(calc, {WXK_NUMPAD_ADD, WXK_NUMPAD1, WXK_NUMPAD_ENTER});
    // 10^2000 + 1 in full at 9,999 digits.
    EXPECT_EQ(Display(), "1" + wxString('0', 1999) + "1");
}

TEST_F(ApWindowTest, EscapeClosesAnOpenMenuBeforeItCancels) {
    PrepareLongCommand(calc);
    StartLongCommand(calc);
    const int popups = PopupsShown();
    PressKey('f', wxMOD_ALT);
    ASSERT_TRUE(WaitFor([this] { return calc->MenuOpen(); }, 2000));
    EXPECT_GT(PopupsShown(), popups);
    // The first Escape closes the menu, and nothing of it stays on the screen.
    PressKey(WXK_ESCAPE);
    EXPECT_TRUE(WaitFor([this] { return !calc->MenuOpen(); }, 2000));
    EXPECT_TRUE(WaitFor([popups] { return PopupsShown() == popups; }, 2000));
    EXPECT_TRUE(calc->Busy());
    // The second stops the command.
    PressKey(WXK_ESCAPE);
    EXPECT_TRUE(WaitFor([this] { return !calc->Busy(); }, 2000));
    EXPECT_EQ(Display(), "1e2000");
    // The next click reaches its key.
    ClickOn(Button(1380));  // CE
    EXPECT_TRUE(WaitFor([this] { return Display() == "0"; }, 2000)) << Display();
    EXPECT_EQ(PopupsShown(), popups);
}

TEST_F(ApWindowTest, ClosingDuringALongCommandReturnsHome) {
    PrepareLongCommand(calc);
    StartLongCommand(calc);
    RequestClose(calc);
    EXPECT_TRUE(WaitFor([this] { return home->IsShown(); }, 2000));
    EXPECT_EQ(FindFrame(TITLE), nullptr);
}

TEST_F(ApWindowTest, TwoWindowsComputeAtOnceEachAtItsOwnPrecision) {
    // The home window opens one calculator at a time; more come from creating them directly.
    auto* other = new ApCalc(TITLE);
    other->SetPosition(wxPoint(0, 0));
    ShowAndSettle(other);
    PrepareLongCommand(other);
    StartLongCommand(other);

    calc->Raise();
    Pump(150);
    TypeInto(calc->digitsField, "10");
    FocusFrame(calc);
    for (int key : {WXK_NUMPAD1, WXK_NUMPAD_DIVIDE, WXK_NUMPAD3, WXK_NUMPAD_ENTER}) PressKey(key);
    EXPECT_EQ(Display(), "0.3333333333");
    EXPECT_TRUE(other->Busy());

    ClickOn(other->cancelButton);
    EXPECT_TRUE(WaitFor([other] { return !other->Busy(); }, 2000));
    EXPECT_EQ(other->display->GetValue(), "1e2000");
    other->Raise();
    Pump(150);
    PressKeys(other, {WXK_NUMPAD_DIVIDE, WXK_NUMPAD3, WXK_NUMPAD_ENTER});
    // 10^2000 / 3 at 9,999 digits.
    EXPECT_EQ(other->display->GetValue(), wxString('3', 2000) + "." + wxString('3', 7999));
}

TEST_F(ApWindowTest, ClosingOneOfTwoBusyWindowsLeavesTheOtherComputing) {
    auto* other = new ApCalc(TITLE);
    other->SetPosition(wxPoint(0, 0));
    ShowAndSettle(other);
    PrepareLongCommand(other);
    StartLongCommand(other);
    calc->Raise();
    Pump(150);
    PrepareLongCommand(calc);
    StartLongCommand(calc);
    ASSERT_TRUE(other->Busy());

    // Two workers compute at once; closing one window cancels and joins its own worker only.
    RequestClose(other);
    ASSERT_TRUE(WaitFor([&] { return wxTopLevelWindows.size() == 2; }, 2000));
    EXPECT_TRUE(calc->Busy());
    EXPECT_TRUE(calc->cancelButton->IsShown());
    FocusFrame(calc);
    PressKey(WXK_ESCAPE);
    EXPECT_TRUE(WaitFor([this] { return !calc->Busy(); }, 2000));
    EXPECT_EQ(Display(), "1e2000");
}

}  // namespace
