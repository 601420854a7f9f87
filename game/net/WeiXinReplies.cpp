/*
 * Carries a WeChat binding through its three replies: the token reply leads to the profile
 * request, the profile reply to the bind request, and the bind reply settles the outcome. Each
 * handler sends the next request through the client that its reply carries. A step that fails ends
 * the chain with a toast and a false result for the listener, if there is one.
 */
#include "game/app/ToastUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/net/Json.h"
#include "game/net/Replies.h"
#include "game/net/ReplyLayouts.h"

namespace cizora {
namespace {

void announce(const Reply& reply, bool bound) {
    if (auto* listener = reply.client.weiXinBinding().getDelegate()) listener->managerDidRecvUserInfoResponse(bound);
}

void fail(const Reply& reply, const std::string& reason = {}) {
    ToastUtil::showToast(reason.empty() ? "绑定失败" : "绑定失败：" + reason);
    announce(reply, false);
}

void storeIdentity(const Json& profile) {
    // A field that is absent leaves the stored value as it was.
    if (const auto id = profile["openid"].text()) UserDefaultUtil::setUserWxOpenid(*id);
    if (const auto name = profile["nickname"].text()) UserDefaultUtil::setUserWxNickName(*name);
    if (const auto url = profile["headimgurl"].text()) UserDefaultUtil::setUserWxAvatarurl(*url);
    if (const auto id = profile["unionid"].text()) UserDefaultUtil::setUserWxUnionid(*id);
}

void forgetIdentity() {
    UserDefaultUtil::setUserWxOpenid("");
    UserDefaultUtil::setUserWxNickName("");
    UserDefaultUtil::setUserWxAvatarurl("");
    UserDefaultUtil::setUserWxUnionid("");
}

}  // namespace

void wxAccessTokenDataParse(const Reply& reply) {
    const Json json = Json::parse(reply.body);
    const std::string token = json["access_token"].text().value_or("");
    const std::string openid = json["openid"].text().value_or("");
    // An absent field has become "" above, and the profile request needs both values.
    if (token.empty() || openid.empty()) return fail(reply);
    reply.client.getWeiXinUserInfo(token, openid);
}

void wxUserInfoDataParse(const Reply& reply) {
    const Json json = Json::parse(reply.body);
    storeIdentity(json);
    const auto profile = json.record<WxUserInfo>();
    if (profile.openid.empty()) return fail(reply);
    reply.client.bindWxUser(profile);
}

void wxUserBindDataParse(const Reply& reply) {
    const Json json = Json::parse(reply.body);
    const auto outcome = json.record<Envelope>();
    // An empty body or an error page has bound nothing.
    if (outcome.isRefusal() || !json.isObject()) {
        fail(reply, outcome.errMsg);
        // The profile step stored the identity before the server had agreed to the binding, so a
        // refusal has to take it back.
        forgetIdentity();
        return;
    }
    reply.client.createWeiXinUserHeadImage(UserDefaultUtil::getUserWxAvatarurl());
    // isWeChatBound() wants this flag as well as a nickname, so the stored profile alone does not
    // count as a binding.
    UserDefaultUtil::setUserWxLogin(true);
    ToastUtil::showToast("绑定成功");
    announce(reply, true);
}

}  // namespace cizora
