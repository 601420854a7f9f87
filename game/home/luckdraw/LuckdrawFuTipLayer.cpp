/*
 * Hangs a panel with a bag, a message and two buttons over a dimmed scene, both buttons sharing
 * one closing handler.
 */
#include "game/home/luckdraw/LuckdrawFuTipLayer.h"

#include "game/home/Activity.h"
#include "game/ui/FeedAd.h"
#include "game/ui/Panel.h"

namespace cizora {

LuckdrawFuTipLayer::LuckdrawFuTipLayer() : Modal(kActivityDim) {}

void LuckdrawFuTipLayer::init() {
    add(std::make_shared<FeedAd>(0.2s));
    const auto panel = add(hangingPanel("luckdraw/luckdraw_good_bg.png", 0.7));
    const auto bag = add(picture("luckdraw/luckdraw_good_fu.png"), panel->position());
    add(boldText("福气不足\n继续抽奖积累福气", 40, kBrown, {.lineSpacing = 10}), panel->at(0, 0.35));

    const auto close = [this] { closeTouchDown(); };
    const auto goOn = button({"luckdraw/luckdraw_continue_btn.png", "luckdraw/luckdraw_continue_on_btn.png"}, close);
    // The button's centre sits 0.8 of its own height below the bag's bottom edge, which leaves a
    // gap of 0.3 of that height.
    add(goOn, bag->at(0, -0.5) - goOn->size().at(0, 0.8));
    add(cornerButton(*panel, close));
}

}  // namespace cizora
