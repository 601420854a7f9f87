/*
 * Shows the coins just received and, if the switches allow it, a button that plays a video for a
 * bonus. The button leads to `VideoOffer`, whose success callback is `grantBonus`; the other
 * callback only shows a toast. The shown amount is not granted here, only the bonus is.
 */
#include "game/jielong/JLReceiveCoinLayer.h"

#include "game/app/GameSoundUtil.h"
#include "game/app/ToastUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/BannerSmallAdapter.h"
#include "game/ui/BalanceLine.h"
#include "game/ui/Coins.h"
#include "game/ui/FeedAd.h"
#include "game/ui/Fitting.h"
#include "game/ui/Panel.h"
#include "game/ui/VideoOffer.h"

namespace cizora {
namespace {

// The bonus is this fixed number, whatever amount the popup shows.
constexpr int kBonus = 50;
constexpr Seconds kFeedAdDelay = 0.2s;

/// How a mode's bonus is reported.
struct Reports {
    const char* videoEvent;
    int leveltype;
    const char* coinEvent;
};

// The video and the coins are reported under different names for each mode; anything but `Cai`
// takes the second set.
constexpr Reports reportsOf(JLReceiveCoinLayer::Mode mode) {
    if (mode == JLReceiveCoinLayer::Mode::Cai) {
        return {"Watch_thevideo_to_get_caidobgold", coins::kCaiLevel, "vud看视频双倍奖励"};
    }
    return {"Watch_thevideo_to_get_jldobgold", coins::kJieLongLevel, "成语接龙看视频双倍奖励"};
}

}  // namespace

void JLReceiveCoinLayer::init() {
    video_ =
        add(std::make_shared<VideoOffer>([this] { grantBonus(); }, [] { ToastUtil::showToast(kVideoUnfinished); }));
    add(std::make_shared<FeedAd>(kFeedAdDelay));
    // `menuCreate` and `createReceiveUI` place their nodes relative to this panel, so it must
    // exist before them.
    panel_ = add(picture("jlreceive_coin_bg.png"), screen().at(0.5, 0.8));
    menuCreate();
    createReceiveUI();
}

void JLReceiveCoinLayer::menuCreate() {
    add(cornerButton(
        *panel_, [this] { closeTouchDown(); }, "public_close_btn.png"));

    const RewardVideoUtil& videos = *RewardVideoUtil::getInstance();
    // Without both switches the popup still confirms the coins but has no video button.
    if (!videos.isOpenCoinDouble() || !videos.isShowRewardVideo()) return;
    add(button({"public_double_receive_btn.png", "public_double_receive_on_btn.png"}, [this] { receiveTouchDown(); }),
        panel_->at(0, -0.1));
}

void JLReceiveCoinLayer::createReceiveUI() {
    add(picture("jlreceive_coin.png"), panel_->at(-0.2, 0.3));
    const auto award = add(boldText("获得" + std::to_string(coins_) + "金币", 40, kWhite), panel_->at(0.05, 0.3));
    // Keeps a long amount within 0.36 by 0.2 of the panel.
    shrinkToFit(*award, panel_->size().part(0.36, 0.2));
    balance_ = add(std::make_shared<BalanceLine>(30), panel_->at(-0.25, -0.38));
}

void JLReceiveCoinLayer::receiveTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    // The button stays after the bonus, so this check is what limits it to one per popup.
    if (doubled_) return ToastUtil::showToast("您已经领取过翻倍奖励");
    video_->show(reportsOf(mode_).videoEvent);
}

void JLReceiveCoinLayer::grantBonus() {
    const Reports reports = reportsOf(mode_);
    coins::grant({kBonus, level_, reports.leveltype, coins::kVideoEvent, reports.coinEvent});
    ToastUtil::showToast("您已获得" + std::to_string(kBonus) + "金币");
    balance_->updateValue();
    // Set only when the bonus is granted, so after an unfinished video the player can try again.
    doubled_ = true;
    UserDefaultUtil::addWitchVideoCount();
}

void JLReceiveCoinLayer::onEnter() {
    // The small banner is hidden while this popup is on stage, and `onExit` requests it again.
    BannerSmallAdapter::getInstance()->hiddenSmallBanner();
}

void JLReceiveCoinLayer::onExit() {
    BannerSmallAdapter::getInstance()->requestSmallBanner();
}

}  // namespace cizora
