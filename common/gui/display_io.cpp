#include "display_io.h"

void ShowText(wxTextCtrl* control, const wxString& text) {
    if (control->GetValue() != text) control->ChangeValue(text);
}

wxString InLines(const wxString& text, size_t width) {
    if (width == 0 || text.length() <= width) return text;
    wxString lines;
    lines.reserve(text.length() + text.length() / width);
    for (size_t start = 0; start < text.length(); start += width) {
        if (start > 0) lines += '\n';
        lines += text.Mid(start, width);
    }
    return lines;
}

wxString NumberText(const wxTextCtrl* control) {
    wxString text = control->GetValue();
    text.Replace("\n", "");
    return text;
}

long NumberPosition(const wxTextCtrl* control, long position) {
    if (position <= 0) return position;
    const wxString before = control->GetRange(0, position);
    return position - static_cast<long>(before.Freq('\n'));
}

void LimitTyping(wxTextCtrl* control, long limit) {
    control->Bind(wxEVT_CHAR, [control, limit](wxKeyEvent& event) {
        long from = 0, to = 0;
        control->GetSelection(&from, &to);
        const bool inserts = event.GetUnicodeKey() >= ' ' && event.GetUnicodeKey() != WXK_DELETE;
        if (inserts && control->GetLastPosition() - (to - from) >= limit) return;
        event.Skip();
    });
}

namespace {

const char* const SINK_NAME = "numarixFocusSink";

}  // namespace

void FocusFrame(wxFrame* frame) {
    // A GTK frame with children cannot hold the focus itself: it hands it to its first focusable
    // child, which then draws a focus ring or selects its text. A one-pixel child outside the
    // visible area takes it instead; key presses still reach the frame's char hook.
    wxWindow* sink = wxWindow::FindWindowByName(SINK_NAME, frame);
    if (!sink)
        sink = new wxWindow(frame, wxID_ANY, wxPoint(-10, -10), wxSize(1, 1),
                            wxWANTS_CHARS | wxBORDER_NONE, SINK_NAME);
    sink->SetFocus();
    sink->SetFocusFromKbd();
}

bool FrameHasFocus(const wxFrame* frame) {
    const wxWindow* focus = wxWindow::FindFocus();
    return focus == frame ||
           (focus && focus->GetParent() == frame && focus->GetName() == SINK_NAME);
}
