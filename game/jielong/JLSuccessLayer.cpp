/*
 * Builds the level-cleared screen, chooses at most one follow-up popup, and charges a rain token
 * for the way on. `init` lays out the header, milestones and idioms, then lets `showCoinReward`
 * schedule the follow-up and `showGameGuide` open the guide. The next button leads through
 * `toNextLevel` to `payAndLeave`, which takes the token and tells the delegate, while a player
 * without tokens gets the rain dialog. From `onEnter` to `onExit` the screen also listens to the
 * refill schedule, which drives the countdown and the flying drops.
 */
#include "game/jielong/JLSuccessLayer.h"

#include "game/app/Doors.h"
#include "game/app/GameConstants.h"
#include "game/app/GameSoundUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/BannerAdapter.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/jielong/CommentLayer.h"
#include "game/jielong/GameManager.h"
#include "game/jielong/GuideLayer.h"
#include "game/jielong/JLCoinLayer.h"
#include "game/jielong/JLExplainLayer.h"
#include "game/jielong/MilestoneBar.h"
#include "game/ui/CoinHeader.h"
#include "game/ui/Coins.h"
#include "game/ui/Flights.h"
#include "game/ui/RainHeader.h"

namespace cizora {
namespace {

// The idioms take consecutive tags from here: 50, 51, 52 and so on. The guide finds the first one
// by it.
enum Tag { kFirstIdiomTag = 50 };

constexpr Seconds kFollowUpDelay = 0.2s;
constexpr int kIdiomGuideStep = 3;
constexpr int kIdiomsInARow = 3;
// From this many idioms on, the rows stand closer.
constexpr std::size_t kManyIdioms = 10;

}  // namespace

JLSuccessLayer::JLSuccessLayer(JLSuccessLayerDelegate& delegate)
    : ClearedScreen("jlsuccess_pass_bg.png", {"jlsuccess_next_btn.png", "jlsuccess_next_on_btn.png"}),
      delegate_(delegate),
      level_(GameManager::getInstance()->getCurrLevelNum()) {}

void JLSuccessLayer::init() {
    // This has to come first, since it creates `rain_`, which `updateValue` needs as soon as
    // clearing coins are granted.
    menuCreate();
    milestonesCreate();
    chengyuItemCreate();
    // Both results are stored before they are tested, so that a follow-up doesn't keep the guide
    // from being tried. The banner is requested only when neither has something to show.
    const bool hasFollowUp = showCoinReward();
    const bool hasGuide = showGameGuide();
    if (!hasFollowUp && !hasGuide) BannerAdapter::getInstance()->requestBanner();
    GameSoundUtil::playSound(Sound::Pass);
}

void JLSuccessLayer::menuCreate() {
    rain_ = add(std::make_shared<RainHeader>(coinHeader().panel(), [this] { getRainTouchDown(); }));
    addLevelTitle(level_, 0.21);
}

void JLSuccessLayer::milestonesCreate() {
    const RewardVideoUtil& videos = *RewardVideoUtil::getInstance();
    // The milestones lead to red envelopes, which need a video, so the bar depends on the same
    // switches.
    if (!videos.isOpenCash() || !videos.isShowRewardVideo()) return;
    const GameManager& levels = *GameManager::getInstance();
    const int step = levels.getAppConfigInfo(GameConstants::CONFIG_RED_PAPER).addnum;
    add(std::make_shared<MilestoneBar>(panel(), level_, Milestones::after(level_, step, levels.getMaxLevelNum())));
}

void JLSuccessLayer::chengyuItemCreate() {
    const ChengyuLevelItemList& items = GameManager::getInstance()->getCurrLevelItemList();
    // Nine idioms make three rows at heights 0.12, 0.02 and -0.08. Ten make four rows, at 0.14,
    // 0.06, -0.02 and -0.10, so the closer pitch makes room for the extra row.
    const bool isCrowded = items.size() >= kManyIdioms;
    const double pitch = isCrowded ? 0.08 : 0.1;
    const double top = isCrowded ? 0.14 : 0.14 - 0.2 * pitch;
    for (int index = 0; const ChengyuLevelItemInfo& item : items) {
        // Index 4 gives row 1 and column 1, which is the middle of the second row, at -0.1 across.
        const auto [row, column] = std::div(index, kIdiomsInARow);
        const Vec2 place = panel().at(-0.4 + 0.3 * column, top - pitch * row);
        add(picture("jlsuccess_chengyu_info.png"), place, 1);

        // The lambda keeps its own copy of `item`, so a later touch doesn't depend on the list.
        // The touch area is 0.8 of the pitch high, which leaves a gap between rows.
        const auto idiom =
            touchArea(panel().size().part(0.27, 0.8 * pitch), [this, item] { chenyItemTouchDown(item); });
        idiom->add(boldText(item.name, 32, kDarkBrown), idiom->size().centre());
        // Moved right by half its width, so that the text starts beside the mark and doesn't cover
        // it.
        add(tagged(kFirstIdiomTag + index++, idiom), place + idiom->size().at(0.5, 0), 1);
    }
}

bool JLSuccessLayer::showCoinReward() {
    const RewardVideoUtil& videos = *RewardVideoUtil::getInstance();
    if (!videos.isOpenCash()) return false;

    // Delays the opening of one popup and returns true, so that each case below can schedule and
    // report in one statement.
    const auto soon = [this](void (JLSuccessLayer::*open)()) {
        timers().after("followUp", kFollowUpDelay, [this, open] { (this->*open)(); });
        return true;
    };
    switch (followUpOf(*GameManager::getInstance(), videos.isShowRewardVideo())) {
        // The clearing coins are granted at once and not when the popup opens, so they don't
        // depend on the timer. The red envelope differs: its coins wait for a video.
        case FollowUp::Coins: grantClearingCoins(); return soon(&JLSuccessLayer::toCoinTimer);
        case FollowUp::RedPaper: return soon(&JLSuccessLayer::toRadPaperTimer);
        case FollowUp::Comment: return soon(&JLSuccessLayer::toCommentTimer);
        case FollowUp::Enjoy: return soon(&JLSuccessLayer::toEnjoyTimer);
        case FollowUp::Nothing: break;
    }
    return false;
}

bool JLSuccessLayer::showGameGuide() {
    if (!GuideLayer::isFirstTime(kIdiomGuideStep)) return false;
    if (const Node* idiom = child(kFirstIdiomTag)) {
        // Widened to the left, to take in the idiom's mark.
        const Rect box = idiom->bounds();
        // A box at x 100 with a width of 200 becomes one at 80 with a width of 220; the right edge
        // stays at 300.
        add(GuideLayer::create(Rect{box.x - 0.1 * box.width, box.y, 1.1 * box.width, box.height}), kPopupZ);
    }
    return true;
}

void JLSuccessLayer::grantClearingCoins() {
    coins::grant({clearingCoins(level_), level_, coins::kJieLongLevel, coins::kLevelEvent, "成语接龙过关奖励"});
    updateValue();
}

void JLSuccessLayer::toCoinTimer() {
    add(JLCoinLayer::create(clearingCoins(level_), coinHeader().amountPosition()), kPopupZ);
}

void JLSuccessLayer::toRadPaperTimer() {
    // The delegate base is private, so the conversion has to happen inside this class and not
    // within `create`.
    JLRedPaperLayerDelegate& self = *this;
    add(JLRedPaperLayer::create(self, coinHeader().amountPosition()), kPopupZ);
}

void JLSuccessLayer::toCommentTimer() {
    add(CommentLayer::create(/*isEnjoy=*/false), kPopupZ);
}

void JLSuccessLayer::toEnjoyTimer() {
    add(CommentLayer::create(/*isEnjoy=*/true), kPopupZ);
}

void JLSuccessLayer::chenyItemTouchDown(const ChengyuLevelItemInfo& item) {
    GameSoundUtil::playSound(Sound::Click);
    add(JLExplainLayer::create(item), kPopupZ);
}

void JLSuccessLayer::getRainTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    openRainDialog()->updateTitle(JLRainLayer::kAskedForTitle);
}

void JLSuccessLayer::touchToHome() {
    // Progress is stored before the screen is left.
    GameManager::getInstance()->storeProgress();
    doors::goHome();
}

void JLSuccessLayer::toNextLevel() {
    // Without a token the dialog opens and nothing is locked, so the player can get rain and press
    // again.
    if (UserDefaultUtil::getUserRainNum() < 1) {
        openRainDialog();
        return;
    }
    // The token is taken only when the flight calls back, so the screen is locked first to keep a
    // second press from starting another payment.
    lock();
    flySpentDrop(*this, rain_->iconPosition(), nextButton().at(0.32, 0.09), kPopupZ, [this] { payAndLeave(); });
}

void JLSuccessLayer::payAndLeave() {
    // The token is spent and the screen removed before the delegate hears of it, because the
    // delegate sets up the next level and may open popups of its own.
    UserDefaultUtil::addUserRainNum(-1);
    removeFromParent();
    delegate_.jlsuccessLayerNextLevel();
}

std::shared_ptr<JLRainLayer> JLSuccessLayer::openRainDialog() {
    JLRainLayerDelegate& self = *this;
    return add(JLRainLayer::create(self), kPopupZ);
}

void JLSuccessLayer::updateValue() {
    coinHeader().updateValue();
    rain_->updateValue();
}

// Besides the countdown this refreshes both headers, so the shown numbers follow the stored ones
// with each report.
void JLSuccessLayer::jlRainScheduleRecoveryTimer(const std::string& countdown) {
    rain_->setCountdown(countdown);
    updateValue();
}

// Only shows tokens that are in the store already; it must not add them again. The numbers are
// refreshed in the callback given to the flight.
void JLSuccessLayer::jlRainScheduleRecoveryNum(int added) {
    flyRainDrops(*this, added, RainHeader::refillSource(), rain_->iconPosition(), [this] { updateValue(); });
}

void JLSuccessLayer::jlrainLayerGainRainSuccess() {
    // Unlike the schedule, the dialog adds nothing itself, so the tokens are stored here before
    // the shared animation runs.
    UserDefaultUtil::addUserRainNum(JLRainLayer::kTokens);
    jlRainScheduleRecoveryNum(JLRainLayer::kTokens);
}

void JLSuccessLayer::onEnter() {
    // Here and not in `init`, so that the countdown goes on after a visit to the account hub.
    refill_ = JLRainScheduleUtil::getInstance()->setDelegate(*this);
    // Follows `setDelegate`, because a full store is reported immediately and that report needs a
    // listener.
    JLRainScheduleUtil::getInstance()->checkSchedule();
    ClearedScreen::onEnter();
}

void JLSuccessLayer::onExit() {
    // Ends the listening while the screen is off stage. The tick itself is not stopped, so tokens
    // go on being added.
    refill_.reset();
    ClearedScreen::onExit();
}

}  // namespace cizora
