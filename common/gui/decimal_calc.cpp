/*
 * Builds a double-precision calculator window: the public constructor has the kind make the model,
 * the private one keeps it, lays out the lines and keypad, and shows the model.
 */
#include "decimal_calc.h"

#include <wx/menu.h>

#include <utility>

#include "display_io.h"

DecimalCalc::DecimalCalc(const DecimalWindow& kind, const wxString& title)
    : DecimalCalc(kind, title, kind.makeModel()) {}

DecimalCalc::DecimalCalc(const DecimalWindow& kind, const wxString& title,
                         std::unique_ptr<CalcModel> model)
    : CalcFrame(title, kind.kind, *model), model_(std::move(model)) {
    // A kind without a menu bar still gets an empty bar.
    if (DescriptorOf(kind.kind).menuBar == CalcMenuBar::None) SetMenuBar(new wxMenuBar);

    auto* column = new wxBoxSizer(wxVERTICAL);
    AddCalcLines(column, {TYPING_LIMIT, false});
    AddKeypad(column, kind.keypadPoints);
    SetSizer(column);

    Centre(wxBOTH);
    ShowModel();
}
