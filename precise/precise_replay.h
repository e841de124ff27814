// The arbitrary-precision calculator behind numarix-replay.
#pragma once

#include <memory>

#include "replay.h"

class ApModel;

std::unique_ptr<ReplayModel> MakePreciseReplay();

// What the window shows of `model`, as the replay tool reports it.
void ReportPrecise(JsonWriter& json, const ApModel& model);
