#include "calculators.h"

#include "programmer_replay.h"

const ReplayCalculator REPLAY_CALCULATORS[5] = {
    {"standard", nullptr},  {"scientific", nullptr}, {"programmer", MakeProgrammerReplay},
    {"converter", nullptr}, {"precise", nullptr},
};
