#pragma once

#include "game/jielong/Crossword.h"
#include "game/jielong/WordBoxButton.h"
#include "game/ui/BoxCursor.h"

namespace cizora {

struct CrosswordLayout;

class CrosswordBoardDelegate {
public:
    virtual ~CrosswordBoardDelegate() = default;
    /// The board already shows what came of it.
    virtual void crosswordBoardPlaced(const Placement& placement) = 0;
    /// Follows the placement, when the player chose the character.
    virtual void crosswordBoardCandidateTouched() = 0;
};

/// One attempt at a level: the cells, the candidates and the cursor. Add it at the origin of its screen.
class CrosswordBoard final : public Node {
public:
    CrosswordBoard(const CrosswordPuzzle& puzzle, CrosswordBoardDelegate& delegate);

    const Crossword& crossword() const { return crossword_; }
    const WordBoxButton& cell(std::size_t index) const { return *cells_.at(index); }
    const WordBoxButton& candidate(std::size_t index) const { return *candidates_.at(index); }

    /// Fills the cell under the cursor rightly. False when there was nothing to do.
    bool placeAnswer();

private:
    void createBoxGridUI(const CrosswordLayout& layout);
    void createBoxSelectUI(const CrosswordLayout& layout);
    void boxTouchDown(std::size_t cell);
    void selectBoxTouchDown(std::size_t candidate);

    void show(const Placement& placement);
    void setWordBoxButtonSucess(const CrosswordPuzzle::Idiom& idiom);
    void setWordBoxButtonError(const std::vector<std::size_t>& cells);
    void showPool();
    void showCursor();

    Crossword crossword_;
    CrosswordBoardDelegate& delegate_;
    std::vector<std::shared_ptr<WordBoxButton>> cells_;
    std::vector<std::shared_ptr<WordBoxButton>> candidates_;
    std::shared_ptr<BoxCursor> cursor_;
};

}  // namespace cizora
