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
    add(poster, screen().at(0.5, 0.98) - poster->size().at(0, 0.5));

    const auto file = engine::files().writable(GameConstants::SHARE_IMAGE_FILE);
    if (engine::saveJpeg(engine::capture(*poster), file)) imagePath_ = file.string();
}

void ShareLayer::shareTo(Audience audience) const {
    GameSoundUtil::playSound(Sound::Click);
    if (!imagePath_) return ToastUtil::showToast("图片保存失败，请稍后再试");
    reportEvent("share_friends");
    AppActivity::callWithBoolean("shareTo", *imagePath_, audience == Audience::Timeline);
}

void ShareLayer::toGoBack() {
    GameSoundUtil::playSound(Sound::Click);
    removeFromParent();
}

}  // namespace cizora
