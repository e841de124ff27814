// The calculator models numarix-replay can run.
#pragma once

#include <memory>

#include "replay.h"

struct ReplayCalculator {
    const char* name;
    // Null while that calculator's model is not built yet.
    std::unique_ptr<ReplayModel> (*create)();
};

extern const ReplayCalculator REPLAY_CALCULATORS[5];
