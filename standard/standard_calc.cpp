#include "standard_calc.h"

#include <wx/menu.h>

#include "display_io.h"

namespace {

// The display control refuses typing beyond this, before the engine's own limits apply.
const long TYPING_LIMIT = 14;

}  // namespace

StandardCalc::StandardCalc(const wxString& title) : CalcFrame(title, CalcKind::Standard, model_) {
    SetMenuBar(new wxMenuBar);

    auto* column = new wxBoxSizer(wxVERTICAL);
    AddCalcLines(column, {TYPING_LIMIT, false});
    AddKeypad(column, 18);
    SetSizer(column);

    Centre(wxBOTH);
    ShowModel();
}

wxFrame* CreateStandard(const wxString& title) { return new StandardCalc(title); }
