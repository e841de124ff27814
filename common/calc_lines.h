// The grey expression line above the big display, shared by the calculators that show both.
#pragma once

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "num_text.h"

struct CalcLines {
    wxTextCtrl* expressionLine;
    wxNumText* display;
};

// Creates both lines (280 pixels wide, 16 and 28 points, right-aligned, borderless, on the given
// background) and adds them to `column`; the display takes at most `typingLimit` typed characters.
CalcLines AddCalcLines(wxWindow* parent, wxSizer* column, const wxColour& background,
                       long typingLimit);
