#pragma once

#include <array>
#include <optional>

#include "game/data/ContentRecords.h"

namespace cizora {

/// A cell of the board, or a candidate for one.
struct JieLongWordBoxInfo {
    enum class Status { Blank, Given, Candidate };

    std::string word;  ///< The right character.
    int row = 0;       ///< From 1, downwards.
    int col = 0;       ///< From 1.
    Status status = Status::Blank;
};
using JieLongWordBoxList = std::vector<JieLongWordBoxInfo>;

/// The rows and columns that a board uses.
struct BoardBounds {
    int minRow = 0;
    int maxRow = 0;
    int minCol = 0;
    int maxCol = 0;
};

/// A level as it is set. `Crossword` is the game that is played on it.
struct CrosswordPuzzle {
    static constexpr std::size_t kIdiomLength = 4;
    /// Where an idiom's characters stand in `cells`.
    using Idiom = std::array<std::size_t, kIdiomLength>;

    /// Lays the idioms out. Where two cross, the earlier one decides whether the cell is blank.
    static CrosswordPuzzle from(const ChengyuLevelItemList& items);

    BoardBounds bounds() const;

    JieLongWordBoxList cells;
    /// One for each blank cell, in the order of the cells until it is shuffled.
    JieLongWordBoxList candidates;
    /// An idiom that has not four characters has no cells, and cannot be solved.
    std::vector<std::optional<Idiom>> idioms;
};

}  // namespace cizora
