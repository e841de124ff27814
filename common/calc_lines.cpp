/*
 * Creates the grey expression line and the big display on any parent window and background, adds
 * both to a sizer column, and hands back the two pointers.
 */
#include "calc_lines.h"

#include "display_io.h"

CalcLines AddCalcLines(wxWindow* parent, wxSizer* column, const wxColour& background,
                       long typingLimit) {
    const long style = wxTE_RICH | wxTE_RIGHT | wxBORDER_NONE;
    CalcLines lines;
    lines.expressionLine =
        new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(280, 25), style);
    lines.expressionLine->SetFont(
        wxFont(16, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    // Read-only, so only the calculator writes the expression.
    lines.expressionLine->SetEditable(false);
    lines.expressionLine->SetBackgroundColour(background);
    // A single-line GTK entry ignores text styles, so the grey is the control's own colour.
    lines.expressionLine->SetForegroundColour(wxColour(80, 80, 80));

    lines.display = new wxNumText(parent, wxID_ANY, "0", wxDefaultPosition, wxSize(280, 50), style);
    lines.display->SetFont(
        wxFont(28, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    // Limits typed input only.
    LimitTyping(lines.display, typingLimit);
    lines.display->SetBackgroundColour(background);

    column->Add(lines.expressionLine, 0, wxEXPAND | wxALL, 5);
    column->Add(lines.display, 0, wxEXPAND | wxALL, 5);
    return lines;
}
