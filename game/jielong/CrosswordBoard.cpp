/*
 * Shows a crossword in play and turns touches into moves on it. The rules live in `crossword_`: a
 * touch handler changes that model first and then copies the outcome into the boxes. The two box
 * lists run parallel to the puzzle's cells and candidates, so one index serves both model and
 * view. A placement, whether touched or asked for through placeAnswer(), ends in show(), which
 * tells the delegate last.
 */
#include "game/jielong/CrosswordBoard.h"

#include "game/app/GameSoundUtil.h"
#include "game/jielong/CrosswordLayout.h"
#include "game/ui/Flights.h"

namespace cizora {
namespace {

// A box's tag is its base plus its index: candidate 5 is 205 and cell 5 is 305. Candidate 100
// would share tag 300 with the first cell.
enum Tag { kCursorTag = 14, kFirstCandidateTag = 200, kFirstCellTag = 300 };

constexpr Seconds kSolvedSwell = 0.2s;

}  // namespace

CrosswordBoard::CrosswordBoard(const CrosswordPuzzle& puzzle, CrosswordBoardDelegate& delegate)
    : crossword_(puzzle), delegate_(delegate) {
    const CrosswordLayout layout{screen(), pictureSize(WordBoxButton::kBlankPicture), puzzle.bounds()};
    createBoxGridUI(layout);
    createBoxSelectUI(layout);
    cursor_ = add(tagged(kCursorTag, std::make_shared<BoxCursor>("jlplay_box_anim_")), BoxCursor::kZ);
    // Must come after the boxes and the cursor node exist, since it looks up a cell and moves the
    // node to it.
    showCursor();
}

bool CrosswordBoard::placeAnswer() {
    const auto placement = crossword_.placeAnswer();
    if (placement) show(*placement);
    return placement.has_value();
}

void CrosswordBoard::createBoxGridUI(const CrosswordLayout& layout) {
    for (const auto& info : crossword_.puzzle().cells) {
        // The size before the push is the index that this box will get. The handler keeps its own
        // copy for later touches.
        const std::size_t index = cells_.size();
        const auto box = std::make_shared<WordBoxButton>(info, layout.cell(info));
        box->setHandler([this, index] { boxTouchDown(index); });
        cells_.push_back(add(tagged(kFirstCellTag + static_cast<int>(index), box)));
    }
}

void CrosswordBoard::createBoxSelectUI(const CrosswordLayout& layout) {
    for (const auto& info : crossword_.puzzle().candidates) {
        const std::size_t index = candidates_.size();
        const auto box = std::make_shared<WordBoxButton>(info, layout.candidate(index));
        box->setHandler([this, index] { selectBoxTouchDown(index); });
        candidates_.push_back(add(tagged(kFirstCandidateTag + static_cast<int>(index), box)));
    }
}

void CrosswordBoard::boxTouchDown(std::size_t cell) {
    GameSoundUtil::playSound(Sound::Click);
    // The old cell has to lose its mark before pickCell() moves the cursor, because afterwards its
    // index is no longer known here.
    if (const auto left = crossword_.cursor()) cells_[*left]->setCheckedBox(false);
    crossword_.pickCell(cell);
    cells_[cell]->setWordText("");
    showPool();
    showCursor();
}

void CrosswordBoard::selectBoxTouchDown(std::size_t candidate) {
    GameSoundUtil::playSound(Sound::Click);
    if (const auto placement = crossword_.placeCandidate(candidate)) show(*placement);
    // Reported for every touch on a candidate, even when the model placed nothing.
    delegate_.crosswordBoardCandidateTouched();
}

void CrosswordBoard::show(const Placement& placement) {
    if (placement.fromCell) cells_[*placement.fromCell]->setWordText("");
    cells_[placement.cell]->setWordText(crossword_.wordIn(placement.cell));
    for (const auto& idiom : placement.solvedIdioms) setWordBoxButtonSucess(idiom);
    setWordBoxButtonError(placement.wrongCells);
    showPool();
    showCursor();
    delegate_.crosswordBoardPlaced(placement);
}

void CrosswordBoard::setWordBoxButtonSucess(const CrosswordPuzzle::Idiom& idiom) {
    for (const std::size_t cell : idiom) {
        pulse(*cells_[cell], kSolvedSwell);
        cells_[cell]->setIsSucess(true);
    }
}

void CrosswordBoard::setWordBoxButtonError(const std::vector<std::size_t>& cells) {
    for (const std::size_t cell : cells) cells_[cell]->setIsSucess(false);
}

void CrosswordBoard::showPool() {
    // Only visibility changes. A used candidate leaves its place empty, so its box is still right
    // when the character comes back to the pool.
    for (std::size_t i = 0; i < candidates_.size(); ++i) candidates_[i]->setVisible(crossword_.isInPool(i));
}

void CrosswordBoard::showCursor() {
    const auto index = crossword_.cursor();
    if (!index) return;
    WordBoxButton& box = *cells_[*index];
    cursor_->moveTo(box);
    // A wrong or a solved cell keeps its look under the cursor.
    if (box.isEmpty()) box.setCheckedBox(true);
}

}  // namespace cizora
