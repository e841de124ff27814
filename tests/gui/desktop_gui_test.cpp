// What every calculator window does as a desktop program: long texts shown whole, copy and
// paste, keys that reach the calculator and nothing else. Real windows, real input.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/clipbrd.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base_calc.h"
#include "converter_calc.h"
#include "harness.h"
#include "programmer_keys.h"
#include "programmer_model.h"
#include "standard_calc.h"
#include "text_fit.h"

namespace {

// Digits and the point on the numeric keypad.
void TypeOnKeypad(const std::string& digits) {
    for (char c : digits) PressKey(c == '.' ? WXK_NUMPAD_DECIMAL : WXK_NUMPAD0 + (c - '0'));
}

// The whole text is in the field and, at the font the field now has, fits its text area.
void ExpectShownWhole(wxTextCtrl* field, const wxString& text, int largest) {
    EXPECT_EQ(field->GetValue(), text);
    const int points = field->GetFont().GetPointSize();
    EXPECT_LT(points, largest) << text;
    EXPECT_GE(points, MIN_TEXT_POINTS) << text;
    int width = 0, height = 0;
    const wxFont font = field->GetFont();
    field->GetTextExtent(text, &width, &height, nullptr, nullptr, &font);
    EXPECT_LE(width, TextAreaOf(field).x) << text << " at " << points << " points";
}

template <class Calc>
class WindowTest : public testing::Test {
  protected:
    void SetUp() override {
        calc = new Calc("Calculator");
        ShowAndSettle(calc);
        EnsureNumLock();
    }
    void TearDown() override {
        calc->Destroy();
        Pump(50);
    }
    wxButton* Key(int id) {
        for (wxButton* button : calc->buttons)
            if (button->GetId() == id) return button;
        ADD_FAILURE() << "no key " << id;
        return calc->buttons.front();
    }
    Calc* calc = nullptr;
};

using StandardWindow = WindowTest<StandardCalc>;
class ProgrammerWindow : public WindowTest<BaseCalc> {
  protected:
    // Clicks a choice of the base selector where the pointer finds it on screen.
    void ChooseBase(NumberBase base) {
        const wxRect box = calc->baseSelector->GetScreenRect();
        for (int y = box.GetTop(); y < box.GetBottom(); y += 2)
            for (int x = box.GetLeft(); x < box.GetRight(); x += 2) {
                if (calc->baseSelector->GetItemFromPoint(wxPoint(x, y)) != base) continue;
                wxUIActionSimulator simulator;
                simulator.MouseMove(x + 4, y + 4);
                Pump(50);
                simulator.MouseClick();
                Pump(100);
                return;
            }
        ADD_FAILURE() << "no choice " << base << " on screen";
    }
};
using ConverterWindow = WindowTest<ConvertorCalc>;

TEST_F(StandardWindow, LongResultsAndErrorsShowWholeInASmallerFont) {
    ClickOn(Key(1050));  // 1
    ClickOn(Key(1045));  // /
    ClickOn(Key(1055));  // 0
    ClickOn(Key(1056));  // =
    ExpectShownWhole(calc->display, "ERROR: CANT DIVIDE BY 0", 28);
    MaybeScreenshot("fit-error");

    PressKey(WXK_DELETE);
    EXPECT_EQ(calc->display->GetFont().GetPointSize(), 28) << "a short text takes the full size";
    TypeOnKeypad("3037000499");
    ClickOn(Key(1039));  // x²
    ClickOn(Key(1033));  // ±
    ExpectShownWhole(calc->display, "-9223372030926248960", 28);
    MaybeScreenshot("fit-square");
}

TEST_F(ProgrammerWindow, SixtyFourBitsInBinaryStayInsideTheWindow) {
    ClickOn(Key(1293));  // NOT 0: all 64 bits set
    const wxString bits = calc->radixLabels[BIN]->GetLabel();
    EXPECT_GE(bits.Length(), 79u);
    for (wxStaticText* label : calc->radixLabels) {
        EXPECT_LE(label->GetRect().GetRight(), calc->GetClientSize().x) << label->GetLabel();
        EXPECT_GE(label->GetFont().GetPointSize(), 1);
    }
    // Wrapped, not cut: every bit is still in the label.
    wxString shown = bits;
    shown.Replace("\n", " ");
    shown.Replace(" ", "");
    EXPECT_EQ(shown, wxString('1', 64));
    MaybeScreenshot("fit-programmer");

    // Too long for the display even at the smallest size: whole, and scrolled to its end.
    ChooseBase(BIN);
    EXPECT_EQ(calc->display->GetValue(), calc->Model().Report().TextsOf("labels").at(BIN));
    EXPECT_EQ(calc->display->GetFont().GetPointSize(), MIN_TEXT_POINTS);
    EXPECT_EQ(calc->display->GetInsertionPoint(), calc->display->GetLastPosition());
    MaybeScreenshot("fit-programmer-bin");
}

TEST_F(StandardWindow, CopyAndPasteGoThroughTheClipboardAndTheNumberRule) {
    TypeOnKeypad("123");
    PressKey('C', wxMOD_CONTROL);
    EXPECT_EQ(Clipboard(), "123");
    EXPECT_EQ(calc->display->GetValue(), "123");
    PressKey(WXK_DELETE);
    EXPECT_EQ(calc->display->GetValue(), "0");
    PressKey('V', wxMOD_CONTROL);
    EXPECT_EQ(calc->display->GetValue(), "123");
    // The pasted number is the calculator's, as if typed.
    PressKey(WXK_NUMPAD_ADD);
    PressKey(WXK_NUMPAD1);
    PressKey(WXK_NUMPAD_ENTER);
    EXPECT_EQ(calc->display->GetValue(), "124");

    // What the calculator cannot read whole as a number, pasting refuses whole.
    for (const char* refused : {"12a", "1.2.3", "--3", "1e999", "12345678901234567890123", ""}) {
        SetClipboard(refused);
        PressKey('V', wxMOD_CONTROL);
        EXPECT_EQ(calc->display->GetValue(), "124") << refused;
    }
    SetClipboard(" 77\n");
    PressKey('V', wxMOD_CONTROL);
    EXPECT_EQ(calc->display->GetValue(), "77");

    // While the display is being edited, the paste takes the place of the selection.
    ClickOn(calc->display);
    ASSERT_EQ(wxWindow::FindFocus(), calc->display);
    calc->display->SetSelection(1, 2);
    SetClipboard("5");
    PressKey('V', wxMOD_CONTROL);
    EXPECT_EQ(calc->display->GetValue(), "75");
    PressKey(WXK_NUMPAD_ENTER);
    EXPECT_EQ(calc->display->GetValue(), "75");
    EXPECT_NE(wxWindow::FindFocus(), calc->display);
}

// The labels of the items of the pop-up menu on screen, or none.
std::vector<std::string> ShownMenuItems() {
    std::vector<std::string> items;
    GList* windows = gtk_window_list_toplevels();
    for (GList* node = windows; node; node = node->next) {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(node->data));
        if (!child || !GTK_IS_MENU(child) || !gtk_widget_get_mapped(child)) continue;
        GList* entries = gtk_container_get_children(GTK_CONTAINER(child));
        for (GList* entry = entries; entry; entry = entry->next)
            if (GTK_IS_MENU_ITEM(entry->data) && gtk_widget_get_sensitive(GTK_WIDGET(entry->data)))
                if (const char* label = gtk_menu_item_get_label(GTK_MENU_ITEM(entry->data)))
                    items.push_back(label);
        g_list_free(entries);
    }
    g_list_free(windows);
    return items;
}

TEST_F(StandardWindow, TheDisplaysContextMenuStillOpens) {
    TypeOnKeypad("42");
    SetClipboard("7");
    wxUIActionSimulator simulator;
    const wxRect rect = calc->display->GetScreenRect();
    simulator.MouseMove(rect.GetRight() - 20, rect.GetTop() + rect.GetHeight() / 2);
    Pump(50);
    simulator.MouseClick(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(WaitFor([] { return !ShownMenuItems().empty(); }, 3000));
    const std::vector<std::string> items = ShownMenuItems();
    MaybeScreenshot("context-menu");
    EXPECT_NE(std::find(items.begin(), items.end(), "_Paste"), items.end());
    EXPECT_NE(std::find(items.begin(), items.end(), "Select _All"), items.end());
    PressKey(WXK_ESCAPE);
    EXPECT_TRUE(WaitFor([] { return ShownMenuItems().empty(); }, 3000));
    EXPECT_EQ(calc->display->GetValue(), "42");
    PressKey(WXK_NUMPAD_ADD);
    PressKey(WXK_NUMPAD1);
    PressKey(WXK_NUMPAD_ENTER);
    EXPECT_EQ(calc->display->GetValue(), "43");
}

TEST_F(ConverterWindow, CopyAndPasteWorkOnTheInputField) {
    SetClipboard("25");
    PressKey('V', wxMOD_CONTROL);
    EXPECT_EQ(calc->upperField->GetValue(), "25");
    const wxString converted = calc->lowerField->GetValue();
    EXPECT_NE(converted, "0");
    PressKey('C', wxMOD_CONTROL);
    EXPECT_EQ(Clipboard(), "25");

    SetClipboard("2x");
    PressKey('V', wxMOD_CONTROL);
    EXPECT_EQ(calc->upperField->GetValue(), "25");
    // More digits than a field holds are refused whole, at once (not typed one by one).
    SetClipboard(wxString('9', 100000));
    PressKey('V', wxMOD_CONTROL);
    EXPECT_EQ(calc->upperField->GetValue(), "25");

    // A click still makes a field the input; a double click selects its text for copying.
    wxUIActionSimulator simulator;
    const wxRect lower = calc->lowerField->GetScreenRect();
    simulator.MouseMove(lower.GetLeft() + 20, lower.GetTop() + lower.GetHeight() / 2);
    Pump(50);
    simulator.MouseDblClick();
    Pump(150);
    PressKey('C', wxMOD_CONTROL);
    const wxString copied = Clipboard();
    EXPECT_FALSE(copied.empty());
    EXPECT_NE(converted.Find(copied), wxNOT_FOUND) << copied;
    EXPECT_EQ(calc->lowerField->GetValue(), converted);
    // The lower field is the input now: a paste goes there and converts upward.
    PressKey(WXK_DELETE);
    EXPECT_EQ(calc->lowerField->GetValue(), "0");
    SetClipboard("3");
    PressKey('V', wxMOD_CONTROL);
    EXPECT_EQ(calc->lowerField->GetValue(), "3");
    EXPECT_NE(calc->upperField->GetValue(), "0");
    PressKey('C', wxMOD_CONTROL);
    EXPECT_EQ(Clipboard(), "3");
}

TEST_F(ProgrammerWindow, ModifiersAndCommandKeysNeverReachTheKeypad) {
    const int bells = ShownBells(calc);
    for (int code :
         {WXK_SHIFT, WXK_CONTROL, WXK_ALT, WXK_NUMLOCK, WXK_NUMLOCK, WXK_CAPITAL, WXK_CAPITAL})
        PressKey(code);
    EXPECT_EQ(ShownBells(calc), bells);

    ClickOn(calc->buttons.front());  // Lsh, so the frame has the keys
    PressKey(WXK_DELETE);
    // In HEX, C is a digit; with Ctrl it copies instead.
    ChooseBase(HEX);
    ASSERT_EQ(calc->baseSelector->GetSelection(), HEX);
    ClickOn(Key(1299));  // A
    PressKey('C', wxMOD_CONTROL);
    PressKey('D', wxMOD_ALT);
    EXPECT_EQ(calc->display->GetValue(), "A");
    EXPECT_EQ(ShownBells(calc), bells);
    EXPECT_EQ(Clipboard(), "A");
    PressKey('C');
    EXPECT_EQ(calc->display->GetValue(), "AC");
}

TEST_F(ProgrammerWindow, KeypadOperatorsActAfterAClickIntoTheDisplay) {
    const int bells = ShownBells(calc);
    ClickOn(Key(1308));  // 5
    ClickOn(calc->display);
    ASSERT_EQ(wxWindow::FindFocus(), calc->display);
    PressKey(WXK_NUMPAD_ADD);
    PressKey(WXK_NUMPAD1);
    PressKey(WXK_NUMPAD_ENTER);
    EXPECT_EQ(calc->display->GetValue(), "6");
    EXPECT_EQ(calc->expressionLine->GetValue(), "5 + 1");

    // Text typed there is handed over first.
    ClickOn(calc->display);
    PressKey(WXK_END);
    TypeText("2");
    PressKey(WXK_NUMPAD_MULTIPLY);
    PressKey(WXK_NUMPAD2);
    PressKey(WXK_NUMPAD_ENTER);
    EXPECT_EQ(calc->display->GetValue(), "124");

    // Escape leaves the display with the typed text taken.
    ClickOn(calc->display);
    PressKey(WXK_END);
    TypeText("0");
    PressKey(WXK_ESCAPE);
    EXPECT_NE(wxWindow::FindFocus(), calc->display);
    EXPECT_EQ(Shown(calc, "display"), "1240");
    EXPECT_EQ(ShownBells(calc), bells);
}

}  // namespace
