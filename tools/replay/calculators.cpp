#include "calculators.h"

#include "standard_replay.h"

const ReplayCalculator REPLAY_CALCULATORS[5] = {
    {"standard", MakeStandardReplay}, {"scientific", nullptr}, {"programmer", nullptr},
    {"converter", nullptr},           {"precise", nullptr},
};
