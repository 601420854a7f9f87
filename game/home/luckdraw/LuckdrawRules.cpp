/*
 * Decides where a draw stops, how much it wins and how the day's free draws are counted. The
 * callers of getRandNum() here pass one more than the highest number they want.
 */
#include "game/home/luckdraw/LuckdrawRules.h"

#include <algorithm>

#include "game/app/GameCommentUtil.h"
#include "game/app/Saturating.h"
#include "game/app/UserDefaultUtil.h"

namespace cizora {
namespace {

/// A cell takes the rolls above those of the line before it, up to its own.
struct Odds {
    std::uint64_t highestRoll;
    std::size_t cell;
};

// Must stay in ascending order for the binary search. Rolls 51 to 60 stop on cell 3, roll 81 alone
// on cell 1, and 82 to 99 on the blank cell 4.
constexpr std::array<Odds, kPrizeCells.size()> kOdds{
    {{25, 0}, {50, 2}, {60, 3}, {70, 7}, {75, 5}, {80, 6}, {81, 1}, {99, 4}}};

}  // namespace

int PrizeCell::drawAmount() const {
    // For 28 to 58 the offset runs from 0 to 30; a blank cell yields 0.
    return least + static_cast<int>(GameCommentUtil::getRandNum(0, static_cast<std::uint64_t>(most - least) + 1));
}

std::size_t drawCell() {
    const auto roll = GameCommentUtil::getRandNum(1, kOdds.back().highestRoll + 1);
    return std::ranges::lower_bound(kOdds, roll, {}, &Odds::highestRoll)->cell;
}

int freeDrawsLeft() {
    return UserDefaultUtil::getFreeLuckDrawCount(GameCommentUtil::getCurrentDate());
}

void useFreeDraw() {
    UserDefaultUtil::setFreeLuckDrawCount(GameCommentUtil::getCurrentDate(), saturatingSubtract(freeDrawsLeft(), 1));
}

bool nextFreeDrawNeedsVideo() {
    const int left = freeDrawsLeft();
    return left == 8 || left == 5 || left == 2;
}

}  // namespace cizora
