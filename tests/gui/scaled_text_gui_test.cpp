// Every calculator window with the desktop's text scaled up (the test runs with
// GDK_DPI_SCALE=1.5, and again on a screen of twice the density with GDK_SCALE=2): no caption
// clipped, lists whole, and a smallest window size at which nothing overlaps.
#include <gtest/gtest.h>
#include <wx/choice.h>

#include "harness.h"
#include "look_gui_test.h"

namespace {

// The caption at the key's present font fits inside the key's borders.
void ExpectCaptionsFit(CalcFrame* calc, const std::string& name) {
    for (wxButton* button : calc->buttons) {
        const wxString caption = VisibleCaption(button);
        if (caption.empty()) continue;
        int width = 0, height = 0;
        const wxFont font = button->GetFont();
        button->GetTextExtent(caption, &width, &height, nullptr, nullptr, &font);
        const wxSize size = button->GetSize();
        EXPECT_LE(width + 2, size.x) << name << " " << caption.utf8_string();
        EXPECT_LE(height + 2, size.y) << name << " " << caption.utf8_string();
    }
}

// The caption's drawn pixels keep clear of the key's edges: nothing is cut off.
void ExpectCaptionsDrawnWhole(CalcFrame* calc, const std::string& name) {
    const wxImage shot = CaptureWindow(calc);
    for (wxButton* button : calc->buttons) {
        if (VisibleCaption(button).empty()) continue;
        wxRect inner = button->GetRect();
        inner.Deflate(3, 3);
        const wxColour face = MostCommonColour(shot, inner);
        int left = inner.GetRight(), right = inner.GetLeft();
        for (int y = inner.GetTop(); y <= inner.GetBottom(); ++y)
            for (int x = inner.GetLeft(); x <= inner.GetRight(); ++x) {
                const wxColour colour(shot.GetRed(x, y), shot.GetGreen(x, y), shot.GetBlue(x, y));
                if (ContrastRatio(colour, face) < 1.5) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        EXPECT_GT(left, inner.GetLeft()) << name << " " << VisibleCaption(button).utf8_string();
        EXPECT_LT(right, inner.GetRight()) << name << " " << VisibleCaption(button).utf8_string();
    }
}

void ExpectNoOverlap(wxWindow* parent, const std::string& name) {
    std::vector<wxWindow*> shown;
    for (wxWindow* child : parent->GetChildren())
        if (child->IsShown() && child->GetSize().x > 1) shown.push_back(child);
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->GetRect().Intersects(shown[j]->GetRect()))
                << name << ": " << shown[i]->GetClassInfo()->GetClassName() << " and "
                << shown[j]->GetClassInfo()->GetClassName();
}

TEST(ScaledText, CaptionsFitAndWindowsKeepAMinimumSize) {
    for (const CalcWindowMaker& maker : CalcWindows()) {
        CalcFrame* calc = maker.make();
        ShowAndSettle(calc);
        MaybeScreenshot("scaled-" + maker.name);
        ExpectCaptionsFit(calc, maker.name);
        ExpectCaptionsDrawnWhole(calc, maker.name);
        // Lists as tall as their text needs, descenders included.
        for (wxWindow* child : calc->GetChildren()) {
            if (auto* list = dynamic_cast<wxChoice*>(child)) {
                int width = 0, height = 0;
                list->GetTextExtent("Ag", &width, &height);
                EXPECT_GE(list->GetSize().y, height + 8) << maker.name;
            }
        }

        const wxSize smallest = calc->GetMinClientSize();
        ASSERT_GT(smallest.x, 0) << maker.name;
        calc->SetClientSize(wxSize(100, 100));
        Pump(300);
        EXPECT_GE(calc->GetClientSize().x, smallest.x) << maker.name;
        EXPECT_GE(calc->GetClientSize().y, smallest.y) << maker.name;
        ExpectNoOverlap(calc, maker.name);
        ExpectCaptionsFit(calc, maker.name + " at its smallest");
        MaybeScreenshot("scaled-smallest-" + maker.name);
        calc->Destroy();
        Pump(50);
    }
}

}  // namespace
