#include "game/net/HttpRequestUtil.h"

#include <map>

#include <fmt/core.h>
#include <strings.h>

#include "game/app/GameConstants.h"
#include "game/app/UserDefaultUtil.h"
#include "game/net/Operations.h"
#include "game/net/Replies.h"

namespace cizora {
namespace {

using engine::HttpLane;
using std::to_string;

void onHttpRequestCompleted(const engine::HttpResponse& response) {
    if (response.succeeded) HttpRequestUtil::getInstance()->jsonDataParse(response.tag, response.body);
}

void send(engine::HttpRequest request, HttpLane lane = HttpLane::Queued) {
    request.lane = lane;
    engine::http().send(std::move(request), onHttpRequestCompleted);
}

void fetch(const std::string& tag, const std::string& url) {
    send({.url = url, .tag = tag}, HttpLane::Immediate);
}

// The addresses come from replies, and must not reach this device's files or other protocols.
void fetchPicture(const std::string& tag, const std::string& url) {
    const auto hasScheme = [&url](std::string_view scheme) {
        return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    if (hasScheme("http://") || hasScheme("https://")) fetch(tag, url);
}

using ReplyParser = void (*)(const Reply&);

const std::map<std::string_view, ReplyParser> kReplyParsers{
    {"saveUserInfo", announcedUserInfoDataParse},
    {"saveUserLevel", userInfoDataParse},
    {"basedata", baseDataParse},
    {"saveGoldCoin", goldCoinOutcomeParse},
    {"saveInvitation", outcomeParse},
    {"applyCash", outcomeParse},
    {"saveFeedBack", outcomeParse},
    {"cancelAccount", outcomeParse},
    {"getGoldcoinRecord", goldcoinRecordDataParse},
    {"getCashRecord", cashRecordDataParse},
    {"getCashNotice", cashNoticeRecordDataParse},
    {"getLuckDrawNotice", luckdrawNoticeRecordDataParse},
    {"getLuckDrawRecord", luckDrawRecordDataParse},
    {"getRanking", rankingRecordDataParse},
    {"getFriendIncome", friendIncomeDataParse},
    {"getFriendRecord", friendRecordDataParse},
    {"getFriendRecordNotActive", friendRecordDataParse},
    {"getFriendGoldCoinRecord", friendGoldCoinRecordDataParse},
    {"getWeiXinAccessToken", wxAccessTokenDataParse},
    {"getWeiXinUserInfo", wxUserInfoDataParse},
    {"bindWxUser", wxUserBindDataParse},
    {"createWeiXinUserHeadImage", headImageParse},
};

constexpr auto kNetImageTag = "loadNetImage";

}  // namespace

void HttpRequestUtil::initData() {
    requestData("basedata", HttpLane::Immediate);
}

void HttpRequestUtil::saveUserLevel() {
    requestData("saveUserLevel", HttpLane::Immediate);
}

void HttpRequestUtil::requestData(const std::string& operation, HttpLane lane) {
    if (isPlainQuery(operation)) send(signedRequest(operation), lane);
}

void HttpRequestUtil::getRanking(int ranktype) {
    send(signedRequest("getRanking", {{"ranktype", to_string(ranktype)}}), HttpLane::Immediate);
}

void HttpRequestUtil::saveGoldCoin(const GoldcoinEventInfo& event) {
    const Arguments arguments{
        {"goldcoin", to_string(event.goldcoin)},   {"levelid", to_string(event.levelid)},
        {"leveltype", to_string(event.leveltype)}, {"event_id", to_string(event.event_id)},
        {"event_name", event.event_name},
    };
    send(signedRequest("saveGoldCoin", arguments));
}

void HttpRequestUtil::applyCash(const CashInfo& tier) {
    const Arguments arguments{
        {"wx_unionid", UserDefaultUtil::getUserWxUnionid()},
        {"wx_openid", UserDefaultUtil::getUserWxOpenid()},
        {"wx_nickname", UserDefaultUtil::getUserWxNickName()},
        {"cash_config_id", to_string(tier.id)},
        {"price", to_string(tier.price)},
        {"price_name", tier.price_name},
        {"price_descr", tier.price_descr},
        {"goldcoin", to_string(tier.goldcoin)},
        {"is_new", to_string(tier.is_new)},
    };
    send(signedRequest("applyCash", arguments));
}

void HttpRequestUtil::saveInvitation(const std::string& invitationCode) {
    send(signedRequest("saveInvitation", {{"invitation_code", invitationCode}}));
}

void HttpRequestUtil::saveFeedBack(const std::string& title, const std::string& context) {
    send(signedRequest("saveFeedBack", {{"title", title}, {"context", context}}));
}

void HttpRequestUtil::saveSignin(const std::string& date, int day) {
    send(signedRequest("saveSignin", {{"signin_value", to_string(day)}, {"last_signin_timer", date}}));
}

void HttpRequestUtil::saveLuckDraw(int luckType, int awardType, int awardValue) {
    const Arguments arguments{
        {"luck_type", to_string(luckType)},
        {"award_type", to_string(awardType)},
        {"award_value", to_string(awardValue)},
    };
    send(signedRequest("saveLuckDraw", arguments));
}

void HttpRequestUtil::saveUserAllPass(int mode, int highestLevel) {
    const Arguments arguments{{"allpass_type", to_string(mode)}, {"allpass_levelid", to_string(highestLevel)}};
    send(signedRequest("saveUserAllPass", arguments));
}

void HttpRequestUtil::getWeiXinAccessToken(const std::string& code) {
    fetch("getWeiXinAccessToken", GameConstants::URL_WX_ACCESS_TOKEN + "&code=" + escapeValue(code));
}

void HttpRequestUtil::getWeiXinUserInfo(const std::string& accessToken, const std::string& openid) {
    const auto query = "?access_token=" + escapeValue(accessToken) + "&openid=" + escapeValue(openid);
    fetch("getWeiXinUserInfo", GameConstants::URL_WX_USERINFO + query);
}

void HttpRequestUtil::bindWxUser(const WxUserInfo& profile) {
    const Arguments arguments{
        {"wx_openid", profile.openid},
        {"wx_nickname", profile.nickname},
        {"wx_avatarurl", profile.headimgurl},
        {"wx_gender", to_string(profile.sex)},
        {"wx_country", profile.country},
        {"wx_province", profile.province},
        {"wx_city", profile.city},
        {"wx_unionid", profile.unionid},
    };
    send(signedRequest("bindWxUser", arguments));
}

void HttpRequestUtil::createWeiXinUserHeadImage(const std::string& url) {
    fetchPicture("createWeiXinUserHeadImage", url);
}

void HttpRequestUtil::loadNetImage(const std::string& url, int imageId, int index) {
    fetchPicture(fmt::format("{}#{}#{}", kNetImageTag, imageId, index), url);
}

void HttpRequestUtil::jsonDataParse(const std::string& tag, const std::string& body) {
    const Reply reply{*this, tag, body};
    if (const auto parser = kReplyParsers.find(tag); parser != kReplyParsers.end()) {
        parser->second(reply);
    } else if (tag.find(kNetImageTag) != std::string::npos) {
        netImageParse(reply);
    }
}

}  // namespace cizora
