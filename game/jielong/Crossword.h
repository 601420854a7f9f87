#pragma once

#include "game/jielong/CrosswordPuzzle.h"

namespace cizora {

/// What came of putting a character into a cell. Cells and candidates are indices into the puzzle's lists.
struct Placement {
    /// Each one prevails over those before it.
    enum class Outcome { NothingNew, IdiomSolved, IdiomWrong, AllSolved };

    std::size_t cell = 0;
    /// Where the character came from: the pool, or else a cell in which it was misplaced.
    std::optional<std::size_t> fromCandidate;
    std::optional<std::size_t> fromCell;

    Outcome outcome = Outcome::NothingNew;
    std::vector<CrosswordPuzzle::Idiom> solvedIdioms;
    /// The first and the last wrong character of every idiom that is full.
    std::vector<std::size_t> wrongCells;
};

/// A crossword being played: what each cell holds, which candidates are left, and where the next one goes.
class Crossword {
public:
    explicit Crossword(CrosswordPuzzle puzzle);

    const CrosswordPuzzle& puzzle() const { return puzzle_; }
    /// "" while the cell is empty.
    const std::string& wordIn(std::size_t cell) const { return cells_[cell].word; }
    bool isInPool(std::size_t candidate) const { return inPool_[candidate]; }
    /// Nothing on a board that has no blank.
    std::optional<std::size_t> cursor() const { return cursor_; }
    /// The first candidate in the pool that is right for the cell under the cursor.
    std::optional<std::size_t> rightCandidate() const;
    bool isSolved() const;

    /// Gives the cell's character back to the pool, and puts the cursor there.
    void pickCell(std::size_t cell);
    /// Puts the candidate under the cursor, in place of whatever was there.
    std::optional<Placement> placeCandidate(std::size_t candidate);
    /// Puts the right character under the cursor, if it can be had.
    std::optional<Placement> placeAnswer();

private:
    struct Cell {
        std::string word;
        bool isLocked = false;  ///< Given, or part of a solved idiom.
    };

    Placement setGridBoxValueWithWordText(const std::string& word, Placement placement);
    void reductionSelectBox(std::size_t cell);
    void checkBoxStatus(Placement& placement);
    void lockSolved(std::size_t idiom, Placement& placement);
    void markWrong(std::size_t first, std::size_t last, Placement& placement);
    void setCheckedBoxWithSys();

    bool isFull(const CrosswordPuzzle::Idiom& idiom) const;
    bool isRight(std::size_t cell) const { return wordIn(cell) == puzzle_.cells[cell].word; }
    std::optional<std::size_t> findCandidate(const std::string& word, bool inPool) const;
    std::optional<std::size_t> findMisplaced(const std::string& word) const;

    CrosswordPuzzle puzzle_;
    std::vector<Cell> cells_;
    std::vector<bool> inPool_;
    std::vector<bool> solvedIdioms_;
    std::optional<std::size_t> cursor_;
};

}  // namespace cizora
