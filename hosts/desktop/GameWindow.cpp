#include "hosts/desktop/GameWindow.h"

#include "game/app/GameConstants.h"
#include "game/app/ToastUtil.h"

namespace cizora::desktop {

void GameWindow::openUrl(const std::string& url) {
    // No desktop program takes a link to a phone's app store.
    if (url == GameConstants::MARKET_URL) return ToastUtil::showToast("桌面版没有应用商店，感谢支持！");
    SdlDisplay::openUrl(engine::follow(detours_, url));
}

}  // namespace cizora::desktop
