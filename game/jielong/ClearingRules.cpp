/*
 * Decides what a cleared level brings: the milestones ahead, the popup that follows and the coins
 * paid.
 */
#include "game/jielong/ClearingRules.h"

#include "game/app/GameConstants.h"
#include "game/app/Saturating.h"
#include "game/jielong/LevelManager.h"

namespace cizora {
namespace {

constexpr int kDefaultStep = 5;

constexpr int kFirstLevelCoins = 90;
constexpr int kSecondLevelCoins = 60;
constexpr int kLaterLevelCoins = 18;

}  // namespace

Milestones Milestones::after(int level, int step, int maxLevel) {
    if (step < 1) step = kDefaultStep;
    Milestones marks;
    // The division rounds down, so level 7 with step 5 gives 5 + 5 = 10, and level 10 already
    // gives 15.
    marks.next = saturatingAdd(level / step * step, step);
    marks.second = saturatingAdd(marks.next, step);
    marks.nextIsLast = marks.next >= maxLevel;
    marks.nextExists = marks.next <= maxLevel;
    marks.hasSecond = marks.second <= maxLevel;
    // Level 7 on the way to 10 gives 0.7 of the first half, or 1.4 halves if 10 ends the bar. A
    // level above 0 also makes marks.next positive, so the division is defined.
    if (level > 0) marks.progress = (marks.nextIsLast ? 2.0 : 1.0) * level / marks.next;
    if (level >= maxLevel) marks.progress = 2;
    return marks;
}

FollowUp followUpOf(const LevelManager& levels, bool canWatchVideo) {
    const int level = levels.getCurrLevelNum();
    const auto selects = [&](const char* rule) { return levels.isShowWithConfig(rule, level); };
    if (level == 1 || level == 2) return FollowUp::Coins;
    // The first matching rule wins. Without a video left, a red paper level falls through to the
    // rules below.
    if (selects(GameConstants::CONFIG_RED_PAPER) && canWatchVideo) return FollowUp::RedPaper;
    if (selects(GameConstants::CONFIG_SUCCESS_COIN)) return FollowUp::Coins;
    if (selects(GameConstants::CONFIG_COMMENT)) return FollowUp::Comment;
    if (selects(GameConstants::CONFIG_ENJOY)) return FollowUp::Enjoy;
    return FollowUp::Nothing;
}

int clearingCoins(int level) {
    if (level == 1) return kFirstLevelCoins;
    return level == 2 ? kSecondLevelCoins : kLaterLevelCoins;
}

}  // namespace cizora
