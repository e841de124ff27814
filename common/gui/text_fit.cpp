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

int TextChromeWidth(wxTextCtrl* field) {
    GtkWidget* widget = static_cast<GtkWidget*>(field->GetHandle());
    if (widget && gtk_widget_get_realized(widget))
        return gtk_widget_get_allocated_width(widget) - TextAreaOf(field).x;
    return field->GetClientSize().x - TextAreaOf(field).x;
}

void FitField(wxTextCtrl* field, int largest, int width) {
    // The height a text field was designed for holds its largest size; only the width decides.
    wxSize area = TextAreaOf(field);
    if (width > 0) area.x = width;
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

int ContentHeightOf(wxTextCtrl* field) {
    GtkWidget* widget = static_cast<GtkWidget*>(field->GetHandle());
    if (!widget || !gtk_widget_get_realized(widget)) return -1;
    GtkStyleContext* style = gtk_widget_get_style_context(widget);
    const GtkStateFlags state = gtk_style_context_get_state(style);
    GtkBorder padding, border;
    gtk_style_context_get_padding(style, state, &padding);
    gtk_style_context_get_border(style, state, &border);
    return gtk_widget_get_allocated_height(widget) - padding.top - padding.bottom - border.top -
           border.bottom;
}

bool HoldTextHeight(wxTextCtrl* field, int points) {
    const int room = ContentHeightOf(field);
    if (room < 0) return false;
    const int needed = ExtentOf(field, "0", WithPoints(field->GetFont(), points)).y;
    const int missing = needed - room;
    // From the height GTK gave the field, which is what the room was measured in.
    const int height =
        gtk_widget_get_allocated_height(static_cast<GtkWidget*>(field->GetHandle())) + missing;
    // Asked for already: the field gets its height at the next layout.
    if (missing <= 0 || field->GetMinSize().y >= height) return false;
    field->SetMinSize(wxSize(field->GetMinSize().x, height));
    return true;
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

namespace {

// Lays `css` over the theme's style of `window`'s own widget.
void RestyleWidget(wxWindow* window, const char* css) {
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, css, -1, nullptr);
    gtk_style_context_add_provider(
        gtk_widget_get_style_context(static_cast<GtkWidget*>(window->GetHandle())),
        GTK_STYLE_PROVIDER(provider), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
}

}  // namespace

void MakeCompact(wxTextCtrl* field) {
    RestyleWidget(field, "entry { min-height: 0; padding: 1px 4px; }");
}

void MakeBare(wxWindow* button) {
    RestyleWidget(button, "button { padding: 0; border-width: 0; min-width: 0; min-height: 0; }");
}

void PadSides(wxTextCtrl* field) {
    RestyleWidget(field, "entry { padding-left: 8px; padding-right: 8px; }");
}

namespace {

void CollectRadioButtons(GtkWidget* widget, gpointer found) {
    if (GTK_IS_RADIO_BUTTON(widget))
        static_cast<std::vector<GtkWidget*>*>(found)->push_back(widget);
    else if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget), CollectRadioButtons, found);
}

}  // namespace

std::vector<wxRect> ChoiceRects(wxRadioBox* box) {
    GtkWidget* frame = static_cast<GtkWidget*>(box->GetHandle());
    std::vector<wxRect> rects;
    if (!frame || !gtk_widget_get_realized(frame)) return rects;
    std::vector<GtkWidget*> choices;
    CollectRadioButtons(frame, &choices);
    if (choices.size() != box->GetCount()) return rects;
    for (GtkWidget* choice : choices) {
        int x = 0, y = 0;
        if (!gtk_widget_translate_coordinates(choice, frame, 0, 0, &x, &y)) return {};
        GtkAllocation allocation;
        gtk_widget_get_allocation(choice, &allocation);
        rects.emplace_back(box->GetPosition() + wxPoint(x, y),
                           wxSize(allocation.width, allocation.height));
    }
    // The container lists them in its own order; the box shows them top to bottom, left to right.
    std::sort(rects.begin(), rects.end(),
              [](const wxRect& a, const wxRect& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return rects;
}
