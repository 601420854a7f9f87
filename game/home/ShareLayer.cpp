/*
 * Shows a poster above a panel of share buttons and passes the poster's picture to the Java side.
 * The picture is written once, either by a timer after the popup has appeared or by the first tap
 * on a share button, whichever comes sooner. Sharing then uses the stored file path.
 */
#include "game/home/ShareLayer.h"

#include "engine/graphics/ImageFile.h"
#include "engine/scene/Renderer.h"
#include "engine/storage/Files.h"
#include "game/app/AppActivity.h"
#include "game/app/GameConstants.h"
#include "game/app/GameSoundUtil.h"
#include "game/app/ToastUtil.h"
#include "game/home/SharePoster.h"
#include "game/ui/Report.h"

namespace cizora {

void ShareLayer::shareUICreate() {
    const auto panel = picture("share_bg.png");
    // A centre at half the panel's height rests its lower edge on the bottom of the screen.
    add(panel, {screen().centre().x, 0.5 * panel->height()});

    add(menuItem({"share_wx_session.png", "share_wx_session_on.png"}, [this] { toShareFriend(); }),
        panel->at(-0.2, -0.07), 1);
    add(menuItem({"share_wx_timeline.png", "share_wx_timeline_on.png"}, [this] { toShareTimeLine(); }),
        panel->at(0.2, -0.06), 1);
    const auto close = menuItem({"public_close_btn.png"}, [this] { toGoBack(); });
    add(close, panel->at(0.5, 0.5) - close->size().at(0, 1), 1);
}

void ShareLayer::captureToShare(const std::string& words) {
    const auto poster = sharePoster(words);
    // Taking off half the poster's height puts its top edge at 0.98 of the screen's height.
    unsaved_ = add(poster, screen().at(0.5, 0.98) - poster->size().at(0, 0.5));

    // Painting the full-size picture takes several frames, so it waits until the popup is on the screen: the first
    // tick only books the next one, which comes after the first frame has been shown.
    timers().after("seen", 0s, [this] { timers().after("save", 0s, [this] { savePoster(); }); });
}

void ShareLayer::savePoster() {
    if (!unsaved_) return;
    // Emptying the field first makes a later call return at once, so the timer and the taps paint
    // the poster once between them.
    const auto poster = std::exchange(unsaved_, nullptr);
    const auto file = engine::files().writable(GameConstants::SHARE_IMAGE_FILE);
    if (engine::saveJpeg(engine::capture(*poster), file)) imagePath_ = file.string();
}

void ShareLayer::shareTo(Audience audience) {
    GameSoundUtil::playSound(Sound::Click);
    // A tap may come before the timer has fired, and the path below exists only after the picture
    // is written.
    savePoster();
    if (!imagePath_) return ToastUtil::showToast("图片保存失败，请稍后再试");
    reportEvent("share_friends");
    AppActivity::callWithBoolean("shareTo", *imagePath_, audience == Audience::Timeline);
}

void ShareLayer::toGoBack() {
    GameSoundUtil::playSound(Sound::Click);
    removeFromParent();
}

}  // namespace cizora
