#include "calculators.h"

const ReplayCalculator REPLAY_CALCULATORS[5] = {
    {"standard", nullptr},  {"scientific", nullptr}, {"programmer", nullptr},
    {"converter", nullptr}, {"precise", nullptr},
};
