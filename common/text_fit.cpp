#include "text_fit.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <climits>

namespace {

wxFont WithPoints(const wxFont& font, int points) {
    wxFont sized(font);
    sized.SetPointSize(points);
    return sized;
}

wxSize ExtentOf(const wxWindow* window, const wxString& text, const wxFont& font) {
    int width = 0, height = 0;
    window->GetTextExtent(text, &width, &height, nullptr, nullptr, &font);
    return wxSize(width, height);
}

// GTK centres a caption, padding spaces and all, over the button's own padding when it is wider
// than the room inside; what must stay inside the borders, with a little air, is the visible
// text. With unequal spaces on its two sides it sits off centre, and needs the room on both sides
// that it takes on its wider one.
const wxSize CAPTION_AIR(2 * 1 + 2 * 4, 2 * 1);

wxSize CaptionExtent(const wxButton* button, const wxFont& font) {
    const wxString caption = button->GetLabel();
    wxString visible = caption;
    visible.Trim(true).Trim(false);
    if (visible.empty()) return wxSize();
    const size_t leading = caption.find(visible);
    const size_t trailing = caption.length() - leading - visible.length();
    const wxSize whole = ExtentOf(button, caption, font);
    const size_t common = std::min(leading, trailing);
    const int spaces = common == 0 ? 0 : ExtentOf(button, wxString(' ', common), font).x;
    return wxSize(whole.x - 2 * spaces, whole.y);
}

}  // namespace

wxSize TextAreaOf(wxTextCtrl* field) {
    GtkWidget* widget = static_cast<GtkWidget*>(field->GetHandle());
    if (widget && GTK_IS_ENTRY(widget) && gtk_widget_get_realized(widget)) {
        GdkRectangle area;
        gtk_entry_get_text_area(GTK_ENTRY(widget), &area);
        if (area.width > 1) return wxSize(area.width, area.height);
    }
    // Not on screen yet: GTK's usual entry padding.
    const wxSize size = field->GetClientSize();
    return wxSize(std::max(1, size.x - 16), std::max(1, size.y - 8));
}

int FittingPoints(const wxWindow* window, const wxString& text, const wxFont& font, int largest,
                  int smallest, const wxSize& room, const wxSize& chrome) {
    for (int points = largest; points > smallest; --points) {
        const wxSize extent = ExtentOf(window, text, WithPoints(font, points)) + chrome;
        if (extent.x <= room.x && extent.y <= room.y) return points;
    }
    return smallest;
}

void FitField(wxTextCtrl* field, int largest) {
    // The height a text field was designed for holds its largest size; only the width decides.
    const wxSize area = TextAreaOf(field);
    const int points = FittingPoints(field, field->GetValue(), field->GetFont(), largest,
                                     MIN_TEXT_POINTS, wxSize(area.x, INT_MAX));
    if (field->GetFont().GetPointSize() != points)
        field->SetFont(WithPoints(field->GetFont(), points));
    // Too long even at the smallest size: the field shows the end of a number, where its last
    // digits are, and scrolls for the rest.
    if (points == MIN_TEXT_POINTS &&
        ExtentOf(field, field->GetValue(), field->GetFont()).x > area.x)
        field->SetInsertionPointEnd();
}

void FitLabel(wxStaticText* label, int width, int largest) {
    const wxString text = label->GetLabel();
    const int points = FittingPoints(label, text, label->GetFont(), largest,
                                     std::min(largest, MIN_TEXT_POINTS), wxSize(width, INT_MAX));
    if (label->GetFont().GetPointSize() != points)
        label->SetFont(WithPoints(label->GetFont(), points));
    if (ExtentOf(label, text, label->GetFont()).x > width) label->Wrap(width);
}

wxSize CaptionNeeds(wxButton* button, int points) {
    return CaptionExtent(button, WithPoints(button->GetFont(), points)) + CAPTION_AIR;
}

void FitCaption(wxButton* button, int largest, int smallest) {
    const wxSize size = button->GetSize();
    if (size.x <= 1 || size.y <= 1) return;
    int points = largest;
    while (points > smallest &&
           (CaptionNeeds(button, points).x > size.x || CaptionNeeds(button, points).y > size.y))
        --points;
    if (button->GetFont().GetPointSize() != points)
        button->SetFont(WithPoints(button->GetFont(), points));
}
