/*
 * Describes the scientific window for DecimalCalc, with a factory that gives each window its own
 * ScientificModel.
 */
#include "scientific_calc.h"

#include "scientific_model.h"

namespace {

std::unique_ptr<CalcModel> MakeScientificModel() { return std::make_unique<ScientificModel>(); }

}  // namespace

const DecimalWindow SCIENTIFIC_WINDOW = {CalcKind::Scientific, 15, MakeScientificModel};

wxFrame* CreateScientific(const wxString& title) { return new ScientificCalc(title); }
