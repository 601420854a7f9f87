/*
 * Offers coins for watching a video and then rests for a while. A tap goes through
 * getGoldCoinTouchDown() to doShowRewardVideoAd(), which starts the video if the switch allows it;
 * a finished video ends in pay(), which grants the coins and stores the start of the cooldown that
 * the base class counts down.
 */
#include "game/home/FreeCoinButton.h"

#include "game/app/GameCommentUtil.h"
#include "game/app/GameSoundUtil.h"
#include "game/app/MessageBoxUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/ui/Coins.h"
#include "game/ui/Report.h"
#include "game/ui/VideoOffer.h"

namespace cizora {
namespace {

enum Tag { kButtonTag = 31, kTipTag = 32, kCountdownTag = 33 };
constexpr int kFreeCoins = 90;

}  // namespace

FreeCoinButton::FreeCoinButton(const Node& tree, std::function<void()> paid)
    : CooldownButton(kCountdownTag, ""), paid_(std::move(paid)) {
    button_ = button({"main_getcoin_btn.png", "main_getcoin_on_btn.png"}, [this] { getGoldCoinTouchDown(); });
    add(tagged(kButtonTag, button_), tree.at(0, -0.5) - button_->size().at(0.1, 0));

    tip_ = tagged(kTipTag, picture("main_btn/main_getcoin_time_tip.png"));
    add(tip_, button_->at(0, -0.5) - tip_->size().at(0, 0.5));
    placeCountdown(tip_->at(0, -0.1));

    video_ = add(std::make_shared<VideoOffer>([this] { pay(); }, [this] { showMessage(*parent(), kVideoUnfinished); }));
}

Cooldown FreeCoinButton::cooldown() const {
    // Both values are read afresh on each call, so a new start time takes effect at the next
    // update().
    return {UserDefaultUtil::getMainGoldCoinLastTime(), RewardVideoUtil::getInstance()->getGoldcoinRecoveryTimer()};
}

void FreeCoinButton::showAvailable(bool available) {
    button_->setEnabled(available);
    tip_->setVisible(!available);
}

void FreeCoinButton::getGoldCoinTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    // Taps while a video is under way are dropped, so that one is not started on top of another.
    if (!video_->isUnderWay()) doShowRewardVideoAd();
}

void FreeCoinButton::doShowRewardVideoAd() {
    // Reported before the check, so refused taps count too.
    reportEvent("Watch_thevideo_to_get_homegold");
    if (RewardVideoUtil::getInstance()->isOpenMainRewardVideo()) return video_->show();
    showMessage(*parent(), "今日金币已经领取完毕，请闯关获得金币!");
}

void FreeCoinButton::pay() {
    coins::grant({.goldcoin = kFreeCoins, .event_id = coins::kVideoEvent, .event_name = "看视频奖励"});
    // Runs after the grant, so that the caller redraws the new balance.
    paid_();
    showMessage(*parent(), "您已获得" + std::to_string(kFreeCoins) + "金币!");
    UserDefaultUtil::addMainVideoOneCount();
    UserDefaultUtil::addWitchVideoCount();
    // Stored before update() reads it; with the old start time the cooldown would still count as
    // over, and the button would stay enabled.
    UserDefaultUtil::setMainGoldCoinLastTime(GameCommentUtil::getCurrentTime());
    update();
}

}  // namespace cizora
