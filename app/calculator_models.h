// The model of each calculator, by kind: what numarix-replay, the fuzz targets and the headless
// tests run. Model libraries only, no windows.
#pragma once

#include <memory>

#include "calc_model.h"
#include "calculators.h"

// A new model of the calculator of `kind`; nullptr for the home window, which has none.
std::unique_ptr<CalcModel> MakeCalcModel(CalcKind kind);
