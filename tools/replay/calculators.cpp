#include "calculators.h"

#include "converter_replay.h"
#include "precise_replay.h"
#include "programmer_replay.h"
#include "scientific_replay.h"
#include "standard_replay.h"

// clang-format off
const ReplayCalculator REPLAY_CALCULATORS[5] = {
    {"standard", MakeStandardReplay},
    {"scientific", MakeScientificReplay},
    {"programmer", MakeProgrammerReplay},
    {"converter", MakeConverterReplay},
    {"precise", MakePreciseReplay},
};
// clang-format on
