#pragma once

#include "game/jielong/CrosswordPuzzle.h"
#include "game/ui/JieLongWordBoxPos.h"

namespace cizora {

/// Where the boxes of a level go on the screen.
struct CrosswordLayout {
    engine::Size screen;
    engine::Size box;
    BoardBounds bounds;

    /// The board is centred across the screen, and within the band that nine rows would fill.
    JieLongWordBoxPos cell(const JieLongWordBoxInfo& info) const;
    /// Eight to a row, below the board.
    JieLongWordBoxPos candidate(std::size_t index) const;
};

}  // namespace cizora
