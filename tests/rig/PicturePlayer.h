#pragma once

#include "tests/rig/GameRig.h"

namespace cizora {
class PictureBoard;
}

namespace rig {

/// Plays the picture level on screen by touches alone. Whatever it cannot do throws.
class PicturePlayer {
public:
    explicit PicturePlayer(GameRig& game) : game_(game) {}

    /// Shows the picture scene at that level, in a game that has been booted.
    void open(int level);

    const cizora::PictureBoard& board() const;
    /// What the answer boxes show, with "_" for an empty one.
    std::string answerShown() const;

    /// Taps the first candidate left that shows each of these characters in turn.
    void tapCandidates(std::string_view characters);
    /// Taps the candidate that is right for the box under the cursor.
    void placeRight();
    /// Fills every box that is left. The level-cleared screen is still to come.
    void solve();
    /// Solves the level, and waits until the level-cleared screen opens.
    void clearLevel();

private:
    void tapCandidate(const std::string& word);

    GameRig& game_;
};

}  // namespace rig
