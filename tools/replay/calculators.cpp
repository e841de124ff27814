#include "calculators.h"

#include "scientific_replay.h"

const ReplayCalculator REPLAY_CALCULATORS[5] = {
    {"standard", nullptr},   {"scientific", MakeScientificReplay},
    {"programmer", nullptr}, {"converter", nullptr},
    {"precise", nullptr},
};
