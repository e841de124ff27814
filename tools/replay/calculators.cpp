#include "calculators.h"

#include "scientific_replay.h"
#include "standard_replay.h"

const ReplayCalculator REPLAY_CALCULATORS[5] = {
    {"standard", MakeStandardReplay},
    {"scientific", MakeScientificReplay},
    {"programmer", nullptr},
    {"converter", nullptr},
    {"precise", nullptr},
};
