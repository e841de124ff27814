// The scientific calculator model driven by numarix-replay.
#pragma once

#include <memory>

#include "replay.h"

std::unique_ptr<ReplayModel> MakeScientificReplay();
