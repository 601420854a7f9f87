/*
 * Holds the boxes, the candidates and the cursor of one level, and moves characters between them.
 * A placed character goes through fillCheckedBox, which then sends the cursor to the first gap.
 * With no gap left there is no cursor, and checkBoxStatus decides between solved and wrong. A
 * wrong answer stays until the next placement, tip or filter clears it, while a solved one refuses
 * further changes.
 */
#include "game/cai/PictureQuiz.h"

#include <algorithm>

namespace cizora {
namespace {

using enum PictureQuiz::Candidate::State;

constexpr std::size_t kFilteredAtOnce = 7;

bool isEmpty(const PictureQuiz::Box& box) {
    return box.word.empty();
}

}  // namespace

PictureQuiz::PictureQuiz(const std::vector<std::string>& answer, const std::vector<std::string>& candidates) {
    for (const std::string& character : answer) boxes_.push_back({.right = character});
    for (const std::string& character : candidates) candidates_.push_back({.word = character});
    // An empty answer has no gap, so it leaves no cursor and counts as solved at once.
    setCheckedBoxWithSys();
}

std::optional<std::size_t> PictureQuiz::rightCandidate() const {
    return cursor_ ? findCandidate(boxes_[*cursor_].right, Offered) : std::nullopt;
}

PictureQuiz::Status PictureQuiz::checkBoxStatus() const {
    // A cursor exists exactly while some box is empty, so this stands in for a search for gaps.
    if (cursor_) return Status::Open;
    return countRight() == boxes_.size() ? Status::Solved : Status::Wrong;
}

bool PictureQuiz::isTwoShort() const {
    // Adding on the left avoids an unsigned subtraction, which would wrap round for fewer than two
    // boxes.
    return countRight() + 2 == boxes_.size();
}

void PictureQuiz::pickBox(std::size_t box) {
    if (checkBoxStatus() == Status::Solved || boxes_.at(box).isLocked) return;
    reductionSelectBox(boxes_[box]);
    // This may leave an earlier gap behind. Once the picked box is filled, the cursor goes back to
    // the first one.
    cursor_ = box;
}

void PictureQuiz::reset() {
    if (checkBoxStatus() == Status::Solved) return;
    for (Box& box : boxes_) {
        if (!box.isLocked) reductionSelectBox(box);
    }
    setCheckedBoxWithSys();
}

bool PictureQuiz::placeCandidate(std::size_t candidate) {
    // Has to come before the checks: clearing brings back a cursor, and may put the chosen
    // candidate on offer again.
    clearWrongAnswer();
    Candidate& chosen = candidates_.at(candidate);
    if (!cursor_ || chosen.state != Offered || chosen.word.empty()) return false;
    chosen.state = Used;
    fillCheckedBox(chosen.word);
    return true;
}

bool PictureQuiz::doAnswerTip() {
    clearWrongAnswer();
    if (!cursor_ || !takeRightWord()) return false;
    Box& box = boxes_[*cursor_];
    box.isLocked = true;
    fillCheckedBox(box.right);
    return true;
}

bool PictureQuiz::dofilterSelectBox(const Draw& draw) {
    if (checkBoxStatus() == Status::Solved) return false;
    // Wrongly used characters return to the offer first, so they can be drawn below.
    clearWrongAnswer();
    std::vector<std::size_t> left = decoys();
    const std::size_t count = std::min(left.size(), kFilteredAtOnce);
    for (std::size_t i = 0; i < count; ++i) {
        // The list shrinks with each draw, so no candidate is taken twice, and the draw must stay
        // below the current size or at() throws. Of ten decoys seven go and three stay.
        const std::size_t drawn = left.at(draw(left.size()));
        candidates_[drawn].state = Filtered;
        std::erase(left, drawn);
    }
    return count > 0;
}

void PictureQuiz::clearWrongAnswer() {
    if (checkBoxStatus() == Status::Wrong) reset();
}

/// Takes the character that belongs under the cursor from the candidates, or else from a box that holds it wrongly.
bool PictureQuiz::takeRightWord() {
    if (const auto candidate = rightCandidate()) {
        candidates_[*candidate].state = Used;
        return true;
    }
    const std::string& wanted = boxes_[*cursor_].right;
    // Reached when no copy is on offer. If the answer is A B C D, B stands in the first box and
    // the cursor is on the second, the first box is emptied, B goes to the second, and the cursor
    // returns to the first. A box that holds the character rightly is passed over.
    const auto holder =
        std::ranges::find_if(boxes_, [&](const Box& box) { return box.word == wanted && box.right != wanted; });
    if (wanted.empty() || holder == boxes_.end()) return false;
    holder->word.clear();
    return true;
}

void PictureQuiz::fillCheckedBox(const std::string& word) {
    boxes_[*cursor_].word = word;
    setCheckedBoxWithSys();
}

/// Empties the box, and offers its character again.
void PictureQuiz::reductionSelectBox(Box& box) {
    // Looks for used candidates only, so a filtered one does not come back. Of two used copies the
    // first is offered again, whichever was tapped.
    if (const auto candidate = findCandidate(box.word, Used)) candidates_[*candidate].state = Offered;
    box.word.clear();
}

void PictureQuiz::setCheckedBoxWithSys() {
    const auto gap = std::ranges::find_if(boxes_, isEmpty);
    cursor_.reset();
    if (gap != boxes_.end()) cursor_ = static_cast<std::size_t>(gap - boxes_.begin());
}

std::optional<std::size_t> PictureQuiz::findCandidate(const std::string& word, Candidate::State state) const {
    // A malformed idiom has blank candidates, and they fit nowhere.
    if (word.empty()) return std::nullopt;
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        if (candidates_[i].word == word && candidates_[i].state == state) return i;
    }
    return std::nullopt;
}

std::vector<std::size_t> PictureQuiz::decoys() const {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        const bool isInAnswer = std::ranges::find(boxes_, candidates_[i].word, &Box::right) != boxes_.end();
        if (candidates_[i].state == Offered && !isInAnswer) found.push_back(i);
    }
    return found;
}

std::size_t PictureQuiz::countRight() const {
    // Counting stops at the first gap: right, right, empty, right gives 2, not 3.
    const auto gap = std::ranges::find_if(boxes_, isEmpty);
    return static_cast<std::size_t>(
        std::count_if(boxes_.begin(), gap, [](const Box& box) { return box.word == box.right; }));
}

}  // namespace cizora
