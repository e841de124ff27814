// Kept apart from the X11 side of the harness, whose macros clash with the models' names.
#include <gtest/gtest.h>
#include <wx/clipbrd.h>

#include "calc_frame.h"
#include "harness.h"

std::string Shown(const CalcFrame* calc, const char* field) {
    const std::vector<wxString> texts = calc->Report().TextsOf(field);
    return texts.empty() ? std::string() : texts.front().utf8_string();
}

int ShownBells(const CalcFrame* calc) {
    // The field lives in the report, which must outlive the look at it.
    const CalcReport report = calc->Report();
    const CalcReport::Field* bells = report.Find("bells");
    return bells ? static_cast<int>(bells->number) : -1;
}

wxString Clipboard() {
    wxString text;
    if (wxTheClipboard->Open()) {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data)) text = data.GetText();
        wxTheClipboard->Close();
    }
    return text;
}

void SetClipboard(const wxString& text) {
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
    Pump(50);
}
