/*
 * Keeps the state of an idiom crossword filled from a pool of candidates, and judges the idioms
 * after each word. The cell, pool and solved lists run parallel to the puzzle's own lists and
 * share their indexes. Both ways of placing a word end in setGridBoxValueWithWordText, which
 * empties the cell, writes the word, checks the idioms and may move the cursor. Taking a candidate
 * clears its inPool_ flag, and emptying a cell through reductionSelectBox sets it again.
 */
#include "game/jielong/Crossword.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace cizora {

using Outcome = Placement::Outcome;

Crossword::Crossword(CrosswordPuzzle puzzle)
    : puzzle_(std::move(puzzle)),
      inPool_(puzzle_.candidates.size(), true),
      solvedIdioms_(puzzle_.idioms.size(), false) {
    for (const auto& cell : puzzle_.cells) {
        // Given cells start filled and locked. The others start empty, and their answers stay in
        // puzzle_.
        const bool isGiven = cell.status == JieLongWordBoxInfo::Status::Given;
        cells_.push_back({isGiven ? cell.word : "", isGiven});
    }
    setCheckedBoxWithSys();
}

std::optional<std::size_t> Crossword::rightCandidate() const {
    return cursor_ ? findCandidate(puzzle_.cells[*cursor_].word, true) : std::nullopt;
}

bool Crossword::isSolved() const {
    return std::ranges::all_of(solvedIdioms_, std::identity());
}

void Crossword::pickCell(std::size_t cell) {
    // Picking a filled cell empties it and gives its word back to the pool.
    reductionSelectBox(cell);
    cursor_ = cell;
}

std::optional<Placement> Crossword::placeCandidate(std::size_t candidate) {
    if (!cursor_) return std::nullopt;
    inPool_[candidate] = false;
    const std::string& word = puzzle_.candidates[candidate].word;
    return setGridBoxValueWithWordText(word, {.cell = *cursor_, .fromCandidate = candidate});
}

std::optional<Placement> Crossword::placeAnswer() {
    if (!cursor_) return std::nullopt;
    if (const auto candidate = rightCandidate()) return placeCandidate(*candidate);
    const std::string& answer = puzzle_.cells[*cursor_].word;
    // With the answer gone from the pool, it is taken from a cell where it is wrong. That is never
    // the cursor's own cell, where the same word would be right.
    const auto misplaced = findMisplaced(answer);
    if (!misplaced) return std::nullopt;
    // The word moves to another cell, so it is cleared directly; reductionSelectBox would put it
    // back in the pool as well.
    cells_[*misplaced].word.clear();
    return setGridBoxValueWithWordText(answer, {.cell = *cursor_, .fromCell = misplaced});
}

Placement Crossword::setGridBoxValueWithWordText(const std::string& word, Placement placement) {
    reductionSelectBox(placement.cell);
    cells_[placement.cell].word = word;
    checkBoxStatus(placement);
    // This relies on the order of the Outcome values: from IdiomWrong up, the cursor stays where
    // checkBoxStatus left it.
    if (placement.outcome < Outcome::IdiomWrong) setCheckedBoxWithSys();
    return placement;
}

void Crossword::reductionSelectBox(std::size_t cell) {
    const std::string word = std::exchange(cells_[cell].word, {});
    // Candidates with equal words are interchangeable, so the first used one goes back.
    if (const auto candidate = findCandidate(word, false)) inPool_[*candidate] = true;
}

void Crossword::checkBoxStatus(Placement& placement) {
    for (std::size_t i = 0; i < puzzle_.idioms.size(); ++i) {
        const auto& idiom = puzzle_.idioms[i];
        // Solved idioms are skipped so that each is reported once, and idioms with gaps are not
        // judged yet. The loop covers the whole grid, so an idiom left wrong earlier is marked
        // again.
        if (solvedIdioms_[i] || !idiom || !isFull(*idiom)) continue;
        std::vector<std::size_t> wrong;
        std::ranges::remove_copy_if(*idiom, std::back_inserter(wrong), [this](auto cell) { return isRight(cell); });
        if (wrong.empty()) {
            lockSolved(i, placement);
        } else {
            markWrong(wrong.front(), wrong.back(), placement);
        }
    }
    if (isSolved()) placement.outcome = Outcome::AllSolved;
}

void Crossword::lockSolved(std::size_t idiom, Placement& placement) {
    const auto& cells = *puzzle_.idioms[idiom];
    solvedIdioms_[idiom] = true;
    for (const std::size_t cell : cells) cells_[cell].isLocked = true;
    placement.solvedIdioms.push_back(cells);
    // One word can complete two crossing idioms, and max keeps a higher outcome from the other
    // one.
    placement.outcome = std::max(placement.outcome, Outcome::IdiomSolved);
}

void Crossword::markWrong(std::size_t first, std::size_t last, Placement& placement) {
    placement.wrongCells.push_back(first);
    if (last != first) placement.wrongCells.push_back(last);
    placement.outcome = Outcome::IdiomWrong;
    // With cells 4, 5 and 7 wrong, 4 and 7 are reported. A cursor on 7 stays there, and from
    // anywhere else it goes to 4.
    if (cursor_ != last) cursor_ = first;
}

/// To the nearest empty cell ahead, or failing that the nearest behind.
void Crossword::setCheckedBoxWithSys() {
    const auto settlesOn = [this](std::size_t cell) {
        if (cells_[cell].isLocked || !wordIn(cell).empty()) return false;
        cursor_ = cell;
        return true;
    };
    const std::size_t start = cursor_.value_or(0);
    for (std::size_t cell = start; cell < cells_.size(); ++cell) {
        if (settlesOn(cell)) return;
    }
    // Counting one above the cell tested keeps the unsigned index from wrapping below 0: from 2 it
    // tries 1, then 0. If no cell is empty, the cursor stays as it was.
    for (std::size_t cell = start; cell > 0; --cell) {
        if (settlesOn(cell - 1)) return;
    }
}

bool Crossword::isFull(const CrosswordPuzzle::Idiom& idiom) const {
    return std::ranges::none_of(idiom, [this](auto cell) { return wordIn(cell).empty(); });
}

std::optional<std::size_t> Crossword::findCandidate(const std::string& word, bool inPool) const {
    for (std::size_t i = 0; i < inPool_.size(); ++i) {
        if (inPool_[i] == inPool && puzzle_.candidates[i].word == word) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> Crossword::findMisplaced(const std::string& word) const {
    for (std::size_t cell = 0; cell < cells_.size(); ++cell) {
        // A word that already stands in its right cell is not taken away.
        if (wordIn(cell) == word && !isRight(cell)) return cell;
    }
    return std::nullopt;
}

}  // namespace cizora
