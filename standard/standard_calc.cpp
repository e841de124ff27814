/*
 * Describes the standard window for DecimalCalc, with a factory that gives each window its own
 * StandardModel.
 */
#include "standard_calc.h"

#include "standard_model.h"

namespace {

std::unique_ptr<CalcModel> MakeStandardModel() { return std::make_unique<StandardModel>(); }

}  // namespace

const DecimalWindow STANDARD_WINDOW = {CalcKind::Standard, 18, MakeStandardModel};

wxFrame* CreateStandard(const wxString& title) { return new StandardCalc(title); }
