// Every window under one desktop theme at a time: built twice, once under GTK_THEME=Adwaita:dark
// and once under the light Adwaita. Under the dark theme every window is dark throughout and every
// text reads at 4.5:1 or better; under the light one the windows keep their own colours exactly.
// Contrasts are read from the screen: for each control, the colour most of its pixels have (the
// ground) against the pixel that stands out most from it (the text). Each window prints its table.
#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ap_calc.h"
#include "harness.h"
#include "history_window.h"
#include "home_window.h"
#include "look_gui_test.h"
#include "theme_gui.h"

namespace {

bool DarkRun() {
    const char* theme = std::getenv("GTK_THEME");
    return theme && std::strstr(theme, ":dark");
}

struct ShownText {
    wxWindow* control;
    std::string kind, name;
    wxRect area;  // in the window's capture
    wxColour ground, text;
    double contrast;
};

// One readable control: what it is, and how far in from its edges only its ground and its text
// are left (keys and lists have borders and shading at their edges).
struct TextControl {
    std::string kind, name;
    wxWindow* control;
    double inset;
};

std::string OneLine(wxString text) {
    text.Replace("\n", " ");
    return text.Trim().Left(12).utf8_string();
}

std::vector<TextControl> TextControls(wxWindow* window) {
    std::vector<TextControl> found;
    std::function<void(wxWindow*)> walk = [&](wxWindow* parent) {
        for (wxWindow* child : parent->GetChildren()) {
            if (!child->IsShown()) continue;
            if (dynamic_cast<wxBitmapButton*>(child)) {
                // Pictures are shown as drawn.
            } else if (auto* button = dynamic_cast<wxButton*>(child)) {
                if (!VisibleCaption(button).empty())
                    found.push_back({"key", VisibleCaption(button).utf8_string(), button, 0.2});
            } else if (auto* text = dynamic_cast<wxTextCtrl*>(child)) {
                if (!text->GetValue().empty())
                    found.push_back({"field", OneLine(text->GetValue()), text, 0.0});
            } else if (auto* list = dynamic_cast<wxChoice*>(child)) {
                found.push_back({"list", list->GetStringSelection().utf8_string(), list, 0.15});
            } else if (auto* label = dynamic_cast<wxStaticText*>(child)) {
                if (!label->GetLabel().empty())
                    found.push_back({"label", label->GetLabel().utf8_string(), label, 0.0});
            } else if (dynamic_cast<wxRadioBox*>(child)) {
                found.push_back({"radio box", "", child, 0.0});
            }
            walk(child);
        }
    };
    walk(window);
    return found;
}

std::string Hex(const wxColour& colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.Red(), colour.Green(), colour.Blue());
    return text;
}

// Every text of the window as the screen shows it now, printed as a table.
std::vector<ShownText> ReadTexts(const std::string& windowName, wxTopLevelWindow* window,
                                 wxImage* shot) {
    *shot = CaptureWindow(window);
    EXPECT_TRUE(shot->IsOk());
    const wxPoint origin = window->ClientToScreen(wxPoint(0, 0));
    std::vector<ShownText> texts;
    for (const TextControl& c : TextControls(window)) {
        wxRect area = c.control->GetScreenRect();
        area.Offset(-origin);
        area.Deflate(static_cast<int>(area.width * c.inset),
                     static_cast<int>(area.height * c.inset));
        area.Intersect(wxRect(shot->GetSize()));
        if (area.IsEmpty()) continue;
        const wxColour ground = MostCommonColour(*shot, area);
        const wxColour text = MostDistinctColour(*shot, area, ground);
        texts.push_back(
            {c.control, c.kind, c.name, area, ground, text, ContrastRatio(ground, text)});
    }
    // The menu bar lies outside the client area: captured on its own.
    auto* frame = dynamic_cast<wxFrame*>(window);
    wxMenuBar* bar = frame ? frame->GetMenuBar() : nullptr;
    if (bar && bar->GetMenuCount() > 0) {
        const wxImage barShot = CaptureWindow(bar);
        EXPECT_TRUE(barShot.IsOk());
        const wxRect area(barShot.GetSize());
        const wxColour ground = MostCommonColour(barShot, area);
        const wxColour text = MostDistinctColour(barShot, area, ground);
        texts.push_back({bar, "menu bar", OneLine(bar->GetMenuLabelText(0)), area, ground, text,
                         ContrastRatio(ground, text)});
    }
    std::printf("%s, %s theme\n  %-9s %-14s %-8s %-8s %s\n", windowName.c_str(),
                DarkRun() ? "dark" : "light", "control", "text", "ground", "drawn", "contrast");
    double worst = 21;
    for (const ShownText& t : texts) {
        std::printf("  %-9s %-14s %s  %s  %5.2f\n", t.kind.c_str(), t.name.c_str(),
                    Hex(t.ground).c_str(), Hex(t.text).c_str(), t.contrast);
        worst = std::min(worst, t.contrast);
    }
    std::printf("  worst contrast %.2f\n", worst);
    return texts;
}

// The colour of most pixels of the capture outside every control: the window's own ground.
wxColour WindowGround(const wxImage& shot, wxTopLevelWindow* window) {
    const wxPoint origin = window->ClientToScreen(wxPoint(0, 0));
    std::vector<wxRect> controls;
    std::function<void(wxWindow*)> walk = [&](wxWindow* parent) {
        for (wxWindow* child : parent->GetChildren()) {
            if (!child->IsShown()) continue;
            if (child->GetChildren().empty() || dynamic_cast<wxRadioBox*>(child)) {
                wxRect area = child->GetScreenRect();
                area.Offset(-origin);
                controls.push_back(area);
            } else {
                walk(child);
            }
        }
    };
    walk(window);
    std::map<unsigned long, int> counts;
    for (int y = 0; y < shot.GetHeight(); ++y)
        for (int x = 0; x < shot.GetWidth(); ++x) {
            const wxPoint point(x, y);
            if (std::any_of(controls.begin(), controls.end(),
                            [point](const wxRect& r) { return r.Contains(point); }))
                continue;
            ++counts[(static_cast<unsigned long>(shot.GetRed(x, y)) << 16) |
                     (shot.GetGreen(x, y) << 8) | shot.GetBlue(x, y)];
        }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    if (most == counts.end()) return wxColour();
    return wxColour((most->first >> 16) & 255, (most->first >> 8) & 255, most->first & 255);
}

struct WindowCase {
    std::string name;
    std::function<wxTopLevelWindow*()> open;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

// A calculator with a calculation behind it, so that its expression line has text.
std::function<wxTopLevelWindow*()> Calculating(std::function<CalcFrame*()> make) {
    return [make] {
        CalcFrame* calc = make();
        ShowAndSettle(calc);
        const wxRect rect = calc->GetScreenRect();
        wxUIActionSimulator().MouseMove(rect.GetLeft() + rect.width / 2,
                                        rect.GetTop() + rect.height / 2);
        Pump(50);
        EnsureNumLock();
        for (int key : {WXK_NUMPAD5, WXK_NUMPAD_ADD, WXK_NUMPAD3, WXK_NUMPAD_ENTER}) {
            PressKey(key);
            if (auto* precise = dynamic_cast<ApCalc*>(calc))
                WaitFor([precise] { return !precise->Busy(); });
        }
        Pump(100);
        return calc;
    };
}

std::vector<WindowCase> Windows() {
    std::vector<WindowCase> windows;
    windows.push_back({"home", [] {
                           auto* home = new WinHome("NUMARIX");
                           ShowAndSettle(home);
                           return home;
                       }});
    for (const CalcWindowMaker& maker : CalcWindows())
        windows.push_back({maker.name, Calculating(maker.make)});
    windows.push_back({"precise", Calculating([] { return new ApCalc("AP Calculator"); })});
    windows.push_back({"history", [] {
                           auto* history = new ApHistory("5 + 3 = \n8\n\n", CalcKind::Precise);
                           ShowAndSettle(history);
                           return history;
                       }});
    return windows;
}

class OneTheme : public testing::TestWithParam<WindowCase> {
  protected:
    void SetUp() override {
        ASSERT_EQ(ThemePalette().dark, DarkRun()) << "the palette does not follow the theme";
        // Each theme's own checks: skipped before a window opens, so a skip costs nothing.
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        if (test.rfind(DarkRun() ? "LightTheme" : "GroundsFollow", 0) == 0)
            GTEST_SKIP() << "a check of the other theme";
        window_ = GetParam().open();
        MaybeScreenshot(std::string(DarkRun() ? "dark-" : "light-") + GetParam().name);
        texts_ = ReadTexts(GetParam().name, window_, &shot_);
    }
    void TearDown() override {
        if (window_) window_->Destroy();
        Pump(50);
    }

    wxTopLevelWindow* window_ = nullptr;
    wxImage shot_;
    std::vector<ShownText> texts_;
};

TEST_P(OneTheme, EveryTextReads) {
    ASSERT_FALSE(texts_.empty());
    for (const ShownText& t : texts_) {
        // On a light theme the windows keep their own key colours, some of them light by design.
        if (!DarkRun() && t.kind == "key") continue;
        EXPECT_GE(t.contrast, READABLE_CONTRAST)
            << t.kind << " " << t.name << ": " << Hex(t.text) << " on " << Hex(t.ground);
    }
}

TEST_P(OneTheme, GroundsFollowTheTheme) {
    // No light body, field, list or key under a dark theme.
    const wxColour body = WindowGround(shot_, window_);
    EXPECT_LT(ContrastRatio(body, *wxBLACK), 4.5) << "window ground " << Hex(body);
    for (const ShownText& t : texts_)
        EXPECT_LT(ContrastRatio(t.ground, *wxBLACK), ContrastRatio(t.text, *wxBLACK))
            << t.kind << " " << t.name << " is dark on a light ground " << Hex(t.ground);
}

// On the light theme, pixels of exactly the windows' own colours: the window, the flat display
// and expression line, the key faces, and each key's caption colour in its caption (the key
// table's colour: the palette hands it on unchanged, as the palette's own test shows).
TEST_P(OneTheme, LightThemeKeepsTheWindowsOwnColours) {
    auto* calc = dynamic_cast<CalcFrame*>(window_);
    if (!calc) GTEST_SKIP() << "no colours of its own";
    const Palette& own = LightPalette();
    EXPECT_EQ(WindowGround(shot_, window_), ToColour(own.window));
    auto has = [this](const wxRect& area, const wxColour& colour) {
        for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
            for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
                if (shot_.GetRed(x, y) == colour.Red() && shot_.GetGreen(x, y) == colour.Green() &&
                    shot_.GetBlue(x, y) == colour.Blue())
                    return true;
        return false;
    };
    const wxPoint origin = window_->ClientToScreen(wxPoint(0, 0));
    auto areaOf = [origin](wxWindow* control) {
        wxRect area = control->GetScreenRect();
        area.Offset(-origin);
        return area;
    };
    if (calc->expressionLine) {
        EXPECT_TRUE(has(areaOf(calc->expressionLine), ToColour(own.expression)))
            << "no text of the expression line's grey";
    }
    if (calc->display) {
        EXPECT_TRUE(has(areaOf(calc->display), ToColour(own.text)));
    }
    for (wxButton* button : calc->buttons) {
        if (VisibleCaption(button).empty() || !button->IsEnabled()) continue;
        const auto key = std::find_if(texts_.begin(), texts_.end(),
                                      [button](const ShownText& t) { return t.control == button; });
        ASSERT_NE(key, texts_.end());
        EXPECT_EQ(key->ground, ToColour(own.keyFace)) << key->name;
        // A thin stroke may cover no pixel whole: then its darkest pixel is the caption's colour
        // with at most a quarter of the face blended in.
        const wxColour caption = button->GetForegroundColour(), face = key->ground;
        auto near = [](int drawn, int wanted, int ground) {
            return std::abs(drawn - wanted) <= std::abs(ground - wanted) / 4 + 1;
        };
        EXPECT_TRUE(has(key->area, caption) ||
                    (near(key->text.Red(), caption.Red(), face.Red()) &&
                     near(key->text.Green(), caption.Green(), face.Green()) &&
                     near(key->text.Blue(), caption.Blue(), face.Blue())))
            << key->name << " is drawn in " << Hex(key->text) << ", not " << Hex(caption);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, OneTheme, testing::ValuesIn(Windows()),
                         [](const testing::TestParamInfo<WindowCase>& tested) {
                             return tested.param.name;
                         });

}  // namespace
