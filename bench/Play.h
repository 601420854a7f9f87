#pragma once

#include "bench/Measure.h"

// The figures of playing the crossword, in the rig.
namespace bench {

struct TapFigures {
    double handling = 0;    ///< With the check of the board and the storing of values.
    double repainting = 0;  ///< Of the frame that follows.
};

/// The slowest among the taps that solve the fullest board, in milliseconds.
TapFigures measureTap(const Effort& effort);

struct MemoryFigures {
    int earlyLevel = 0;
    double earlyMegabytes = 0;
    int lastLevel = 0;
    double lastMegabytes = 0;
};

/// Plays level after level, and weighs this process after a tenth of them and after the last.
MemoryFigures measureLongPlay(const Effort& effort);

}  // namespace bench
