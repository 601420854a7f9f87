/*
 * Builds the prize panel for a cleared picture level and pays its coins through one function,
 * pay(). init() chooses between two layouts: a video prize with the plain coins as a second
 * choice, or the plain coins alone. In the first, a finished video and a tap on the plain coins
 * compete, and timers settle which of them pays. In the second, video_ stays null and the coins
 * come by tap or by timer.
 */
#include "game/cai/CaiSuccessCoinLayer.h"

#include "game/app/GameConstants.h"
#include "game/app/GameSoundUtil.h"
#include "game/app/MessageBoxUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/cai/CaiGameManager.h"
#include "game/ui/Coins.h"
#include "game/ui/FeedAd.h"
#include "game/ui/Fitting.h"
#include "game/ui/VideoOffer.h"

namespace cizora {
namespace {

enum Tag { kReceiveTag = 17 };

constexpr int kPlainCoins = 10;
constexpr Seconds kOpeningDelay = 0.1s;

// The plain coins must not take the place of a video's, yet they are the only way out if the video never comes. So
// their button rests while a video may be starting, and after that leaves time for an outcome that is on its way.
constexpr auto kVideoStarting = "videoStarting";
constexpr Seconds kVideoStartTime = 3s;
// Longer than the 0.1 s for which RewardVideoUtil holds back an outcome, so a video that has just
// finished is paid first.
constexpr Seconds kOutcomeTime = 0.2s;

}  // namespace

CaiSuccessCoinLayer::CaiSuccessCoinLayer(CaiSuccessCoinLayerDelegate& delegate, Vec2 toPos)
    : ClearingPrize(toPos), delegate_(delegate), level_(CaiGameManager::getInstance()->getCurrLevelNum()) {}

void CaiSuccessCoinLayer::init() {
    const CaiGameManager& levels = *CaiGameManager::getInstance();
    // The level's rule and the player's video count must both allow a video.
    const bool hasVideo = levels.isShowWithConfig(GameConstants::CONFIG_RED_PAPER, level_) &&
                          RewardVideoUtil::getInstance()->isShowRewardVideo();
    if (!hasVideo) return offerPlainCoins();
    offerVideo(levels.getCoinWithConfig(GameConstants::CONFIG_RED_PAPER, level_));
}

void CaiSuccessCoinLayer::offerVideo(int videoCoins) {
    add(std::make_shared<FeedAd>(kOpeningDelay, /*wanted=*/false));
    video_ = add(std::make_shared<VideoOffer>([this, videoCoins] { receiveVideoCoin(videoCoins); },
                                              [this] { showMessage(*this, kVideoUnfinished); }));
    const Pair pictures{"public_receive_video_btn.png", "public_receive_video_on_btn.png"};
    // Comes before the plain button, which takes its size and place from the receive_ set here.
    addPrize(videoCoins, /*aboveFeedAd=*/false, button(pictures, [this] { receiveVideoTouchDown(); }));

    const auto plain = add(touchArea(receive_->size(), [this] { receiveTouchDown(); }), receive_->at(0, -2.2));
    plain->add(boldText("领取" + std::to_string(kPlainCoins) + "金币", 42, kWhite), plain->size().centre());
}

/// Beside a feed ad the coins wait for the player; otherwise they come by themselves.
void CaiSuccessCoinLayer::offerPlainCoins() {
    const bool hasFeedAd = RewardVideoUtil::getInstance()->isOpenCaiLevelFlow();
    add(std::make_shared<FeedAd>(kOpeningDelay, hasFeedAd));
    const Pair pictures{"public_receive_btn.png", "public_receive_on_btn.png"};
    addPrize(kPlainCoins, hasFeedAd, button(pictures, [this] { receiveTouchDown(); }));
    // Even unseen the button has to exist, as pay() hands it to flyCoinsAndClose.
    receive_->setVisible(hasFeedAd);
    if (!hasFeedAd) timers().after("receiveCoin", kOpeningDelay, [this] { receiveCoin(); });
}

void CaiSuccessCoinLayer::addPrize(int amount, bool aboveFeedAd, std::shared_ptr<Button> receive) {
    const auto glow = picture("jlcoin_lucky_bg.png");
    add(glow, aboveFeedAd ? screen().at(0.5, 1) - glow->size().at(0, 0.6) : screen().at(0.5, 0.7));
    const auto panel = add(picture("caisuccess_coin_bg.png"), glow->position());
    const auto label = add(boldText("+" + std::to_string(amount) + "金币", 96, kRed), panel->at(0, -0.2));
    shrinkToFit(*label, panel->size().part(0.85, 1));
    receive_ = add(tagged(kReceiveTag, std::move(receive)), panel->at(0, -0.45));
}

void CaiSuccessCoinLayer::receiveVideoTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    // The callback has nothing to do: receiveTouchDown only asks whether this timer is still
    // pending.
    timers().after(kVideoStarting, kVideoStartTime, [] {});
    video_->show("Watch_thevideo_to_get_caipassgold");
}

void CaiSuccessCoinLayer::receiveTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    // With no video under way the coins are paid at once. Otherwise a tap within 3 s of starting
    // the video does nothing more, and a later one pays after 0.2 s unless the panel is locked by
    // then.
    if (!video_ || !video_->isUnderWay()) return receiveCoin();
    if (!timers().isPending(kVideoStarting)) timers().after("receiveCoin", kOutcomeTime, [this] { receiveCoin(); });
}

void CaiSuccessCoinLayer::receiveCoin() {
    pay(kPlainCoins, coins::kLevelEvent, "vud过关奖励");
}

void CaiSuccessCoinLayer::receiveVideoCoin(int videoCoins) {
    pay(videoCoins, coins::kVideoEvent, "vud看视频奖励");
    // Runs even if pay() returned early, so a watched video is counted without a payment too.
    UserDefaultUtil::addWitchVideoCount();
}

void CaiSuccessCoinLayer::pay(int amount, int event, const std::string& eventName) {
    if (isLocked()) return;
    // Granted before the delegate is told, because CaiSuccessLayer answers by refreshing the
    // balance it shows.
    coins::grant({amount, level_, coins::kCaiLevel, event, eventName});
    delegate_.caiSuccessCoinLayerReceive();
    flyCoinsAndClose(*receive_);
}

}  // namespace cizora
