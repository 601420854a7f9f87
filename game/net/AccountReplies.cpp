#include <utility>

#include "engine/analytics/Analytics.h"
#include "game/app/GameCommentUtil.h"
#include "game/app/ToastUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/data/DBDataAccess.h"
#include "game/data/Tables.h"
#include "game/net/Json.h"
#include "game/net/Replies.h"
#include "game/net/ReplyLayouts.h"

namespace cizora {
namespace {

using Player = UserDefaultUtil;

void storeClockOffset(int serverSeconds) {
    Player::setSysOffTime(static_cast<int>(serverSeconds - GameCommentUtil::getCurrentSeconds()));
}

void reportRegistration(int isNew) {
    if (isNew != 1) return;
    engine::analytics().report({"__register", {{"userid", "userid-" + std::to_string(Player::getUserID())}}});
}

// Levels solved while the server was out of reach are not taken back.
void raiseJLLevel(int level) {
    if (level > Player::getUserJLLevelID()) Player::setUserJLLevelID(level);
}

void raiseCaiLevel(int level) {
    if (level > Player::getUserCaiLevelID()) Player::setUserCaiLevelID(level);
}

// Applied in this order: the registration event names the id that has just been stored.
constexpr auto kAccountNumbers = std::to_array<std::pair<const char*, void (*)(int)>>({
    {"goldcoin", Player::setUserGoldCoin},
    {"systime", storeClockOffset},
    {"userid", Player::setUserID},
    {"isnew", reportRegistration},
    {"jllevleid", raiseJLLevel},
    {"cailevleid", raiseCaiLevel},
    {"jl_is_allpass", Player::setUserJLIsAllpass},
    {"cai_is_allpass", Player::setUserCaiIsAllpass},
    {"jl_levelid_max", Player::setUserJLLevelIDMax},
    {"cai_levelid_max", Player::setUserCaiLevelIDMax},
});

constexpr auto kAccountTexts = std::to_array<std::pair<const char*, void (*)(const std::string&)>>({
    {"invitation_code", Player::setUserInvitationCode},
    {"wxopenid", Player::setUserWxOpenid},
    {"wxunionid", Player::setUserWxUnionid},
    {"wxavatarurl", Player::setUserWxAvatarurl},
    {"wxnickname", Player::setUserWxNickName},
});

/// A list without rows leaves its table as it is.
template <class Record>
void syncTable(const std::vector<Record>& records) {
    if (!records.empty()) DBDataAccess::getInstance()->replaceConfig(records);
}

void markUsedTiers(const Json& prices) {
    for (const Json& entry : prices.elements()) {
        const int price = entry["price"].integer().value_or(0);
        if (price > 0) Player::setHaveCashNewWithPrice(price, true);
    }
}

std::string coinRefusal(const std::string& reason) {
    if (reason.empty()) return "金币领取失败，请返回首页重试!";
    // The server calls a request illegal when its time stamp is far from its own clock.
    const bool blamesClock = reason.find("非法") != std::string::npos;
    return "金币领取失败：" + reason + (blamesClock ? "\n请确定手机时间是否正正确?" : "");
}

}  // namespace

void userInfoDataParse(const Reply& reply) {
    const Json account = Json::parse(reply.body)["userinfo"];
    for (const auto& [key, apply] : kAccountNumbers) {
        if (const auto number = account[key].integer()) apply(*number);
    }
    for (const auto& [key, apply] : kAccountTexts) {
        if (const auto text = account[key].text()) apply(*text);
    }
}

void announcedUserInfoDataParse(const Reply& reply) {
    userInfoDataParse(reply);
    if (auto* listener = reply.client.getDelegate()) listener->dataRequestCompleted(reply.tag);
}

void baseDataParse(const Reply& reply) {
    const Json json = Json::parse(reply.body);
    auto friendTerms = json["friendconfiglist"].records<FriendConfigInfo>();
    if (friendTerms.size() > 1) friendTerms.resize(1);

    DBDataAccess::getInstance()->beginBatchBaseData();
    syncTable(json["appconfiglist"].records<AppConfigInfo>());
    syncTable(json["cashcofiglist"].records<CashInfo>());
    markUsedTiers(json["cashpricelist"]);
    syncTable(json["gradeconfiglist"].records<GradeInfo>());
    syncTable(json["honorconfiglist"].records<HonorConfigInfo>());
    syncTable(json["tasksconfiglist"].records<TasksConfigInfo>());
    syncTable(friendTerms);
    DBDataAccess::getInstance()->endBatchBaseData();
}

void goldCoinOutcomeParse(const Reply& reply) {
    const auto outcome = Json::parse(reply.body).record<Envelope>();
    if (outcome.isRefusal()) ToastUtil::showToast(coinRefusal(outcome.errMsg), /*longTime=*/true);
}

void outcomeParse(const Reply& reply) {
    const auto outcome = Json::parse(reply.body).record<Envelope>();
    if (auto* listener = reply.client.getDelegate()) {
        listener->dataRequestCompleted(reply.tag, outcome.code, outcome.errMsg);
    }
}

}  // namespace cizora
