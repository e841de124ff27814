#include "scientific_calc.h"

#include "display_io.h"

namespace {

// The display control refuses typing beyond this, before the engine's own limits apply.
const long TYPING_LIMIT = 14;

}  // namespace

ScientificCalc::ScientificCalc(const wxString& title)
    : CalcFrame(title, CalcKind::Scientific, model_) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    AddCalcLines(column, {TYPING_LIMIT, false});
    AddKeypad(column, 15);
    SetSizer(column);

    Centre(wxBOTH);
    ShowModel();
}

wxFrame* CreateScientific(const wxString& title) { return new ScientificCalc(title); }
