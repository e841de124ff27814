#include "calculators.h"

#include "programmer_replay.h"
#include "standard_replay.h"

// clang-format off
const ReplayCalculator REPLAY_CALCULATORS[5] = {
    {"standard", MakeStandardReplay},
    {"scientific", nullptr},
    {"programmer", MakeProgrammerReplay},
    {"converter", nullptr},
    {"precise", nullptr},
};
// clang-format on
