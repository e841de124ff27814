// The converter model as numarix-replay drives it.
#pragma once

#include <memory>

#include "replay.h"

std::unique_ptr<ReplayModel> MakeConverterReplay();
