/*
 * Builds the game server's requests from a table that gives each operation its endpoint, its
 * parameters and the set to be signed. `signedRequest` completes the caller's arguments with the
 * common values, writes the first list, the signature and the second list in that order, and puts
 * the text into the address or the body. Both the lists and the signed set look up their values by
 * name in one map, so a name that neither the caller nor `commonValues` supplies throws. A new
 * operation needs a table entry whose names are all covered that way.
 */
#include "game/net/Operations.h"

#include <set>
#include <vector>

#include <fmt/core.h>

#include "game/app/CustomStringUtil.h"
#include "game/app/GameCommentUtil.h"
#include "game/app/GameConstants.h"
#include "game/app/SignUtil.h"
#include "game/app/UserDefaultUtil.h"

namespace cizora {
namespace {

using namespace GameConstants;
using std::to_string;

// `PlainQuery` and `Query` both travel in the address, but `Query` needs arguments from the
// caller, as `getRanking` needs `ranktype`. `Form` travels as a POST body.
enum class Kind { PlainQuery, Query, Form };

/// The lists are parameter names between blanks. Names, order and signed set are the server's protocol.
struct Operation {
    Kind kind;
    // A reference, so it must name a string that outlives the table, never a temporary.
    const std::string& endpoint;
    std::string_view beforeSignature;
    std::string_view signedSet;
    std::string_view afterSignature;
};

// Stands for the Java side's description of the device, which comes as whole parameters.
constexpr std::string_view kDeviceFragment = "<device>";

// The three names are signed, yet only `uuid` and `userid` are written as parameters here: `app`
// counts for the signature alone.
Operation listQuery(const std::string& endpoint, std::string_view afterSignature = {}) {
    return {Kind::PlainQuery, endpoint, "uuid userid", "app userid uuid", afterSignature};
}

// clang-format off
const Operation kPlayerState{Kind::PlainQuery, URL_SAVE_USER_INFO,
    "uuid type jl_levelid cai_levelid <device>", "app type uuid", "androidid userid"};

// The key is also the tag under which the reply comes back. That is why `saveUserInfo` and
// `saveUserLevel` are separate entries although their requests are built alike. A name may be sent
// without being signed, such as `title` and `context` in `saveFeedBack`.
const std::map<std::string_view, Operation> kOperations{
    {"saveUserInfo", kPlayerState},
    {"saveUserLevel", kPlayerState},
    {"basedata", {Kind::PlainQuery, URL_BASEDATA, "uuid", "app uuid version_number", "androidid userid"}},
    {"cancelAccount", {Kind::PlainQuery, URL_CANCEL_ACCOUNT, "uuid type", "app type uuid", "androidid userid"}},

    {"getGoldcoinRecord", listQuery(URL_GET_GOLDCOIN_RECORD, "androidid")},
    {"getCashRecord", listQuery(URL_GET_CASH_RECORD, "androidid")},
    {"getLuckDrawRecord", listQuery(URL_GET_LUCK_DRAW_RECORD)},
    {"getLuckDrawNotice", listQuery(URL_GET_LUCK_DRAW_NOTICE)},
    {"getCashNotice", listQuery(URL_GET_CASH_NOTICE)},
    {"getFriendIncome", listQuery(URL_GET_FRIEND_INCOME)},
    {"getFriendRecord", listQuery(URL_GET_FRIEND_RECORD)},
    {"getFriendGoldCoinRecord", listQuery(URL_GET_FRIEND_GOLDCOIN_RECORD)},
    {"getFriendRecordNotActive", {Kind::PlainQuery, URL_GET_FRIEND_RECORD,
        "uuid userid notactive", "app userid uuid", ""}},
    {"getRanking", {Kind::Query, URL_GET_RANKING,
        "uuid userid ranktype", "app ranktype userid uuid", "androidid"}},

    {"saveGoldCoin", {Kind::Form, URL_SAVE_GOLD_COIN,
        "userid app uuid goldcoin levelid leveltype event_id event_name ts",
        "userid app uuid goldcoin levelid leveltype event_id ts",
        "androidid mts ots"}},
    {"applyCash", {Kind::Form, URL_APPLY_CASH,
        "userid uuid wx_unionid wx_openid wx_nickname app cash_config_id price price_name price_descr goldcoin is_new "
        "ts is_income",
        "userid app uuid wx_unionid wx_openid price is_new ts",
        "androidid mts ots"}},
    {"saveInvitation", {Kind::Form, URL_SAVE_INVITATION,
        "userid app uuid type invitation_code ts",
        "userid app uuid type invitation_code ts",
        "androidid mts ots"}},
    {"saveFeedBack", {Kind::Form, URL_SAVE_FEEDBACK,
        "userid app uuid type title context ts",
        "userid app uuid type ts",
        "androidid"}},
    {"saveSignin", {Kind::Form, URL_SAVE_SIGNIN,
        "userid app uuid type signin_value last_signin_timer ts",
        "userid app uuid type signin_value last_signin_timer ts",
        "androidid"}},
    {"saveLuckDraw", {Kind::Form, URL_SAVE_LUCK_DRAW,
        "userid app uuid type luck_type award_type award_value ts",
        "userid app uuid type luck_type award_type award_value ts",
        "androidid"}},
    {"saveUserAllPass", {Kind::Form, URL_SAVE_USER_ALL_PASS,
        "userid app uuid type allpass_type allpass_levelid",
        "userid app uuid type",
        "androidid"}},
    {"bindWxUser", {Kind::Form, URL_BIND_WX_USER,
        "userid app uuid type wx_openid wx_nickname wx_avatarurl wx_gender wx_country wx_province wx_city wx_unionid "
        "check",
        "app type userid uuid wx_openid wx_unionid",
        "androidid"}},
};
// clang-format on

// Sent fully URL-encoded, and never signed.
const std::set<std::string_view> kFreeTexts{
    "event_name", "wx_nickname", "price_name", "price_descr", "title", "context",
};

/// What any operation may name without being given it.
Arguments commonValues() {
    // One reading of the clock serves both `ts` and `mts`, so that `ts` equals `mts` plus `ots`.
    // With a local time of 1000 and an offset of -5, they are 995, 1000 and -5.
    const std::int64_t localSeconds = GameCommentUtil::getCurrentSeconds();
    const int offset = UserDefaultUtil::getSysOffTime();
    return {
        {"app", APP_ID},
        {"version_number", APP_VERSION},
        {"uuid", GameCommentUtil::getOpenUUIDValue()},
        {"androidid", GameCommentUtil::getAndroidIDValue()},
        {"type", to_string(GameCommentUtil::getMobileModel())},
        {"userid", to_string(UserDefaultUtil::getUserID())},
        {"jl_levelid", to_string(UserDefaultUtil::getUserJLLevelID())},
        {"cai_levelid", to_string(UserDefaultUtil::getUserCaiLevelID())},
        {"ts", to_string(localSeconds + offset)},
        {"mts", to_string(localSeconds)},
        {"ots", to_string(offset)},
        {"notactive", "1"},
        {"is_income", "1"},
        {"check", "1"},
    };
}

// An empty list must yield no names at all, since an empty name has no value and would make `at`
// throw.
std::vector<std::string> namesIn(std::string_view list) {
    return list.empty() ? std::vector<std::string>() : CustomStringUtil::splitStr(list, " ");
}

// Brings its own leading `&`, so that pieces can be joined without separators. A `wx_openid` of
// `a&b` becomes `&wx_openid=a%26b`.
std::string parameter(const std::string& name, const std::string& value) {
    return "&" + name + "=" + (kFreeTexts.contains(name) ? GameCommentUtil::UrlEncode(value) : escapeValue(value));
}

std::string parameters(std::string_view list, const Arguments& values) {
    std::string text;
    for (const auto& name : namesIn(list)) {
        // The device text already consists of whole parameters, so it goes in without a name or
        // further escaping.
        text += name == kDeviceFragment ? GameCommentUtil::getDeviceInfo() : parameter(name, values.at(name));
    }
    return text;
}

// Signs the values as they are before escaping; escaping them first would change the signature of
// any value with a special character. The device placeholder can't stand in a signed set, because
// it has no value to look up.
std::string signature(std::string_view list, const Arguments& values) {
    SignUtil::Parameters signedSet;
    for (const auto& name : namesIn(list)) signedSet.emplace(name, values.at(name));
    return parameter(SIGN_PARAM_NAME, SignUtil::getSign(signedSet, SIGN_KEY));
}

}  // namespace

// False for an unknown name as well as for operations that need arguments, so it can be asked
// before `signedRequest`, which throws on an unknown name.
bool isPlainQuery(std::string_view operation) {
    const auto found = kOperations.find(operation);
    return found != kOperations.end() && found->second.kind == Kind::PlainQuery;
}

engine::HttpRequest signedRequest(std::string_view operation, Arguments arguments) {
    const auto& [kind, endpoint, beforeSignature, signedSet, afterSignature] = kOperations.at(operation);
    // `merge` keeps keys that are already present, so a caller's value wins over the common one of
    // the same name. Arguments that no list names are never sent.
    arguments.merge(commonValues());
    const std::string text = parameters(beforeSignature, arguments) + signature(signedSet, arguments) +
                             parameters(afterSignature, arguments);
    const std::string tag(operation);
    if (kind == Kind::Form) return {.method = engine::HttpMethod::Post, .url = endpoint, .body = text, .tag = tag};
    return {.url = endpoint + text, .tag = tag};
}

// Escapes blanks, control characters and the few characters in `kSpecial`: `a b&c%` becomes
// `a%20b%26c%25`. The percent sign is among them so that a literal `%26` in a value isn't decoded
// into a separator.
std::string escapeValue(std::string_view value) {
    constexpr std::string_view kSpecial = "&#+%\x7f";
    std::string escaped;
    for (const char c : value) {
        // Where `char` is signed, the bytes of UTF-8 text would be negative and pass the
        // comparison with a blank. As unsigned values they are above it and stay unescaped.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || kSpecial.find(c) != std::string_view::npos) {
            escaped += fmt::format("%{:02X}", byte);
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace cizora
