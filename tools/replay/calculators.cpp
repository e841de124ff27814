#include "calculators.h"

#include "precise_replay.h"

const ReplayCalculator REPLAY_CALCULATORS[5] = {
    {"standard", nullptr},  {"scientific", nullptr},        {"programmer", nullptr},
    {"converter", nullptr}, {"precise", MakePreciseReplay},
};
