// The calculator models numarix-replay can run.
#pragma once

#include <memory>

#include "calc_model.h"

struct ReplayCalculator {
    const char* name;
    std::unique_ptr<CalcModel> (*create)();
};

extern const ReplayCalculator REPLAY_CALCULATORS[5];
