/*
 * Takes a WeChat login from the Java call, through the returned code, to the server client, whose
 * answers go to the listening screen if there is one.
 */
#include "game/bridge/WeiXinLoginAdapter.h"

#include "game/app/AppActivity.h"
#include "game/net/HttpRequestUtil.h"

namespace cizora {

WeiXinLoginAdapter::WeiXinLoginAdapter()
    : binding_(HttpRequestUtil::getInstance()->weiXinBinding().setDelegate(*this)) {}

void WeiXinLoginAdapter::weiXinlogin() {
    AppActivity::call("weiXinLogin");
}

void WeiXinLoginAdapter::managerDidRecvAuthResponse(const std::string& code) {
    // No code means no server request: the login ends here as failed.
    if (code.empty()) return managerDidRecvUserInfoResponse(false);
    HttpRequestUtil::getInstance()->getWeiXinAccessToken(code);
}

void WeiXinLoginAdapter::managerDidRecvUserInfoResponse(bool bound) {
    if (auto* screen = getDelegate()) screen->weiXinLoginFinished(bound);
}

void WeiXinLoginAdapter::managerDidRecvUserImageResponse() {
    if (auto* screen = getDelegate()) screen->weiXinUserHeadImageFinished();
}

}  // namespace cizora
