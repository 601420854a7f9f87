#pragma once

#include <string>

#include "bench/Measure.h"
#include "engine/graphics/Pixels.h"

namespace bench {

/// How long a screen takes from being asked for to being painted, in milliseconds.
struct BuildingTime {
    std::string screen;
    double first = 0;   ///< In a game just started, which has drawn only what the screen opens over.
    double cached = 0;  ///< When it is opened again.
};

std::vector<BuildingTime> measureBuilding(engine::PixelSize frame, const Effort& effort);

}  // namespace bench
