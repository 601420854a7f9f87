#include "standin/wechat/WeChat.h"

#include <array>

#include "standin/Digest.h"
#include "standin/wechat/Avatar.h"

namespace standin {
namespace {

constexpr std::array kScenes{"清风", "明月", "青山", "白云", "春水", "秋江", "竹林", "松间", "杏花", "烟雨",
                             "星河", "南山", "东篱", "兰亭", "桃源", "听雪", "望湖", "枫桥", "柳岸", "荷塘"};
constexpr std::array kPeople{"书生", "墨客", "居士", "学子", "诗人", "琴师", "画童", "棋友",
                             "茶客", "行者", "渔翁", "牧童", "闲人", "才子", "小仙", "少侠"};

std::string nicknameOf(const std::string& openid) {
    const auto seed = seedFrom("nickname " + openid);
    return std::string(kScenes[seed % kScenes.size()]) + kPeople[seed / kScenes.size() % kPeople.size()];
}

Reply error(const std::string& reason) {
    return {.fields = {{"error", reason}}};
}

}  // namespace

WeChat::WeChat(std::string appId, std::string appSecret, std::string origin)
    : appId_(std::move(appId)), appSecret_(std::move(appSecret)), origin_(std::move(origin)) {}

Reply WeChat::accessToken(const Form& query) const {
    if (query.text("appid") != appId_ || query.text("secret") != appSecret_) return error("unknown app");
    if (query.text("grant_type") != "authorization_code" || query.text("code").empty()) return error("no code");
    const std::string openid = md5("openid " + query.text("code"));
    return {.fields = {{"access_token", tokenFor(openid)}, {"openid", openid}}};
}

Reply WeChat::userInfo(const Form& query) const {
    const std::string openid = query.text("openid");
    if (query.text("access_token") != tokenFor(openid)) return error("wrong token");
    return {.fields = {{"openid", openid},
                       {"unionid", md5("unionid " + openid)},
                       {"nickname", nicknameOf(openid)},
                       {"headimgurl", origin_ + kAvatarPath + openid}}};
}

std::string WeChat::tokenFor(const std::string& openid) const {
    return md5(openid + " " + appSecret_);
}

}  // namespace standin
