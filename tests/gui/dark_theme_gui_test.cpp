// Every calculator window under a dark desktop theme (the test runs with GTK_THEME=Adwaita:dark):
// the windows keep their light look, and every text stays readable on it.
#include <gtest/gtest.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include "base_calc.h"
#include "harness.h"
#include "keypad_gui.h"
#include "look_gui_test.h"

namespace {

// The contrast of the text drawn inside `window` against what surrounds it there, read from the
// screen.
double ShownContrast(const wxImage& shot, wxWindow* window, double inset) {
    wxRect area = window->GetRect();
    area.Deflate(static_cast<int>(area.width * inset), static_cast<int>(area.height * inset));
    const wxColour background = MostCommonColour(shot, area);
    return ContrastRatio(background, MostDistinctColour(shot, area, background));
}

TEST(DarkTheme, EveryTextKeepsItsContrastOnTheLightWindows) {
    ASSERT_TRUE(wxSystemSettings::GetAppearance().IsDark()) << "not running under a dark theme";
    for (const CalcWindowMaker& maker : CalcWindows()) {
        CalcFrame* calc = maker.make();
        ShowAndSettle(calc);
        EnsureNumLock();
        PressKey(WXK_NUMPAD5);
        MaybeScreenshot("dark-" + maker.name);
        const wxImage shot = CaptureWindow(calc);
        ASSERT_TRUE(shot.IsOk());

        std::vector<wxWindow*> texts;
        if (calc->display) texts.push_back(calc->display);
        if (auto* programmer = dynamic_cast<BaseCalc*>(calc)) {
            texts.push_back(programmer->baseSelector);
            for (wxStaticText* label : programmer->radixLabels) texts.push_back(label);
        }
        for (wxWindow* text : texts)
            EXPECT_GE(ShownContrast(shot, text, 0.0), 4.5)
                << maker.name << " " << text->GetClassInfo()->GetClassName();

        for (wxButton* button : calc->buttons) {
            if (VisibleCaption(button).empty()) continue;
            // Inside the borders, where only the face and the caption are.
            const double shown = ShownContrast(shot, button, 0.2);
            const wxColour own = button->GetForegroundColour();
            // A key whose own colour is lighter than the bar on a light face keeps that colour;
            // the theme's colours never make it worse.
            const double designed = std::min(4.5, ContrastRatio(own, KEY_FACE));
            EXPECT_GE(shown, designed * 0.9)
                << maker.name << " key " << VisibleCaption(button).utf8_string();
        }
        calc->Destroy();
        Pump(50);
    }
}

}  // namespace
