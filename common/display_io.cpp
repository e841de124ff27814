#include "display_io.h"

#include "format.h"

double DisplayToDouble(const wxTextCtrl* control) { return DisplayToDouble(control->GetValue()); }

void DoubleToDisplay(wxTextCtrl* control, double x) { control->SetValue(FormatDouble(x)); }

void ShowText(wxTextCtrl* control, const wxString& text) {
    if (control->GetValue() != text) control->ChangeValue(text);
}

void FocusFrame(wxFrame* frame) {
    frame->SetFocus();
    frame->SetFocusFromKbd();
}
