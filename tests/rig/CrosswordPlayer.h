#pragma once

#include "tests/rig/GameRig.h"

namespace cizora {
class CrosswordBoard;
}

namespace rig {

/// Plays the crossword on screen by touches alone. Whatever it cannot do throws.
class CrosswordPlayer {
public:
    explicit CrosswordPlayer(GameRig& game) : game_(game) {}

    /// The level with the most candidates among those that are nine cells each way.
    static int fullestLevel();

    /// Shows the crossword scene at that level, in a game that has been booted.
    void open(int level);
    const cizora::CrosswordBoard& board() const;

    /// Taps the first candidate left that shows each of these characters in turn.
    void tapCandidates(std::string_view characters);
    /// Taps the candidate that is right for the cell under the cursor.
    void placeRight();
    /// Fills every blank that is left. The level-cleared screen is still to come.
    void solve();
    /// Solves the board, and waits until the level-cleared screen opens.
    void clearLevel();
    /// Goes on from the level-cleared screen of a game without cash, past its guide and a video for rain if need be.
    void goOn();

private:
    void readFirstIdiom();
    void watchVideoForRain();

    GameRig& game_;
};

}  // namespace rig
