#include "launchers.h"

#include "ap_calc.h"
#include "base_calc.h"
#include "converter_calc.h"
#include "scientific_calc.h"
#include "standard_calc.h"

// No default: a kind without its window here is a warning, and so a failed build.
wxFrame* MakeCalcWindow(CalcKind kind, const wxString& title) {
    switch (kind) {
        case CalcKind::Home:
            return nullptr;
        case CalcKind::Standard:
            return CreateStandard(title);
        case CalcKind::Scientific:
            return CreateScientific(title);
        case CalcKind::Converter:
            return CreateConvertor(title);
        case CalcKind::Programmer:
            return CreateProgrammer(title);
        case CalcKind::Precise:
            return CreatePrecise(title);
    }
    return nullptr;
}
