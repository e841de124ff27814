// An open menu owns the keyboard: arrows move its highlight, Return chooses, Escape closes it and
// does nothing else, and no key reaches the calculator behind it, however the menu was opened and
// whether or not a command runs. Menus open from the keyboard whatever control has the focus.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ap_calc.h"
#include "display_io.h"
#include "harness.h"
#include "menu_keys.h"
#include "scientific_calc.h"

namespace {

// The GtkMenuBar of a frame.
// Clicks the title of menu `index` of the frame's menu bar with the real pointer.
void ClickMenuTitle(wxFrame* frame, int index) {
    GtkWidget* bar = FrameMenuBar(frame);
    ASSERT_NE(bar, nullptr);
    GList* items = gtk_container_get_children(GTK_CONTAINER(bar));
    GtkWidget* item = GTK_WIDGET(g_list_nth_data(items, index));
    g_list_free(items);
    ASSERT_NE(item, nullptr);
    GtkAllocation area;
    gtk_widget_get_allocation(item, &area);
    int x = 0, y = 0;
    gdk_window_get_origin(gtk_widget_get_window(item), &x, &y);
    wxUIActionSimulator simulator;
    simulator.MouseMove(x + area.x + area.width / 2, y + area.y + area.height / 2);
    Pump(80);
    simulator.MouseClick();
    Pump(250);
}

// Whether a menu of the process is on screen, and the label of its highlighted item.
bool MenuShown(std::string* highlighted = nullptr) {
    bool shown = false;
    GList* windows = gtk_window_list_toplevels();
    for (GList* node = windows; node; node = node->next) {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(node->data));
        if (!child || !GTK_IS_MENU(child) || !gtk_widget_get_mapped(child)) continue;
        shown = true;
        GtkWidget* active = gtk_menu_shell_get_selected_item(GTK_MENU_SHELL(child));
        if (highlighted && active && GTK_IS_MENU_ITEM(active))
            if (const char* label = gtk_menu_item_get_label(GTK_MENU_ITEM(active)))
                *highlighted = label;
    }
    g_list_free(windows);
    return shown;
}

enum class Opener { Mouse, Alt };

struct MenuCase {
    const char* name;
    Opener opener;
    std::vector<int> keys;  // pressed once the menu is open
    bool menuOpenAfter;
    bool displayChanged;  // a constant chosen from the menu
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

const std::vector<MenuCase> MENU_CASES = {
    {"MouseEscapeCloses", Opener::Mouse, {WXK_ESCAPE}, false, false},
    {"MouseKeypadDigitStaysWithTheMenu", Opener::Mouse, {WXK_NUMPAD7}, true, false},
    {"MouseDownReturnChooses", Opener::Mouse, {WXK_DOWN, WXK_DOWN, WXK_RETURN}, false, true},
    {"MouseDeleteStaysWithTheMenu", Opener::Mouse, {WXK_DELETE}, true, false},
    {"AltEscapeCloses", Opener::Alt, {WXK_ESCAPE}, false, false},
    {"AltKeypadDigitStaysWithTheMenu", Opener::Alt, {WXK_NUMPAD7}, true, false},
    {"AltDownReturnChooses", Opener::Alt, {WXK_DOWN, WXK_RETURN}, false, true},
};

std::string CaseName(const testing::TestParamInfo<MenuCase>& info) { return info.param.name; }

// Shows a new calculator window with the pointer over it: without a window manager, the keys go
// to the window under the pointer.
template <class Calc>
Calc* Open(const char* title) {
    auto* calc = new Calc(title);
    ShowAndSettle(calc);
    const wxRect rect = calc->display->GetScreenRect();
    wxUIActionSimulator().MouseMove(rect.GetLeft() + 5, rect.GetTop() + 5);
    Pump(50);
    EnsureNumLock();
    return calc;
}

class MenuKeys : public testing::TestWithParam<MenuCase> {
  protected:
    void TearDown() override {
        if (MenuShown()) PressKey(WXK_ESCAPE);
        for (wxWindow* window : wxTopLevelWindows) window->Destroy();
        Pump(50);
    }
    // Opens the Constants menu, third of the bar.
    static void OpenConstants(wxFrame* frame, Opener opener) {
        if (opener == Opener::Mouse)
            ClickMenuTitle(frame, 1);
        else
            PressKey('C', wxMOD_ALT);
        ASSERT_TRUE(WaitFor([] { return MenuShown(); }, 2000));
    }
    static void Check(wxFrame* frame, wxTextCtrl* display, const MenuCase& c) {
        const wxString before = display->GetValue();
        OpenConstants(frame, c.opener);
        for (int key : c.keys) {
            PressKey(key);
            Pump(100);
        }
        Pump(150);
        EXPECT_EQ(MenuShown(), c.menuOpenAfter);
        if (c.displayChanged)
            EXPECT_NE(display->GetValue(), before);
        else
            EXPECT_EQ(display->GetValue(), before);
        if (MenuShown()) PressKey(WXK_ESCAPE);
        EXPECT_TRUE(WaitFor([] { return !MenuShown(); }, 2000));
    }
};

TEST_P(MenuKeys, ScientificIdle) {
    auto* calc = Open<ScientificCalc>("Scientific");
    PressKey(WXK_NUMPAD5);
    PressKey(WXK_NUMPAD5);
    ASSERT_EQ(calc->display->GetValue(), "55");
    Check(calc, calc->display, GetParam());
    // With the menu gone the keys are the calculator's again.
    PressKey(WXK_DELETE);
    EXPECT_EQ(calc->display->GetValue(), "0");
}

TEST_P(MenuKeys, PreciseIdle) {
    auto* calc = Open<ApCalc>("AP Calculator");
    PressKey(WXK_NUMPAD5);
    PressKey(WXK_NUMPAD5);
    ASSERT_TRUE(WaitFor([calc] { return !calc->Busy(); }));
    ASSERT_TRUE(WaitFor([calc] { return calc->display->GetValue() == "55"; }));
    Check(calc, calc->display, GetParam());
    ASSERT_TRUE(WaitFor([calc] { return !calc->Busy(); }));
    PressKey(WXK_DELETE);
    EXPECT_TRUE(WaitFor([calc] { return calc->display->GetValue() == "0"; }));
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuKeys, testing::ValuesIn(MENU_CASES), CaseName);

// A long command runs meanwhile: the menu still owns the keys, so Escape closes it and leaves the
// command running; only an Escape with no menu open cancels it.
struct BusyCase {
    const char* name;
    Opener opener;
    std::vector<int> keys;
    bool menuOpenAfter;
    int refused;  // bells for commands refused while busy
};

TEST(MenuKeysBusy, PreciseWhileACommandRuns) {
    const BusyCase cases[] = {
        {"MouseEscapeClosesOnly", Opener::Mouse, {WXK_ESCAPE}, false, 0},
        {"AltEscapeClosesOnly", Opener::Alt, {WXK_ESCAPE}, false, 0},
        {"MouseKeypadDigitStaysWithTheMenu", Opener::Mouse, {WXK_NUMPAD7}, true, 0},
        {"MouseChosenConstantIsRefused", Opener::Mouse, {WXK_DOWN, WXK_RETURN}, false, 1},
    };
    auto* calc = Open<ApCalc>("AP Calculator");
    ClickOn(calc->digitsField);
    calc->digitsField->SelectAll();
    TypeText("9999");
    Pump(100);
    FocusFrame(calc);
    for (int key : {WXK_NUMPAD2, WXK_NUMPAD0, WXK_NUMPAD0, WXK_NUMPAD0}) {
        PressKey(key);
        ASSERT_TRUE(WaitFor([calc] { return !calc->Busy(); }));
    }
    ClickOn(calc->buttons.at(1416 - 1380));  // 10ˣ
    ASSERT_TRUE(WaitFor([calc] { return !calc->Busy() && calc->display->GetValue() == "1e2000"; }));
    for (const BusyCase& c : cases) {
        SCOPED_TRACE(c.name);
        PressKey('F', wxMOD_ALT);
        for (int key : {WXK_LEFT, WXK_LEFT, WXK_DOWN, WXK_DOWN, WXK_RETURN}) PressKey(key);
        ASSERT_TRUE(WaitFor([calc] { return calc->Busy(); }, 2000));  // Next Prime
        const int refused = calc->RefusedWhileBusy();
        if (c.opener == Opener::Mouse)
            ClickMenuTitle(calc, 1);
        else
            PressKey('C', wxMOD_ALT);
        ASSERT_TRUE(WaitFor([] { return MenuShown(); }, 2000));
        for (int key : c.keys) {
            PressKey(key);
            Pump(100);
        }
        Pump(150);
        EXPECT_EQ(MenuShown(), c.menuOpenAfter);
        EXPECT_TRUE(calc->Busy());
        EXPECT_EQ(calc->RefusedWhileBusy(), refused + c.refused);
        if (MenuShown()) PressKey(WXK_ESCAPE);
        ASSERT_TRUE(WaitFor([] { return !MenuShown(); }, 2000));
        PressKey(WXK_ESCAPE);
        EXPECT_TRUE(WaitFor([calc] { return !calc->Busy(); }, 2000));
        EXPECT_EQ(calc->display->GetValue(), "1e2000");
    }
    // A paste meanwhile is refused before it reaches the model, which the worker holds.
    PressKey('F', wxMOD_ALT);
    for (int key : {WXK_LEFT, WXK_LEFT, WXK_DOWN, WXK_DOWN, WXK_RETURN}) PressKey(key);
    ASSERT_TRUE(WaitFor([calc] { return calc->Busy(); }, 2000));
    SetClipboard("5");
    const int refused = calc->RefusedWhileBusy();
    PressKey('V', wxMOD_CONTROL);
    EXPECT_EQ(calc->RefusedWhileBusy(), refused + 1);
    PressKey(WXK_ESCAPE);
    EXPECT_TRUE(WaitFor([calc] { return !calc->Busy(); }, 2000));
    EXPECT_EQ(calc->display->GetValue(), "1e2000");
}

// The About box, modal over the calculator, has the keys while it is open: a keypad digit does
// nothing behind it, Escape closes the box and leaves the display as it was.
TEST(MenuKeysDialog, TheAboutBoxOwnsTheKeys) {
    auto* calc = Open<ScientificCalc>("Scientific");
    PressKey(WXK_NUMPAD5);
    PressKey(WXK_NUMPAD5);
    ASSERT_EQ(calc->display->GetValue(), "55");
    bool seen = false, closedByEscape = false;
    wxTimer keys;
    keys.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<wxDialog*>(window);
            if (!dialog || !dialog->IsShown() || seen) continue;
            seen = true;
            keys.Stop();
            const wxRect rect = dialog->GetScreenRect();
            wxUIActionSimulator().MouseMove(rect.GetLeft() + 10, rect.GetTop() + 10);
            Pump(100);
            PressKey(WXK_NUMPAD7);
            PressKey(WXK_DELETE);
            PressKey(WXK_ESCAPE);
            closedByEscape = WaitFor([dialog] { return !dialog->IsShown(); }, 1500);
            if (!closedByEscape) RequestClose(dialog);
            return;
        }
    });
    keys.Start(100);
    PressKey('H', wxMOD_ALT);
    PressKey(WXK_RETURN);  // About, the Help menu's one item
    EXPECT_TRUE(WaitFor([&] { return seen; }, 3000));
    EXPECT_TRUE(closedByEscape);
    EXPECT_EQ(calc->display->GetValue(), "55");
    calc->Destroy();
    Pump(50);
}

// Alt and a menu's letter, or F10, open the menus wherever the focus is.
TEST(MenuKeysFocus, MenusOpenFromTheKeyboardWhateverHasTheFocus) {
    enum Focus { Display, Bits, Digits, Key };
    const std::pair<const char*, Focus> cases[] = {{"PreciseDisplay", Display},
                                                   {"PreciseBitsField", Bits},
                                                   {"PreciseDigitsField", Digits},
                                                   {"PreciseKey", Key},
                                                   {"ScientificDisplay", Display}};
    for (const auto& [name, focus] : cases) {
        SCOPED_TRACE(name);
        CalcFrame* calc = nullptr;
        wxWindow* target = nullptr;
        if (std::string(name).rfind("Precise", 0) == 0) {
            auto* precise = Open<ApCalc>("AP Calculator");
            const wxWindow* targets[] = {precise->display, precise->bitsField, precise->digitsField,
                                         precise->buttons.front()};
            target = const_cast<wxWindow*>(targets[focus]);
            calc = precise;
        } else {
            auto* scientific = Open<ScientificCalc>("Scientific");
            target = scientific->display;
            calc = scientific;
        }
        ClickOn(target);
        for (const auto& [key, modifiers] : {std::pair<int, int>{'C', wxMOD_ALT}, {WXK_F10, 0}}) {
            PressKey(key, modifiers);
            EXPECT_TRUE(WaitFor([] { return MenuShown(); }, 1500)) << key;
            PressKey(WXK_ESCAPE);
            if (MenuShown()) PressKey(WXK_ESCAPE);
            EXPECT_TRUE(WaitFor([] { return !MenuShown(); }, 1500));
        }
        calc->Destroy();
        Pump(50);
    }
}

}  // namespace
