#include "calculator_models.h"

#include "ap_model.h"
#include "converter_model.h"
#include "programmer_model.h"
#include "scientific_model.h"
#include "standard_model.h"

// No default: a kind without its model here is a warning, and so a failed build.
std::unique_ptr<CalcModel> MakeCalcModel(CalcKind kind) {
    switch (kind) {
        case CalcKind::Home:
            return nullptr;
        case CalcKind::Standard:
            return std::make_unique<StandardModel>();
        case CalcKind::Scientific:
            return std::make_unique<ScientificModel>();
        case CalcKind::Converter:
            return std::make_unique<ConvertorModel>();
        case CalcKind::Programmer:
            return std::make_unique<ProgrammerModel>();
        case CalcKind::Precise:
            return std::make_unique<ApModel>();
    }
    return nullptr;
}
