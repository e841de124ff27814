#include "calculators.h"

#include "converter_replay.h"

const ReplayCalculator REPLAY_CALCULATORS[5] = {
    {"standard", nullptr},   {"scientific", nullptr},
    {"programmer", nullptr}, {"converter", MakeConverterReplay},
    {"precise", nullptr},
};
