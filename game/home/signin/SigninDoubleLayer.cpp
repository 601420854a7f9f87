/*
 * Shows what a sign-in paid and, when asked, offers a multiple of it on top for a video.
 * createReceiveUI builds the visible part, while init has to come first because the offer's button
 * relies on video_. Until that button is pressed, a repeating timer runs numbers through the
 * label; the press stops it, draws the real multiplier and starts the video after a pause. The
 * video's reward callback then pays and runs paid_.
 */
#include "game/home/signin/SigninDoubleLayer.h"

#include <fmt/core.h>

#include "game/app/GameSoundUtil.h"
#include "game/app/Saturating.h"
#include "game/app/ToastUtil.h"
#include "game/home/Activity.h"
#include "game/ui/FeedAd.h"
#include "game/ui/Panel.h"

namespace cizora {
namespace {

enum Tag { kMultiplierTag = 20 };

constexpr auto kRollTimer = "changeNum";
constexpr Seconds kRollInterval = 0.1s;

constexpr auto kVideoTimer = "showRewardVideoAd";
// Long enough to read the multiplier that was drawn.
constexpr Seconds kVideoDelay = 0.5s;

}  // namespace

SigninDoubleLayer::SigninDoubleLayer(std::function<void()> paid) : Modal(kActivityDim), paid_(std::move(paid)) {}

void SigninDoubleLayer::init() {
    add(std::make_shared<FeedAd>(0.4s));
    video_ = add(std::make_shared<VideoOffer>([this] { grantDouble(); }, toastUnfinishedVideo));
}

void SigninDoubleLayer::createReceiveUI(int coins, bool offerDouble) {
    coins_ = coins;
    spriteCreate(offerDouble);

    const double titleRow = offerDouble ? 0.4 : 0.05;
    add(picture("jlreceive_coin.png"), panel_->at(-0.35, titleRow));
    add(boldText(fmt::format("获得签到奖励{}金币", coins), 36, kWhite),
        panel_->at(offerDouble ? 0.02 : 0.06, titleRow));
    balance_ = add(std::make_shared<BalanceLine>(28), panel_->at(-0.25, offerDouble ? -0.42 : -0.38));
}

void SigninDoubleLayer::spriteCreate(bool offerDouble) {
    panel_ = add(hangingPanel(offerDouble ? "signin/signin_gold_bg.png" : "signin/signin_gold_small_bg.png", 0.6));
    // The offer is placed against panel_, so the panel has to exist by now.
    if (offerDouble) createDoubleOffer();

    const auto close = [this] {
        // A video that began now would end with nobody left to pay for it.
        timers().cancel(kVideoTimer);
        closeTouchDown();
    };
    add(cornerButton(*panel_, close, "public_close_btn.png"));
}

void SigninDoubleLayer::createDoubleOffer() {
    add(picture("signin/signin_double_bg.png"), panel_->at(0, -0.03));
    multiplierLabel_ = tagged(kMultiplierTag, boldText(std::to_string(multiplier_), 60, kWhite));
    add(multiplierLabel_, panel_->at(0.07, 0.12));

    const Pair pictures{"signin/signin_double_btn.png", "signin/signin_double_on_btn.png"};
    const auto receive = add(button(pictures, [this] { receiveTouchDown(); }), panel_->at(0, -0.22));
    add(picture("signin/signin_double_tip.png"), receive->at(0.6, 0.6));
    timers().every(kRollTimer, kRollInterval, [this] { changeNum(); });
}

// The label shows the value before it is advanced, so multiplier_ runs one step ahead of the
// screen: 2, 3, 4, then 2 again.
void SigninDoubleLayer::changeNum() {
    multiplierLabel_->setText(std::to_string(multiplier_));
    multiplier_ = multiplier_ < kMostMultiplier ? multiplier_ + 1 : kLeastMultiplier;
}

void SigninDoubleLayer::setDoubleNumRand() {
    // The roll has to stop before the draw, or its next tick would overwrite the number drawn.
    timers().cancel(kRollTimer);
    multiplier_ = getDoubleNumRand();
    multiplierLabel_->setText(std::to_string(multiplier_));
}

void SigninDoubleLayer::receiveTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    if (received_) return ToastUtil::showToast("您已领取过签到翻倍奖励!");
    // A second tap during the pause or the video would draw again and change the multiplier
    // already shown.
    if (timers().isPending(kVideoTimer) || video_->isUnderWay()) return;

    setDoubleNumRand();
    timers().after(kVideoTimer, kVideoDelay, [this] { video_->show(kSigninVideoEvent); });
}

void SigninDoubleLayer::grantDouble() {
    received_ = true;
    // A multiplier of 3 on 50 coins pays 150 here, and the product is capped instead of
    // overflowing.
    const int amount = saturatingMultiply(multiplier_, coins_);
    grantSigninCoins(amount, "超级签到翻倍奖励");
    ToastUtil::showToast(fmt::format("您已获得{}金币", amount));
    balance_->updateValue();
    paid_();
}

}  // namespace cizora
