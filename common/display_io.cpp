/*
 * Helpers between text controls and displayed values: number conversion, quiet updates, a typing
 * cap and frame focus.
 */
#include "display_io.h"

#include "format.h"

double DisplayToDouble(const wxTextCtrl* control) { return DisplayToDouble(control->GetValue()); }

void DoubleToDisplay(wxTextCtrl* control, double x) { control->SetValue(FormatDouble(x)); }

void ShowText(wxTextCtrl* control, const wxString& text) {
    if (control->GetValue() != text) control->ChangeValue(text);
}

void LimitTyping(wxTextCtrl* control, long limit) {
    control->Bind(wxEVT_CHAR, [control, limit](wxKeyEvent& event) {
        long from = 0, to = 0;
        control->GetSelection(&from, &to);
        const bool inserts = event.GetUnicodeKey() >= ' ' && event.GetUnicodeKey() != WXK_DELETE;
        // Selected text counts as replaced: at limit 10, ten characters with three selected leave
        // 7, so the key goes through; with nothing selected it is swallowed.
        if (inserts && control->GetLastPosition() - (to - from) >= limit) return;
        event.Skip();
    });
}

void FocusFrame(wxFrame* frame) {
    frame->SetFocus();
    frame->SetFocusFromKbd();
}
