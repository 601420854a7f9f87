/*
 * Draws the prize board and animates a draw whose result the caller has already decided. The
 * constructor must place the board first, because the fu bar and the cells take their positions
 * from it. showFu() sets the bar, the figure and the face of the middle button from one number of
 * points. spinTo() queues the whole run of the highlight as one sequence of actions, and spinning_
 * stays true until the last of them.
 */
#include "game/home/luckdraw/LuckdrawGrid.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/home/luckdraw/LuckdrawRules.h"

namespace cizora {

namespace act = engine::act;

namespace {

enum Tag { kBoardTag = 43, kHighlightTag, kFuTrackTag, kFuBarTag, kFuPointsTag, kFuLackingTag, kFuReadyTag };

// One past the ring, so 8 with the present cells: a valid index for getGridCellPos() but not for
// kPrizeCells.
constexpr std::size_t kMiddleCell = kPrizeCells.size();

/// The column and the row of each cell. The middle one sits a little low.
constexpr std::array<Vec2, kMiddleCell + 1> kPlaces{
    {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {1, 1.1}}};

constexpr std::size_t kLaps = 3;
constexpr Seconds kStepTime = 0.1s;
constexpr Seconds kBlinkTime = 3s;
constexpr int kBlinks = 6;

}  // namespace

LuckdrawGrid::LuckdrawGrid(const Node& title, const Button::Handler& fuTouched) {
    board_ = tagged(kBoardTag, picture("luckdraw/luckdraw_grid.png"));
    add(board_, title.position() - board_->size().at(0, 0.6));
    createFuBar();
    createCells(fuTouched);

    highlight_ = add(tagged(kHighlightTag, picture("luckdraw/luckdraw_active.png")));
    highlight_->setVisible(false);
}

void LuckdrawGrid::createFuBar() {
    const auto caption = add(text("抽奖积累福气", 24, kBrown), board_->at(-0.25, 0.36));
    fuTrack_ = tagged(kFuTrackTag, picture("luckdraw/luckdraw_good_pbar_bg.png"));
    add(fuTrack_, caption->at(0.6, 0) + fuTrack_->size().at(0.5, 0));

    fuBar_ = add(tagged(kFuBarTag, picture("luckdraw/luckdraw_good_pbar.png")), fuTrack_->at(-0.5, 0));
    // Anchored at its left edge, so that scaling it fills the track from left to right.
    fuBar_->setAnchor({0, 0.5});
    fuPoints_ = add(tagged(kFuPointsTag, boldText("", 24, kBrown)));
}

void LuckdrawGrid::createCells(const Button::Handler& fuTouched) {
    const Vec2 cellHeight{0, std::trunc(board_->height() * 0.19)};
    const Vec2 pictureLift = cellHeight * 0.1;
    for (std::size_t cell = 0; cell < kPrizeCells.size(); ++cell) {
        add(picture(kPrizeCells[cell].picture), getGridCellPos(cell) + pictureLift, 1);
        add(boldText(kPrizeCells[cell].words, 24, kBrown), getGridCellPos(cell) - cellHeight * 0.25, 1);
    }

    const Vec2 middle = getGridCellPos(kMiddleCell) + pictureLift;
    const Pair lacking{"luckdraw/luckdraw_good_award_disable.png", "luckdraw/luckdraw_good_award_disable_on.png"};
    const Pair ready{"luckdraw/luckdraw_good_award_enable.png", "luckdraw/luckdraw_good_award_enable_on.png"};
    // Both faces lie on the same spot, and showFu() leaves just one of them visible.
    fuLacking_ = add(tagged(kFuLackingTag, button(lacking, fuTouched)), middle);
    fuReady_ = add(tagged(kFuReadyTag, button(ready, fuTouched)), middle);
}

// Counts from the top-left cell, columns to the right and rows downwards. Cell 3 is {2, 1}: two
// steps right and one down.
Vec2 LuckdrawGrid::getGridCellPos(std::size_t cell) const {
    const Size step{std::trunc(board_->width() * 0.254), std::trunc(board_->height() * 0.184)};
    const auto [column, row] = kPlaces.at(cell);
    return board_->at(-0.254, 0.205) + step.at(column, -row);
}

void LuckdrawGrid::showFu(int points) {
    // The bar stops at full while the figure runs on: 20 points give a scale of 0.4 and "20/50",
    // 60 points give 1 and "60/50".
    fuBar_->setScale({std::clamp(static_cast<double>(points) / kFuForAward, 0.0, 1.0), 1});
    fuPoints_->setText(fmt::format("{}/{}", points, kFuForAward));
    // Placed after the text is set, since the offset depends on the label's new width.
    fuPoints_->setPosition(fuTrack_->at(0.5, 0) + fuPoints_->size().at(0.6, 0));
    fuLacking_->setVisible(points < kFuForAward);
    fuReady_->setVisible(points >= kFuForAward);
}

void LuckdrawGrid::spinTo(std::size_t cell, const std::function<void()>& finished) {
    std::vector<engine::Action> steps;
    // Both ends count, so the run begins with a step on cell 0 and ends on the target. For cell 4
    // the steps go from 0 to 28, and 28 % 8 is 4: 29 moves in 2.9 seconds.
    for (std::size_t step = 0; step <= kLaps * kPrizeCells.size() + cell; ++step) {
        steps.push_back(act::moveTo(kStepTime, getGridCellPos(step % kPrizeCells.size())));
    }
    steps.push_back(act::blink(kBlinkTime, kBlinks));
    steps.push_back(act::call([this, finished] {
        highlight_->setVisible(false);
        // Cleared before the callback, which therefore finds isSpinning() false.
        spinning_ = false;
        finished();
    }));

    spinning_ = true;
    highlight_->setPosition(getGridCellPos(0));
    highlight_->setVisible(true);
    highlight_->run(act::sequence(std::move(steps)));
}

}  // namespace cizora
