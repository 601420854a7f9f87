/*
 * Offers two cards, the day's coins at once or a multiple of them for a video, and reports the
 * choice to the delegate. The general choice is passed on unpaid, while the high one is paid here
 * once the video's reward callback runs. The close button only tells the delegate, which does the
 * closing.
 */
#include "game/home/signin/SigninModeLayer.h"

#include <fmt/core.h>

#include "game/app/GameSoundUtil.h"
#include "game/home/Activity.h"
#include "game/home/signin/SigninLeaf.h"
#include "game/home/signin/SigninRules.h"
#include "game/ui/Panel.h"

namespace cizora {

void SigninModeLayer::init() {
    video_ = add(std::make_shared<VideoOffer>([this] { grantHighSignin(); }, toastUnfinishedVideo));
    menuCreate();
    modeItemCreate();
}

void SigninModeLayer::menuCreate() {
    panel_ = add(hangingPanel("signin/signin_bg.png", 0.6));
    add(text("提示：签到方式只能选择一种", 32, kBrown), panel_->at(0, -0.4));
    add(cornerButton(*panel_, [this] {
        GameSoundUtil::playSound(Sound::Click);
        delegate_.signinModeLayerClose();
    }));
}

void SigninModeLayer::modeItemCreate() {
    const SigninLeaf general{.ground = "signin/signin_mode_general_bg.png",
                             .coins = "signin/signin_mode_gold.png",
                             .amount = fmt::format("+ {}", coins_)};
    const Pair generalButton{"signin/signin_general_btn.png", "signin/signin_general_on_btn.png"};
    addCard(0, signinLeaf(general), button(generalButton, [this] { generalTouchDown(); }));

    const SigninLeaf high{.ground = "signin/signin_mode_high_bg.png",
                          .heading = "推荐",
                          .coins = "signin/singin_mode_gold_more.png",
                          .amount = fmt::format("+ {}-{}", coins_, kMostMultiplier * coins_),
                          .headingSize = 34};
    const Pair highButton{"signin/signin_high_btn.png", "signin/signin_high_on_btn.png"};
    addCard(1, signinLeaf(high), button(highButton, [this] { highTouchDown(); }));
}

void SigninModeLayer::addCard(int column, const std::shared_ptr<Sprite>& card, const std::shared_ptr<Button>& choose) {
    // Column 0 stands half a card from the edge and column 1 two cards from it, which leaves half
    // a card between them.
    add(card, firstLeafEdge(*panel_) + card->size().at(0.5 + 1.5 * column, 0));
    add(choose, card->at(0, -0.5) - choose->size().at(0, 0.8));
}

void SigninModeLayer::generalTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    // A general sign-in taken during the video would be paid, and the video's reward would then
    // pay the same day again.
    if (!video_->isUnderWay()) delegate_.signinModeLayerGeneral();
}

void SigninModeLayer::highTouchDown() {
    GameSoundUtil::playSound(Sound::Click);
    video_->show(kSigninVideoEvent);
}

void SigninModeLayer::grantHighSignin() {
    // The multiplier is drawn only after the video. The product already includes the day's own
    // coins, so 50 coins drawn three times pay 150 in all.
    const int amount = getDoubleNumRand() * coins_;
    grantSigninCoins(amount, "高级签到翻倍奖励");
    delegate_.signinModeLayerHigh(amount);
}

}  // namespace cizora
