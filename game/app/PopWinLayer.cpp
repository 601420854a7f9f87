/*
 * Builds an alert from a PopWinInfo: a panel with the content and one or two buttons. A press
 * plays the click, hands the tag to the delegate and takes the layer away. The delegate is held by
 * reference, so it has to outlive the popup.
 */
#include "game/app/PopWinLayer.h"

#include "game/app/GameSoundUtil.h"

namespace cizora {

PopWinLayer::PopWinLayer(PopWinInfo info, PopWinLayerDelegate& delegate)
    : Modal(128), info_(std::move(info)), delegate_(delegate) {}

void PopWinLayer::creatAlertPopUI() {
    const auto panel = add(picture("popwin_bg.png"), screen().centre());
    const TextOptions box{.width = 0.9 * panel->width(), .height = 0.5 * panel->height()};
    panel->add(text(info_.content, 34, kBrown, box), panel->size().at(0.5, 0.68), 1);

    const Vec2 row = panel->at(0, -0.26);
    const auto ok = add(menuItem({"popwin_ok_btn.png", "popwin_ok_on_btn.png"}, [this] { toOK(); }), row, 1);
    if (info_.buttonType == PopWinInfo::kOkOnly) return;

    const auto cancel = menuItem({"popwin_cancel_btn.png", "popwin_cancel_on_btn.png"}, [this] { toCancel(); });
    // Both buttons move off the middle by 0.6 of their own width, 120 for one 200 wide; a lone OK
    // button stays centred.
    add(cancel, row - cancel->size().at(0.6, 0), 1);
    ok->setPosition(row + ok->size().at(0.6, 0));
}

void PopWinLayer::toOK() {
    GameSoundUtil::playSound(Sound::Click);
    // The delegate comes first, since leaving the parent can destroy this layer, and the tag with
    // it.
    delegate_.popWinLayerOK(info_.tag);
    removeFromParent();
}

void PopWinLayer::toCancel() {
    GameSoundUtil::playSound(Sound::Click);
    delegate_.popWinLayerCancel(info_.tag);
    removeFromParent();
}

}  // namespace cizora
