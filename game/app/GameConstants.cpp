#include "game/app/GameConstants.h"

#include "game/app/BuildSettings.h"
#include "game/app/GameCommentUtil.h"

namespace cizora::GameConstants {
namespace {

using namespace std::string_literals;

std::string formUrl(const char* path) {
    return API_BASE_URL + "/" + path + "/";
}

std::string queryUrl(const char* path) {
    return formUrl(path) + "?app=" + APP_ID;
}

}  // namespace

const std::string SIGN_KEY = BuildSettings::kSignKey;
const std::string WX_APP_ID = BuildSettings::kWxAppId;
const std::string WX_APP_SECRET = BuildSettings::kWxAppSecret;

const std::string API_ORIGIN = "http://"s + BuildSettings::kApiHost;
const std::string WEB_ORIGIN = "http://"s + BuildSettings::kWebHost;
const std::string WX_ORIGIN = "https://api.weixin.qq.com";

const std::string PRIVACY_POLICY_URL = WEB_ORIGIN + "/cizorweb_secret.html";
const std::string USER_AGREEMENT_URL = WEB_ORIGIN + "/cizorweb_agreement.html";
const std::string MARKET_URL = "market://details?id="s + BuildSettings::kPackageId;

const std::string API_BASE_URL = API_ORIGIN + "/quillanapi";
const std::string URL_SAVE_USER_INFO = queryUrl("saveUserInfo") + "&app_ename=" + APP_ENAME +
                                       "&app_cname=" + GameCommentUtil::UrlEncode(APP_SERVER_CNAME) +
                                       "&app_version=" + APP_VERSION;
const std::string URL_BASEDATA = queryUrl("basedata") + "&version_number=" + APP_VERSION;
const std::string URL_SAVE_GOLD_COIN = formUrl("saveGoldCoin");
const std::string URL_GET_GOLDCOIN_RECORD = queryUrl("getGoldcoinRecord");
const std::string URL_GET_CASH_RECORD = queryUrl("getCashRecord");
const std::string URL_SAVE_INVITATION = formUrl("saveInvitationV2");
const std::string URL_SAVE_FEEDBACK = formUrl("saveFeedBack");
const std::string URL_BIND_WX_USER = formUrl("bindWxUser");
const std::string URL_APPLY_CASH = formUrl("applyCash");
const std::string URL_SAVE_LUCK_DRAW = formUrl("saveLuckDraw");
const std::string URL_GET_LUCK_DRAW_RECORD = queryUrl("getLuckDrawRecord");
const std::string URL_GET_LUCK_DRAW_NOTICE = queryUrl("getLuckDrawNotice");
const std::string URL_GET_CASH_NOTICE = queryUrl("getCashNotice");
const std::string URL_GET_RANKING = queryUrl("getRanking");
const std::string URL_SAVE_SIGNIN = formUrl("saveSignin");
const std::string URL_GET_FRIEND_INCOME = queryUrl("getFriendIncome");
const std::string URL_GET_FRIEND_RECORD = queryUrl("getFriendRecord");
const std::string URL_GET_FRIEND_GOLDCOIN_RECORD = queryUrl("getFriendGoldCoinRecord");
const std::string URL_SAVE_USER_ALL_PASS = formUrl("saveUserAllPsss");  // The server's own spelling.
const std::string URL_CANCEL_ACCOUNT = queryUrl("cancelAccount");

const std::string URL_WX_ACCESS_TOKEN = WX_ORIGIN + "/sns/oauth2/access_token?appid=" + WX_APP_ID +
                                        "&secret=" + WX_APP_SECRET + "&grant_type=authorization_code";
const std::string URL_WX_USERINFO = WX_ORIGIN + "/sns/userinfo";

}  // namespace cizora::GameConstants
