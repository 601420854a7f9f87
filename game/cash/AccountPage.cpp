/*
 * Handles the WeChat login for the pages derived from it; a successful login redraws the player's
 * details.
 */
#include "game/cash/AccountPage.h"

#include "game/app/MessageBoxUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/ui/HeadPicture.h"

namespace cizora {

std::string AccountPage::playerName() {
    return isWeChatBound() ? UserDefaultUtil::getUserWxNickName() : "用户" + UserDefaultUtil::getUserInvitationCode();
}

void AccountPage::logIn() {
    // The page registers before the login starts, so that the answer can reach it; onExit ends the
    // registration.
    login_ = WeiXinLoginAdapter::getInstance()->setDelegate(*this);
    WeiXinLoginAdapter::getInstance()->weiXinlogin();
}

bool AccountPage::requireWeChat() {
    if (isWeChatBound()) return true;
    showMessage(*this, "微信未绑定，请先绑定微信！");
    return false;
}

void AccountPage::weiXinLoginFinished(bool ok) {
    if (ok) createUserInfo();
}

}  // namespace cizora
