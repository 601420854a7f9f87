#pragma once

#include "bench/Measure.h"
#include "engine/graphics/Pixels.h"

// The figures that only a real program in a real window can give.
namespace bench {

struct WindowFigures {
    double launchMilliseconds = 0;
    double cores = 0;  ///< For the game, at a crossword.
    double peakMegabytes = 0;
};

struct GameFigures : WindowFigures {
    double homeCores = 0;
    double minimisedCores = 0;
};

WindowFigures measureBareWindow(const Effort& effort);
/// Of a player who has been here before, and goes from the welcome scene through home to a crossword.
GameFigures measureGame(engine::PixelSize window, const Effort& effort);

}  // namespace bench
