/*
 * Shows a PictureQuiz as rows of buttons and turns taps into calls on it. The quiz owns the state;
 * after a change showQuiz copies it to the buttons, and the delegate is told after that, so it
 * finds the screen up to date. Buttons and quiz entries are matched by index, so both sides must
 * keep their order and length once the board is built.
 */
#include "game/cai/PictureBoard.h"

#include "game/app/GameCommentUtil.h"
#include "game/app/GameSoundUtil.h"
#include "game/ui/BoxCursor.h"

namespace cizora {
namespace {

enum Tag { kCursorTag = 15, kFirstBoxTag = 50, kFirstCandidateTag = 100 };

constexpr int kBoxesInARow = 4;
constexpr int kCandidatesInARow = 7;

// In sizes of a box.
constexpr double kBoxPitch = 1.5;
constexpr double kCandidatePitch = 1.15;
constexpr double kCandidatesBelowAnswer = 3.3;

/// The x of a column, in a row of `columns` that is centred on the screen.
double columnX(int column, int columns, double pitch) {
    // The half pitch leads to the middle of the column. Four columns with a pitch of 150 on a
    // screen 640 wide start at 20, and so stand at 95, 245, 395 and 545.
    return (screen().width - columns * pitch) / 2 + (column + 0.5) * pitch;
}

}  // namespace

PictureBoard::PictureBoard(PictureQuiz quiz, PictureBoardDelegate& delegate)
    : quiz_(std::move(quiz)), delegate_(delegate) {
    const Size size = pictureSize(CaiWordBoxButton::kBlankPicture);
    createResultBox(size);
    createSelectBox(size);
    cursor_ = add(tagged(kCursorTag, std::make_shared<BoxCursor>("caiplay_box_anim_")), BoxCursor::kZ);
    // Needs the boxes as well as the cursor node, so it comes last.
    showCursor();
}

double PictureBoard::answerRow() {
    return std::trunc(screen().height / 2);
}

void PictureBoard::createResultBox(Size size) {
    for (std::size_t index = 0; index < quiz_.boxes().size(); ++index) {
        const int column = static_cast<int>(index);
        const Vec2 centre{columnX(column, kBoxesInARow, kBoxPitch * size.width), answerRow()};
        const auto box = std::make_shared<CaiWordBoxButton>(JieLongWordBoxPos::at(centre, size));
        box->setHandler([this, index] { boxTouchDown(index); });
        boxes_.push_back(add(tagged(kFirstBoxTag + column, box)));
    }
}

void PictureBoard::createSelectBox(Size size) {
    const Size pitch = size.part(kCandidatePitch, kCandidatePitch);
    const double top = answerRow() - kCandidatesBelowAnswer * size.height;
    for (const PictureQuiz::Candidate& candidate : quiz_.candidates()) {
        const std::size_t index = candidates_.size();
        // Fills the rows from left to right: candidate 9 gets row 1 and column 2, one pitch below
        // candidate 2.
        const auto [row, column] = std::div(static_cast<int>(index), kCandidatesInARow);
        const Vec2 centre{columnX(column, kCandidatesInARow, pitch.width), top - row * pitch.height};
        const auto box = std::make_shared<CaiWordBoxButton>(JieLongWordBoxPos::at(centre, size), candidate.word);
        box->setHandler([this, index] { selectBoxTouchDown(index); });
        candidates_.push_back(add(tagged(kFirstCandidateTag + static_cast<int>(index), box)));
    }
}

void PictureBoard::boxTouchDown(std::size_t index) {
    GameSoundUtil::playSound(Sound::Click);
    quiz_.pickBox(index);
    // The quiz may refuse the pick, for a locked box or a solved level. The marks are cleared in
    // either case, and showQuiz marks the box where the cursor really is.
    for (const auto& box : boxes_) box->setCheckedBox(false);
    showQuiz();
}

void PictureBoard::selectBoxTouchDown(std::size_t index) {
    GameSoundUtil::playSound(Sound::Click);
    const bool isPlaced = quiz_.placeCandidate(index);
    // Needed even when nothing was placed, because the quiz may have cleared a wrong answer before
    // it refused.
    showQuiz();
    if (isPlaced) delegate_.pictureBoardPlaced();
    delegate_.pictureBoardCandidateTouched();
}

void PictureBoard::reset() {
    quiz_.reset();
    showQuiz();
}

bool PictureBoard::doAnswerTip() {
    const bool isPlaced = quiz_.doAnswerTip();
    showQuiz();
    if (isPlaced) delegate_.pictureBoardPlaced();
    return isPlaced;
}

bool PictureBoard::dofilterSelectBox() {
    const bool hasRemoved =
        quiz_.dofilterSelectBox([](std::size_t count) { return GameCommentUtil::getRandNum(0, count); });
    showQuiz();
    return hasRemoved;
}

void PictureBoard::showQuiz() {
    // checked_ is still the box marked last time. It must lose its mark before showCursor
    // overwrites the pointer.
    if (checked_) checked_->setCheckedBox(false);
    showBoxes();
    showCursor();
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        // Used and filtered candidates are hidden, not removed: the indices stay valid, and a used
        // one can come back.
        candidates_[i]->setVisible(quiz_.candidates()[i].state == PictureQuiz::Candidate::State::Offered);
    }
}

void PictureBoard::showBoxes() {
    const bool isWrong = quiz_.checkBoxStatus() == PictureQuiz::Status::Wrong;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const PictureQuiz::Box& box = quiz_.boxes()[i];
        boxes_[i]->setWordText(box.word);
        // A locked box is marked as right at any time, the others as wrong once the full row is
        // wrong. In an open or solved level an unlocked box gets no mark here.
        if (box.isLocked || isWrong) boxes_[i]->setIsSucess(box.isLocked);
    }
}

void PictureBoard::showCursor() {
    const auto index = quiz_.cursor();
    // Without a cursor all boxes are filled, so no box is checked and the cursor is hidden.
    checked_ = index ? boxes_[*index] : nullptr;
    if (!checked_) return cursor_->setVisible(false);
    checked_->setCheckedBox(true);
    cursor_->moveTo(*checked_);
}

}  // namespace cizora
