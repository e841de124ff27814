// The arbitrary-precision calculator behind numarix-replay.
#pragma once

#include <memory>

#include "replay.h"

std::unique_ptr<ReplayModel> MakePreciseReplay();
