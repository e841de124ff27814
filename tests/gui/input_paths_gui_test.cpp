// Every way text gets into a field, driven by real input on real windows: typing, Ctrl+V,
// Shift+Insert, the context menu's Paste, a middle-click on the primary selection, a drop from
// another window, an input method's commit, GTK's emoji keys and Ctrl+Z. Each reaches the
// calculator's rule: what it refuses leaves the field as it was with one bell; what it takes is
// the same number shown, copied and computed with.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/clipbrd.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "ap_calc.h"
#include "base_calc.h"
#include "calc_clicks.h"
#include "converter_calc.h"
#include "harness.h"
#include "scientific_calc.h"
#include "standard_calc.h"

namespace {

void Settle(CalcFrame* calc) { SettleCalc(calc, 80); }

void Press(CalcFrame* calc, const std::vector<const char*>& captions) {
    ClickCaptions(calc, captions, 80);
}

void MoveTo(wxWindow* window, int dx = 0) {
    const wxRect rect = window->GetScreenRect();
    wxUIActionSimulator().MouseMove(rect.GetLeft() + rect.GetWidth() / 2 + dx,
                                    rect.GetTop() + rect.GetHeight() / 2);
    Pump(60);
}

void SetPrimary(const wxString& text) {
    wxTheClipboard->UsePrimarySelection(true);
    if (wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }
    wxTheClipboard->UsePrimarySelection(false);
    Pump(60);
}

// The labels of the items of the pop-up menu open now.
std::vector<std::string> PopupItems() {
    std::vector<std::string> labels;
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w; w = w->next) {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(w->data));
        if (!child || !GTK_IS_MENU(child) || !gtk_widget_get_mapped(child)) continue;
        GList* items = gtk_container_get_children(GTK_CONTAINER(child));
        for (GList* i = items; i; i = i->next)
            if (GTK_IS_MENU_ITEM(i->data) && gtk_menu_item_get_label(GTK_MENU_ITEM(i->data)))
                labels.push_back(gtk_menu_item_get_label(GTK_MENU_ITEM(i->data)));
        g_list_free(items);
    }
    g_list_free(windows);
    return labels;
}

void OpenContextMenu(wxWindow* field) {
    MoveTo(field);
    wxUIActionSimulator().MouseClick(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(WaitFor([] { return PopupsShown() > 0; }, 3000));
    Pump(100);
}

// Drags the text of a field in a window of its own onto `target` with the real mouse.
void DropText(wxWindow* target, const wxString& text) {
    auto* source = new wxFrame(nullptr, wxID_ANY, "Source", wxPoint(10, 10), wxSize(300, 80));
    auto* field = new wxTextCtrl(source, wxID_ANY, text);
    ShowAndSettle(source);
    ClickOn(field);
    field->SelectAll();
    Pump(60);
    wxUIActionSimulator mouse;
    const wxRect from = field->GetScreenRect();
    const wxRect to = target->GetScreenRect();
    const wxPoint start(from.GetLeft() + 20, from.GetTop() + from.GetHeight() / 2);
    const wxPoint end(to.GetLeft() + to.GetWidth() / 2, to.GetTop() + to.GetHeight() / 2);
    mouse.MouseMove(start);
    Pump(60);
    mouse.MouseDown();
    Pump(60);
    const int steps = 20;
    for (int i = 1; i <= steps; ++i) {
        mouse.MouseMove(start + (end - start) * i / steps);
        Pump(30);
    }
    Pump(200);
    mouse.MouseUp();
    Pump(400);
    source->Destroy();
    Pump(60);
}

enum class Path {
    Typing,
    CtrlV,
    ShiftInsert,
    MenuPaste,
    MiddleClick,
    Drop,
    InputMethod,  // GTK's own input method: Ctrl+Shift+U, the character's code, space
    EmojiKeys,    // Ctrl+. and Ctrl+; open GTK's emoji chooser in a text field
    Undo,         // Ctrl+Z after typing
};

struct Window {
    std::function<CalcFrame*()> open;
    std::function<wxTextCtrl*(CalcFrame*)> field;
    bool computes;  // × 2 = doubles the entry
};

template <class Calc>
CalcFrame* Open(const char* title) {
    auto* calc = new Calc(title);
    ShowAndSettle(calc);
    EnsureNumLock();
    return calc;
}

wxTextCtrl* Display(CalcFrame* calc) { return calc->display; }

const Window STANDARD{[] { return Open<StandardCalc>("Standard"); }, Display, true};
const Window SCIENTIFIC{[] { return Open<ScientificCalc>("Scientific"); }, Display, true};
const Window PROGRAMMER{[] { return Open<BaseCalc>("Programmer"); }, Display, true};
const Window PRECISE{[] { return Open<ApCalc>("AP Calculator"); }, Display, true};
const Window PRECISE_BITS{
    [] { return Open<ApCalc>("AP Calculator"); },
    [](CalcFrame* calc) -> wxTextCtrl* { return static_cast<ApCalc*>(calc)->bitsField; }, false};
const Window CONVERTER{
    [] { return Open<ConvertorCalc>("Convertor"); },
    [](CalcFrame* calc) -> wxTextCtrl* { return static_cast<ConvertorCalc*>(calc)->upperField; },
    false};

struct InputCase {
    const char* name;
    const Window* window;
    Path path;
    const char* text;     // typed, pasted, dropped or committed (UTF-8)
    const char* shown;    // the field afterwards; null: as it was
    int bells;            // rung by the calculator
    const char* doubled;  // the display after × 2 =, where the window computes
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

void Drive(Path path, CalcFrame* calc, wxTextCtrl* field, const std::string& text) {
    const wxString utf = wxString::FromUTF8(text);
    switch (path) {
        case Path::Typing:
            ClickOn(field);
            TypeText(text);
            break;
        case Path::CtrlV:
            ClickOn(field);
            SetClipboard(utf);
            PressKey('V', wxMOD_CONTROL);
            break;
        case Path::ShiftInsert:
            ClickOn(field);
            SetClipboard(utf);
            PressKey(WXK_INSERT, wxMOD_SHIFT);
            break;
        case Path::MenuPaste:
            SetClipboard(utf);
            OpenContextMenu(field);
            PressKey('P');
            break;
        case Path::MiddleClick:
            SetPrimary(utf);
            MoveTo(field);
            wxUIActionSimulator().MouseClick(wxMOUSE_BTN_MIDDLE);
            break;
        case Path::Drop:
            DropText(field, utf);
            break;
        case Path::InputMethod:
            ClickOn(field);
            PressKey('U', wxMOD_CONTROL | wxMOD_SHIFT);
            TypeText(text);  // the code point in hexadecimal
            PressKey(' ');
            break;
        case Path::EmojiKeys:
            ClickOn(field);
            PressKey('.', wxMOD_CONTROL);
            PressKey(';', wxMOD_CONTROL);
            Pump(300);
            // Had a chooser opened, it would take these keys for its search.
            TypeText(text);
            break;
        case Path::Undo:
            ClickOn(field);
            TypeText(text);
            PressKey('Z', wxMOD_CONTROL);
            break;
    }
    Settle(calc);
}

class InputPaths : public testing::TestWithParam<InputCase> {
  protected:
    void TearDown() override {
        for (wxWindow* window : wxTopLevelWindows) window->Destroy();
        Pump(50);
    }
};

TEST_P(InputPaths, ReachTheCalculatorsRule) {
    const InputCase& c = GetParam();
    CalcFrame* calc = c.window->open();
    wxTextCtrl* field = c.window->field(calc);
    const wxString before = field->GetValue();
    const int bells = ShownBells(calc);
    // What the field showed on the way: a calculator refuses text it cannot read before it
    // enters the display, so the field never shows it.
    std::vector<std::string> passed;
    auto watch = [field, &passed](wxCommandEvent& event) {
        passed.push_back(field->GetValue().utf8_string());
        event.Skip();
    };
    field->Bind(wxEVT_TEXT, watch);
    Drive(c.path, calc, field, c.text);
    field->Unbind(wxEVT_TEXT, watch);
    const std::string shown = field->GetValue().utf8_string();
    const int rung = ShownBells(calc) - bells;
    EXPECT_EQ(shown, c.shown ? c.shown : before.utf8_string());
    EXPECT_EQ(rung, c.bells);
    if (!c.shown && c.window->computes && c.path != Path::Undo) {
        EXPECT_TRUE(passed.empty()) << "the display showed \"" << passed.front() << "\"";
    }
    std::string copied = "-", doubled = "-";
    if (c.window->computes) {
        // The model holds what the field shows, copies it, and computes with it.
        EXPECT_EQ(Shown(calc, "display"), shown);
        PressKey('C', wxMOD_CONTROL);
        copied = Clipboard().utf8_string();
        EXPECT_EQ(copied, shown);
        Press(calc, {"×", "2", "="});
        doubled = calc->display->GetValue().utf8_string();
        EXPECT_EQ(doubled, c.doubled);
    }
    // One row of the table of input paths, for reading.
    std::cout << "| " << c.name << " | " << c.text << " | " << shown << " | " << copied << " | "
              << doubled << " | " << rung << " |\n";
}

const char* const EMOJI = "\xF0\x9F\x98\x80";  // 😀

// Clicking into a display and typing 5 7 once gave 570 on screen, copied 0 and computed 1140.
INSTANTIATE_TEST_SUITE_P(
    Paths, InputPaths,
    testing::Values(
        InputCase{"StandardTyping", &STANDARD, Path::Typing, "57", "57", 0, "114"},
        InputCase{"StandardTypingALetter", &STANDARD, Path::Typing, "a", nullptr, 1, "0"},
        InputCase{"StandardTypingASecondPoint", &STANDARD, Path::Typing, "1.5.", "1.5", 1, "3"},
        InputCase{"StandardCtrlV", &STANDARD, Path::CtrlV, "42", "42", 0, "84"},
        InputCase{"StandardCtrlVEmoji", &STANDARD, Path::CtrlV, EMOJI, nullptr, 1, "0"},
        InputCase{"StandardShiftInsert", &STANDARD, Path::ShiftInsert, "42", "42", 0, "84"},
        InputCase{"StandardShiftInsertWords", &STANDARD, Path::ShiftInsert, "abc", nullptr, 1, "0"},
        InputCase{"StandardMenuPaste", &STANDARD, Path::MenuPaste, "42", "42", 0, "84"},
        InputCase{"StandardMenuPasteWords", &STANDARD, Path::MenuPaste, "1e5x", nullptr, 1, "0"},
        InputCase{"StandardMiddleClick", &STANDARD, Path::MiddleClick, "42", "42", 0, "84"},
        InputCase{"StandardMiddleClickEmoji", &STANDARD, Path::MiddleClick, EMOJI, nullptr, 1, "0"},
        InputCase{"StandardDrop", &STANDARD, Path::Drop, "42", "42", 0, "84"},
        InputCase{"StandardDropWords", &STANDARD, Path::Drop, "abc", nullptr, 1, "0"},
        InputCase{"StandardInputMethod", &STANDARD, Path::InputMethod, "35", "5", 0, "10"},
        InputCase{"StandardInputMethodEmoji", &STANDARD, Path::InputMethod, "1f600", nullptr, 1,
                  "0"},
        InputCase{"StandardEmojiKeys", &STANDARD, Path::EmojiKeys, "5", "5", 0, "10"},
        InputCase{"StandardUndo", &STANDARD, Path::Undo, "57", "57", 0, "114"},
        InputCase{"ScientificTyping", &SCIENTIFIC, Path::Typing, "57", "57", 0, "114"},
        InputCase{"ScientificMiddleClickWords", &SCIENTIFIC, Path::MiddleClick, "sin", nullptr, 1,
                  "0"},
        InputCase{"ProgrammerTyping", &PROGRAMMER, Path::Typing, "57", "57", 0, "114"},
        InputCase{"ProgrammerTypingAPoint", &PROGRAMMER, Path::Typing, ".", nullptr, 1, "0"},
        InputCase{"ProgrammerDrop", &PROGRAMMER, Path::Drop, "-8", "-8", 0, "-16"},
        InputCase{"PreciseTyping", &PRECISE, Path::Typing, "57", "57", 0, "114"},
        InputCase{"PreciseTypingALetter", &PRECISE, Path::Typing, "x", nullptr, 1, "0"},
        InputCase{"PreciseMenuPaste", &PRECISE, Path::MenuPaste, "42", "42", 0, "84"},
        InputCase{"PreciseMiddleClickEmoji", &PRECISE, Path::MiddleClick, EMOJI, nullptr, 1, "0"},
        InputCase{"PreciseDrop", &PRECISE, Path::Drop, "42", "42", 0, "84"},
        InputCase{"PreciseDropWords", &PRECISE, Path::Drop, "pi", nullptr, 1, "0"},
        InputCase{"PreciseInputMethodEmoji", &PRECISE, Path::InputMethod, "1f600", nullptr, 1, "0"},
        InputCase{"PreciseEmojiKeys", &PRECISE, Path::EmojiKeys, "5", "5", 0, "10"},
        InputCase{"PrecisionFieldMiddleClickWords", &PRECISE_BITS, Path::MiddleClick, "ab", nullptr,
                  1, nullptr},
        InputCase{"PrecisionFieldDropWords", &PRECISE_BITS, Path::Drop, "1e", nullptr, 1, nullptr},
        InputCase{"PrecisionFieldInputMethodEmoji", &PRECISE_BITS, Path::InputMethod, "1f600",
                  nullptr, 1, nullptr},
        InputCase{"ConverterMiddleClick", &CONVERTER, Path::MiddleClick, "2.5", "2.5", 0, nullptr},
        InputCase{"ConverterMiddleClickWords", &CONVERTER, Path::MiddleClick, "2x", nullptr, 1,
                  nullptr},
        InputCase{"ConverterCtrlVEmoji", &CONVERTER, Path::CtrlV, EMOJI, nullptr, 1, nullptr}),
    [](const testing::TestParamInfo<InputCase>& tested) { return std::string(tested.param.name); });

// GTK's context menu of a text field offers an emoji chooser; a calculator's fields do not.
TEST(InputPathMenus, OfferNoEmoji) {
    int shot = 0;
    for (const Window* window : {&STANDARD, &PRECISE, &PRECISE_BITS}) {
        CalcFrame* calc = window->open();
        OpenContextMenu(window->field(calc));
        const std::vector<std::string> items = PopupItems();
        MaybeScreenshot("context-menu-" + std::to_string(++shot));
        EXPECT_NE(std::find(items.begin(), items.end(), "_Paste"), items.end());
        EXPECT_EQ(std::find(items.begin(), items.end(), "Insert _Emoji"), items.end());
        PressKey(WXK_ESCAPE);
        calc->Destroy();
        Pump(100);
    }
}

}  // namespace
