/*
 * Runs the crossword levels in a loop. `init` creates the parts that last for the layer's
 * lifetime, and `initParams` readies them and builds a board for the current level. The board
 * reports each placement to `crosswordBoardPlaced`, which pays out the small rewards and, once all
 * is solved, starts the timer that opens the level-cleared screen. That screen answers through
 * `jlsuccessLayerNextLevel`, which advances the level data and calls `initParams` again, or opens
 * a grade popup. The level itself lives in `GameManager`, so its data must be moved on before
 * `initParams` reads it.
 */
#include "game/jielong/JLPlayGridLayer.h"

#include "game/app/GameConstants.h"
#include "game/app/GameSoundUtil.h"
#include "game/app/MessageBoxUtil.h"
#include "game/app/Saturating.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/jielong/CrosswordTopBar.h"
#include "game/jielong/GameManager.h"
#include "game/jielong/GuideLayer.h"
#include "game/jielong/JLReceiveCoinLayer.h"
#include "game/jielong/LevelInterstitial.h"
#include "game/ui/CoinBubble.h"
#include "game/ui/Coins.h"
#include "game/ui/Report.h"

namespace cizora {
namespace {

enum Tag { kTopBarTag = 9, kBubbleTag = 16, kClearedTag };

// Time to read the finished board, and for the lucky coins to land.
constexpr Seconds kSuccessDelay = 2s;
// The most guides that `showFirstLevelGuide` opens between two calls of `initParams`.
constexpr int kGuidedPlacements = 2;
constexpr int kWrongIdiomGuide = 2;
constexpr int kBubbleEvent = 2;

}  // namespace

JLPlayGridLayer::JLPlayGridLayer() : levels_(*GameManager::getInstance()) {}

void JLPlayGridLayer::init() {
    topBar_ = std::make_shared<CrosswordTopBar>([this] { touchToTip(); }, [this] { touchToReset(); });
    add(tagged(kTopBarTag, topBar_));
    bubble_ = std::make_shared<CoinBubble>("jielong_coinClick", [this](int reward) { showReceiveCoin(reward); });
    add(tagged(kBubbleTag, bubble_), CoinBubble::kZ);
    interstitial_ = add(std::make_shared<LevelInterstitial>(levels_));
    initParams();
    showFirstLevelGuide();
}

void JLPlayGridLayer::initParams() {
    // Only a new level starts the count again. `touchToReset` rebuilds the board alone, so guides
    // already shown still count after a reset.
    guidesShown_ = 0;
    bubble_->startLevel(levels_.isShowWithConfig(GameConstants::CONFIG_COIN_CLICK, levels_.getCurrLevelNum()));
    interstitial_->prepare();
    createBoard();
    topBar_->updateValue();
}

void JLPlayGridLayer::createBoard() {
    // There is no board yet on the first call. Later the old one has to leave first, or two boards
    // would lie in the layer.
    if (board_) board_->removeFromParent();
    board_ = add(std::make_shared<CrosswordBoard>(levels_.getPuzzle(), *this));
}

/// The tools rest from the last placement on, so that nothing undoes it or slips under the level-cleared screen.
bool JLPlayGridLayer::isLevelOver() const {
    return board_->crossword().isSolved();
}

void JLPlayGridLayer::touchToReset() {
    GameSoundUtil::playSound(Sound::Click);
    if (isLevelOver()) return;
    // The bubble sits where a candidate of the present board is, so it goes before that board
    // does.
    bubble_->withdraw();
    createBoard();
}

void JLPlayGridLayer::touchToTip() {
    GameSoundUtil::playSound(Sound::Click);
    reportEvent("jielong_tip");
    if (isLevelOver()) return;
    // A stored answer is spent at once; the dialog opens only when none is left.
    if (UserDefaultUtil::getUserAnswerNum() >= 1) return doAnswerTip();
    add(AnswerTipLayer::create(*this, AnswerTipLayer::kTips), kPopupZ);
}

void JLPlayGridLayer::doAnswerTip() {
    // The answer is charged only after the board has placed it, so a refusal costs nothing.
    if (!board_->placeAnswer()) return;
    UserDefaultUtil::addUserAnswerNum(-1);
    topBar_->updateValue();
}

void JLPlayGridLayer::answerTipLayerGainTipSuccess(int /*type*/) {
    // The count is raised in the callback given to `flyRefill`, together with the bar's text, and
    // not when the dialog reports.
    topBar_->tipBadge().flyRefill(*this, [this] {
        UserDefaultUtil::addUserAnswerNum(CountBadge::kRefill);
        topBar_->updateValue();
    });
}

void JLPlayGridLayer::crosswordBoardPlaced(const Placement& placement) {
    using enum Placement::Outcome;
    // This runs before the outcome is looked at, so the placement that ends the level gets its
    // lucky coins too. A placement that solves two idioms at once starts two animations, each from
    // the last cell of its idiom.
    for (const auto& idiom : placement.solvedIdioms) {
        topBar_->doLuckyCoinAnimi(*this, board_->cell(idiom.back()).position());
    }
    if (placement.outcome == AllSolved) {
        timers().after("toSuccessTimer", kSuccessDelay, [this] { toSuccessTimer(); });
    } else if (placement.outcome == IdiomWrong) {
        GameSoundUtil::playSound(Sound::Error);
        // A bubble needs a candidate to appear at, so a placement that came from none brings no
        // bubble. Neither does the last placement of a level, which the first branch has taken.
        showWrongIdiomGuide();
    } else if (placement.outcome == IdiomSolved && placement.fromCandidate) {
        bubble_->createReceiveCoinUI(board_->candidate(*placement.fromCandidate).position());
    }
}

void JLPlayGridLayer::showReceiveCoin(int reward) {
    const int level = levels_.getCurrLevelNum();
    coins::grant({.goldcoin = reward,
                  .levelid = level,
                  .leveltype = coins::kJieLongLevel,
                  .event_id = kBubbleEvent,
                  .event_name = "成语接龙领取金币奖励"});
    add(JLReceiveCoinLayer::create(reward, JLReceiveCoinLayer::Mode::JieLong, level), kPopupZ);
}

void JLPlayGridLayer::showFirstLevelGuide() {
    // Guides belong to level 1. This is called from `init` and again after a candidate is touched,
    // which is how the second guide follows the first.
    if (levels_.getCurrLevelNum() != 1 || guidesShown_ >= kGuidedPlacements) return;
    const auto candidate = board_->crossword().rightCandidate();
    // A guide that lay over another would point at something that the other keeps from being touched.
    if (!candidate || child(GuideLayer::kTag)) return;
    // Counted only here, past all the early returns, so a call that shows nothing uses up no
    // guide.
    ++guidesShown_;
    showGameGuide(board_->candidate(*candidate));
}

void JLPlayGridLayer::showWrongIdiomGuide() {
    if (!GuideLayer::isFirstTime(kWrongIdiomGuide)) return;
    if (const auto cell = board_->crossword().cursor()) showGameGuide(board_->cell(*cell));
}

void JLPlayGridLayer::showGameGuide(const Node& target) {
    add(GuideLayer::create(target.bounds()), kPopupZ);
}

void JLPlayGridLayer::toSuccessTimer() {
    add(tagged(kClearedTag, JLSuccessLayer::create(*this)), kPopupZ);
}

bool JLPlayGridLayer::showsClearedScreen() const {
    return child(kClearedTag) != nullptr;
}

void JLPlayGridLayer::jlsuccessLayerNextLevel() {
    // Shown before the level moves on, because `initParams` prepares the interstitial anew for the
    // next level.
    interstitial_->show();
    // After the last level nothing is advanced: the solved board stays in place until
    // `jlgradeLayerPlayagain` starts over.
    if (levels_.isLastLevel()) return toGameAllPass();
    levels_.initNextLevelData();
    initParams();
    // The grade is still the one just played. If its `endnum` is 20, arriving at level 21 opens
    // the promotion, while level 20 does not. The saturating sum keeps a huge `endnum` from
    // overflowing.
    if (levels_.getCurrLevelNum() == saturatingAdd(levels_.getGradeInfo().endnum, 1)) toGameGrade();
}

void JLPlayGridLayer::toGameAllPass() {
    add(JLGradeLayer::create(*this), kPopupZ);
}

void JLPlayGridLayer::toGameGrade() {
    // The grade is updated before it is read, so that the popup gets the new one.
    levels_.setJLGradeInfo();
    add(JLGradeLayer::create(*this, levels_.getGradeInfo()), kPopupZ);
}

void JLPlayGridLayer::jlgradeLayerPlayagain() {
    // Level first, then grade, then board: `initParams` builds from whatever level is current when
    // it runs.
    levels_.startOver();
    levels_.setJLGradeInfo();
    initParams();
}

void JLPlayGridLayer::jlgradeLayerContine() {
    const GradeInfo& grade = levels_.getGradeInfo();
    // No award is offered once all levels have been passed before, nor for a grade whose coins are
    // zero or negative.
    if (UserDefaultUtil::getUserJLIsAllpass() != 0 || grade.gold_coin < 1) return;
    const RewardVideoUtil& switches = *RewardVideoUtil::getInstance();
    if (!switches.isOpenCash() || !switches.isShowRewardVideo()) return;
    add(GradeAwardLayer::create(*this, grade), kPopupZ);
}

void JLPlayGridLayer::gradeAwardLayerGainSuccess(int coins) {
    // This only tells the player; it adds nothing to the balance.
    showMessage(*this, "您已获得" + std::to_string(coins) + "金币奖励");
}

}  // namespace cizora
