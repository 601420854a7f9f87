/*
 * Runs the picture mode's screen: init() builds the lasting parts once, and initParams() puts in a
 * new board for each level. A placement on the board comes back through pictureBoardPlaced, which
 * reads the quiz's status and either schedules the level-cleared screen or signals a wrong answer.
 * From that screen caiSuccessLayerNextLevel leads to the next level or, after the last one, to the
 * grade screen, which can start the mode over. The stored tip and filter counts are spent here and
 * topped up through AnswerTipLayer.
 */
#include "game/cai/GameCaiPlay.h"

#include "game/app/GameConstants.h"
#include "game/app/GameSoundUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/BannerSmallAdapter.h"
#include "game/cai/CaiGameManager.h"
#include "game/cai/PictureFrame.h"
#include "game/cai/PictureMenu.h"
#include "game/jielong/GuideLayer.h"
#include "game/jielong/JLReceiveCoinLayer.h"
#include "game/jielong/LevelInterstitial.h"
#include "game/ui/CoinBubble.h"
#include "game/ui/Coins.h"
#include "game/ui/Report.h"

namespace cizora {
namespace {

using Status = PictureQuiz::Status;

enum Tag { kMenuTag = 9, kBubbleTag = 18, kClearedTag };

// Time to read the finished idiom.
constexpr Seconds kSuccessDelay = 0.5s;
constexpr int kGuidedPlacements = 2;
constexpr int kWrongAnswerGuide = 4;
// Counted from 0, so this is the fourth box.
constexpr std::size_t kBoxToTakeBack = 3;
constexpr int kBubbleEvent = 2;

}  // namespace

GameCaiPlay::GameCaiPlay() : levels_(*CaiGameManager::getInstance()) {}

void GameCaiPlay::init() {
    levels_.initGameData();
    levels_.initCurrLevelData(UserDefaultUtil::getUserCaiLevelID());

    add(backdrop("caiplay_bg.png"));
    frame_ = add(std::make_shared<PictureFrame>());
    menu_ = std::make_shared<PictureMenu>(PictureMenu::Tools{
        .filter = [this] { touchTofilter(); }, .tip = [this] { touchToTip(); }, .reset = [this] { touchToReset(); }});
    add(tagged(kMenuTag, menu_));
    bubble_ = std::make_shared<CoinBubble>("cai_coinClick", [this](int reward) { showReceiveCoin(reward); });
    add(tagged(kBubbleTag, bubble_), CoinBubble::kZ);
    interstitial_ = add(std::make_shared<LevelInterstitial>(levels_));

    // Has to follow the lines above: it uses frame_, menu_, bubble_ and interstitial_ without
    // checking them.
    initParams();
    showFirstLevelGuide();
}

void GameCaiPlay::initParams() {
    guidesShown_ = 0;
    bubble_->startLevel(levels_.isShowWithConfig(GameConstants::CONFIG_COIN_CLICK, levels_.getCurrLevelNum()));
    interstitial_->prepare();
    frame_->createImageUI(levels_.getCurrLevelInfo().imagename);
    // Null on the first call; later the old board must go before the new one takes its place.
    if (board_) board_->removeFromParent();
    board_ = add(std::make_shared<PictureBoard>(PictureQuiz(levels_.getAnswer(), levels_.getSelectBoxList()), *this));
    menu_->updateValue();
}

/// No dialog opens from the last placement on, since it would slip under the level-cleared screen.
bool GameCaiPlay::isLevelOver() const {
    // Solved already holds during the 0.5 s before the level-cleared screen, so taps on the tip
    // and the filter in that gap spend nothing.
    return board_->quiz().checkBoxStatus() == Status::Solved;
}

void GameCaiPlay::touchToReset() {
    GameSoundUtil::playSound(Sound::Click);
    board_->reset();
}

void GameCaiPlay::touchToTip() {
    GameSoundUtil::playSound(Sound::Click);
    reportEvent("cai_tip");
    if (isLevelOver()) return;
    if (UserDefaultUtil::getUserCaiAnswerNum() < 1) {
        add(AnswerTipLayer::create(*this, AnswerTipLayer::kTips), kPopupZ);
    } else if (board_->doAnswerTip()) {
        // Spent only when the board reports that it gave a tip, so a tap without effect costs
        // nothing.
        UserDefaultUtil::addUserCaiAnswerNum(-1);
        menu_->updateValue();
    }
}

void GameCaiPlay::touchTofilter() {
    GameSoundUtil::playSound(Sound::Click);
    reportEvent("cai_word_filter");
    if (isLevelOver()) return;
    if (UserDefaultUtil::getUserCaiFilterNum() < 1) {
        add(AnswerTipLayer::create(*this, AnswerTipLayer::kFilters), kPopupZ);
    } else if (board_->dofilterSelectBox()) {
        UserDefaultUtil::addUserCaiFilterNum(-1);
        menu_->updateValue();
    }
}

void GameCaiPlay::answerTipLayerGainTipSuccess(int type) {
    const bool isFilters = type == AnswerTipLayer::kFilters;
    CountBadge& badge = isFilters ? menu_->filterBadge() : menu_->tipBadge();
    // Picked now and captured by value, as the count rises only when flyRefill runs the callback.
    const auto addToCount = isFilters ? UserDefaultUtil::addUserCaiFilterNum : UserDefaultUtil::addUserCaiAnswerNum;
    badge.flyRefill(*this, [this, addToCount] {
        addToCount(CountBadge::kRefill);
        menu_->updateValue();
    });
}

void GameCaiPlay::pictureBoardPlaced() {
    const PictureQuiz& quiz = board_->quiz();
    if (quiz.isTwoShort()) bubble_->createReceiveCoinUI(board_->box(0).at(-1.5, 0));
    // Only Solved and Wrong call for a reaction here; an answer in any other state waits for the
    // next placement.
    if (quiz.checkBoxStatus() == Status::Solved) {
        timers().after("toSuccessTimer", kSuccessDelay, [this] { toSuccessTimer(); });
    } else if (quiz.checkBoxStatus() == Status::Wrong) {
        GameSoundUtil::playSound(Sound::Error);
        showWrongAnswerGuide();
    }
}

void GameCaiPlay::showReceiveCoin(int reward) {
    const int level = levels_.getCurrLevelNum();
    // Paid before the layer opens, so this payment doesn't depend on how the layer is closed.
    coins::grant({reward, level, coins::kCaiLevel, kBubbleEvent, "vud领取金币奖励"});
    add(JLReceiveCoinLayer::create(reward, JLReceiveCoinLayer::Mode::Cai, level), kPopupZ);
}

void GameCaiPlay::showFirstLevelGuide() {
    // No guide opens beyond level 1, or once two have been shown since initParams() reset the
    // count.
    if (levels_.getCurrLevelNum() != 1 || guidesShown_ >= kGuidedPlacements) return;
    const auto candidate = board_->quiz().rightCandidate();
    if (!candidate) return;
    ++guidesShown_;
    showGameGuide(board_->candidate(*candidate));
}

/// Shows, once ever, that a touch takes a character back.
void GameCaiPlay::showWrongAnswerGuide() {
    if (!GuideLayer::isFirstTime(kWrongAnswerGuide)) return;
    // The index needs at least four boxes; a shorter answer gets no guide.
    if (kBoxToTakeBack < board_->quiz().boxes().size()) showGameGuide(board_->box(kBoxToTakeBack));
}

void GameCaiPlay::showGameGuide(const Node& target) {
    add(GuideLayer::create(target.bounds()), kPopupZ);
}

void GameCaiPlay::toSuccessTimer() {
    add(tagged(kClearedTag, CaiSuccessLayer::create(*this)), kPopupZ);
}

void GameCaiPlay::caiSuccessLayerNextLevel() {
    // Runs while levels_ still stands at the cleared level; the lines below move it on.
    interstitial_->show();
    if (levels_.isLastLevel()) return toGameAllPass();
    levels_.initNextLevelData();
    initParams();
}

void GameCaiPlay::toGameAllPass() {
    add(JLGradeLayer::create(*this), kPopupZ);
}

void GameCaiPlay::jlgradeLayerPlayagain() {
    // Comes first because initParams() builds the board from what levels_ holds.
    levels_.startOver();
    initParams();
}

void GameCaiPlay::onEnter() {
    // Back from the account hub, the level-cleared screen is still up and wants the banner out of its way.
    if (!child(kClearedTag)) BannerSmallAdapter::getInstance()->requestSmallBanner();
}

void GameCaiPlay::onExit() {
    // onEnter asks for the banner again on return, unless the level-cleared screen is up.
    BannerSmallAdapter::getInstance()->removeSmallBanner();
}

}  // namespace cizora
