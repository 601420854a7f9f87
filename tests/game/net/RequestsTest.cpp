/*
 * Calls each request method of HttpRequestUtil and compares what the HTTP layer received with
 * addresses and form bodies written out in full. The fixture fixes the clocks, the device answers
 * and the player's values, so each text is predictable. Signatures are recomputed from a
 * separately spelt parameter string, because the order and encoding that are signed differ from
 * those that are sent.
 */
#include "game/app/BuildSettings.h"
#include "game/app/Md5Util.h"
#include "game/app/UserDefaultUtil.h"
#include "game/net/HttpRequestUtil.h"
#include "tests/rig/EngineTest.h"

// What the server must receive is spelt out here, byte for byte, and shares no table with the client.
namespace cizora {
namespace {

using engine::HttpLane;
using engine::HttpMethod;
using testing::IsEmpty;

class WireForm : public rig::EngineTest {
protected:
    WireForm() {
        clock.setWallTime(std::chrono::system_clock::time_point(std::chrono::milliseconds(1'700'000'000'999)));
        // The device text is already percent-encoded and brings its own leading "&".
        java.answers = {{"getOpenUUIDValue", "U-1"}, {"getAndroidIDValue", "A1"}, {"getDeviceInfo", "&os=a%20b&m=x"}};
        UserDefaultUtil::setUserID(12);
        UserDefaultUtil::setSysOffTime(-30);
        UserDefaultUtil::setUserJLLevelID(5);
        UserDefaultUtil::setUserCaiLevelID(6);
    }

    static HttpRequestUtil& client() { return *HttpRequestUtil::getInstance(); }

    // Hashes the link, an "&" and the MD5 of the key. The link must list the signed parameters in
    // alphabetical order with raw values, such as app=405&userid=12&uuid=U-1, whatever their order
    // in the request.
    static std::string signature(const std::string& link) {
        return "&signature=" + md5(link + "&" + md5(BuildSettings::kSignKey));
    }

    static std::string api(const std::string& path) {
        return std::string("http://") + BuildSettings::kApiHost + "/quillanapi" + path;
    }

    // Takes the sent requests out of the list, so each call must be preceded by exactly one new
    // request. The size check returns before sent[0] could be read from an empty list.
    void expectSent(const engine::HttpRequest& expected) {
        SCOPED_TRACE(expected.tag);
        const auto sent = std::exchange(http.requests, {});
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].tag, expected.tag);
        EXPECT_EQ(sent[0].method, expected.method);
        EXPECT_EQ(sent[0].url, expected.url);
        EXPECT_EQ(sent[0].body, expected.body);
        EXPECT_EQ(sent[0].lane, expected.lane);
    }

    // Method and body keep their defaults here, as the lane does in expectForm().
    void expectImmediateGet(const std::string& tag, const std::string& url) {
        expectSent({.url = url, .tag = tag, .lane = HttpLane::Immediate});
    }

    void expectForm(const std::string& tag, const std::string& path, const std::string& body) {
        expectSent({HttpMethod::Post, api(path), body, tag});
    }
};

TEST_F(WireForm, OfTheQueuedQueries) {
    const std::string player = "/?app=405&uuid=U-1&userid=12";
    const std::string signedPlayer = signature("app=405&userid=12&uuid=U-1");
    // What follows the signature is not part of it: androidid is appended afterwards, and for
    // cancelAccount so is userid. The list of inactive friends shares the path of getFriendRecord
    // and differs by notactive=1, which is sent but not signed.
    const std::pair<std::string, std::string> queries[]{
        {"getGoldcoinRecord", "/getGoldcoinRecord" + player + signedPlayer + "&androidid=A1"},
        {"getCashRecord", "/getCashRecord" + player + signedPlayer + "&androidid=A1"},
        {"getLuckDrawRecord", "/getLuckDrawRecord" + player + signedPlayer},
        {"getLuckDrawNotice", "/getLuckDrawNotice" + player + signedPlayer},
        {"getCashNotice", "/getCashNotice" + player + signedPlayer},
        {"getFriendIncome", "/getFriendIncome" + player + signedPlayer},
        {"getFriendRecord", "/getFriendRecord" + player + signedPlayer},
        {"getFriendRecordNotActive", "/getFriendRecord" + player + "&notactive=1" + signedPlayer},
        {"getFriendGoldCoinRecord", "/getFriendGoldCoinRecord" + player + signedPlayer},
        {"cancelAccount",
         "/cancelAccount/?app=405&uuid=U-1&type=2" + signature("app=405&type=2&uuid=U-1") + "&androidid=A1&userid=12"},
    };
    for (const auto& [name, path] : queries) {
        client().requestData(name);
        expectSent({.url = api(path), .tag = name});
    }
}

TEST_F(WireForm, OfThePlayersState) {
    // The device text appears unchanged; encoding it again would turn a%20b into a%2520b.
    const auto url =
        api("/saveUserInfo/?app=405&app_ename=cizorapp&app_cname=Cizoravesk&app_version=2.2.6.2"
            "&uuid=U-1&type=2&jl_levelid=5&cai_levelid=6&os=a%20b&m=x" +
            signature("app=405&type=2&uuid=U-1") + "&androidid=A1&userid=12");
    client().requestData("saveUserInfo");
    expectSent({.url = url, .tag = "saveUserInfo"});
    // Sends the same address as saveUserInfo but on the immediate lane and under its own tag, so
    // its reply can be told apart.
    client().saveUserLevel();
    expectImmediateGet("saveUserLevel", url);
}

TEST_F(WireForm, OfTheBaseDataAndTheRanking) {
    client().initData();
    expectImmediateGet("basedata", api("/basedata/?app=405&version_number=2.2.6.2&uuid=U-1") +
                                       signature("app=405&uuid=U-1&version_number=2.2.6.2") +
                                       "&androidid=A1&userid=12");
    // Here userid is signed and stands before the signature, while the base data query appends it
    // afterwards.
    client().getRanking(2);
    expectImmediateGet("getRanking", api("/getRanking/?app=405&uuid=U-1&userid=12&ranktype=2") +
                                         signature("app=405&ranktype=2&userid=12&uuid=U-1") + "&androidid=A1");
}

TEST_F(WireForm, OfTheReportsThatCarryBothClocks) {
    // mts is the device clock in whole seconds and ots the stored offset. The ts in the bodies is
    // their sum: 1700000000 - 30 = 1699999970.
    const std::string tail = "&androidid=A1&mts=1700000000&ots=-30";

    // The event name is form-encoded, with the space as "+", "&" as %26 and "=" as %3D, and it is
    // not signed. The last field of the event must not appear in the body at all.
    client().saveGoldCoin({-300, 7, 1, 9, "成 a&b=c", "never sent"});
    expectForm(
        "saveGoldCoin", "/saveGoldCoin/",
        "&userid=12&app=405&uuid=U-1&goldcoin=-300&levelid=7&leveltype=1&event_id=9"
        "&event_name=%E6%88%90+a%26b%3Dc&ts=1699999970" +
            signature("app=405&event_id=9&goldcoin=-300&levelid=7&leveltype=1&ts=1699999970&userid=12&uuid=U-1") +
            tail);

    UserDefaultUtil::setUserWxUnionid("N");
    UserDefaultUtil::setUserWxOpenid("O");
    UserDefaultUtil::setUserWxNickName("成 a");
    // The signature covers the ids, the price, is_new and ts, but not the nickname, the price
    // texts or the coins.
    client().applyCash({3, 30, "0.3元", "a/b", 3000, 1});
    expectForm("applyCash", "/applyCash/",
               "&userid=12&uuid=U-1&wx_unionid=N&wx_openid=O&wx_nickname=%E6%88%90+a&app=405&cash_config_id=3&price=30"
               "&price_name=0.3%E5%85%83&price_descr=a%2Fb&goldcoin=3000&is_new=1&ts=1699999970&is_income=1" +
                   signature("app=405&is_new=1&price=30&ts=1699999970&userid=12&uuid=U-1&wx_openid=O&wx_unionid=N") +
                   tail);

    // The tag stays saveInvitation although the path ends in V2, so a reply is matched by tag and
    // not by address.
    client().saveInvitation("8801");
    expectForm("saveInvitation", "/saveInvitationV2/",
               "&userid=12&app=405&uuid=U-1&type=2&invitation_code=8801&ts=1699999970" +
                   signature("app=405&invitation_code=8801&ts=1699999970&type=2&userid=12&uuid=U-1") + tail);
}

TEST_F(WireForm, OfTheOtherReports) {
    const std::string head = "&userid=12&app=405&uuid=U-1&type=2";

    // These reports end with androidid and leave out mts and ots. Title and text are sent encoded
    // but stay out of the signature.
    client().saveFeedBack("a/b", "成 a");
    expectForm("saveFeedBack", "/saveFeedBack/",
               head + "&title=a%2Fb&context=%E6%88%90+a&ts=1699999970" +
                   signature("app=405&ts=1699999970&type=2&userid=12&uuid=U-1") + "&androidid=A1");

    client().saveSignin("20231115", 3);
    expectForm(
        "saveSignin", "/saveSignin/",
        head + "&signin_value=3&last_signin_timer=20231115&ts=1699999970" +
            signature("app=405&last_signin_timer=20231115&signin_value=3&ts=1699999970&type=2&userid=12&uuid=U-1") +
            "&androidid=A1");

    client().saveLuckDraw(2, 1, 50);
    expectForm(
        "saveLuckDraw", "/saveLuckDraw/",
        head + "&luck_type=2&award_type=1&award_value=50&ts=1699999970" +
            signature("app=405&award_type=1&award_value=50&luck_type=2&ts=1699999970&type=2&userid=12&uuid=U-1") +
            "&androidid=A1");

    // Carries no ts, so the signature covers only the four parameters in head.
    client().saveUserAllPass(1, 800);
    expectForm("saveUserAllPass", "/saveUserAllPsss/",
               head + "&allpass_type=1&allpass_levelid=800" + signature("app=405&type=2&userid=12&uuid=U-1") +
                   "&androidid=A1");
}

TEST_F(WireForm, OfTheWeChatChain) {
    // The WeChat queries have no signature; the "&" inside the code must become %26 or it would
    // start a new parameter.
    client().getWeiXinAccessToken("C&x");
    expectImmediateGet("getWeiXinAccessToken", std::string("https://api.weixin.qq.com/sns/oauth2/access_token?appid=") +
                                                   BuildSettings::kWxAppId + "&secret=" + BuildSettings::kWxAppSecret +
                                                   "&grant_type=authorization_code&code=C%26x");

    client().getWeiXinUserInfo("T#", "O+");
    expectImmediateGet("getWeiXinUserInfo", "https://api.weixin.qq.com/sns/userinfo?access_token=T%23&openid=O%2B");

    // City, province and country are given in this order but sent in reverse. Only the nickname is
    // form-encoded; the picture address and the place names go out as they are.
    client().bindWxUser({"O", "成 a", 1, "zh_CN", "杭州", "浙江", "CN", "http://h/a?s=0", "N"});
    expectForm("bindWxUser", "/bindWxUser/",
               "&userid=12&app=405&uuid=U-1&type=2&wx_openid=O&wx_nickname=%E6%88%90+a&wx_avatarurl=http://h/a?s=0"
               "&wx_gender=1&wx_country=CN&wx_province=浙江&wx_city=杭州&wx_unionid=N&check=1" +
                   signature("app=405&type=2&userid=12&uuid=U-1&wx_openid=O&wx_unionid=N") + "&androidid=A1");
}

TEST_F(WireForm, AValueCannotAddOrCutParametersAndIsSignedRaw) {
    using namespace std::string_literals;
    // The uuid tries to bring in a second userid. Its "&" is sent as %26, so the server still sees
    // one value, while the signature is made over the raw text.
    java.answers = {{"getOpenUUIDValue", "u&userid=1"}, {"getAndroidIDValue", "a#"}};
    // The s suffix keeps the characters after the embedded NUL, which would otherwise end the
    // text. In this field a space becomes %20 and "=" stays, unlike in the event name, where they
    // become "+" and %3D.
    const auto code = "+1 %\0\n\x7f="s;
    client().saveInvitation(code);
    expectForm("saveInvitation", "/saveInvitationV2/",
               "&userid=12&app=405&uuid=u%26userid=1&type=2&invitation_code=%2B1%20%25%00%0A%7F=&ts=1699999970" +
                   signature("app=405&invitation_code=" + code + "&ts=1699999970&type=2&userid=12&uuid=u&userid=1") +
                   "&androidid=a%23&mts=1700000000&ots=-30");
}

TEST_F(WireForm, OnlyWebAddressesAreFetchedAsPictures) {
    // Near misses matter as much as other schemes: a leading space and "httpx" must not pass as
    // http.
    for (const char* url : {"", "file:///etc/passwd", "ftp://h/a.jpg", "h/a.jpg", " http://h", "httpx://h"}) {
        client().loadNetImage(url, 105, 3);
        client().createWeiXinUserHeadImage(url);
    }
    EXPECT_THAT(http.requests, IsEmpty());

    // The scheme is recognised in capitals too, and the address is passed on untouched, without
    // encoding its %20 again. The id and the index travel in the tag, from which the reply handler
    // reads them.
    client().loadNetImage("HTTPS://h/a%20b?x=1&y=2", 105, 3);
    expectImmediateGet("loadNetImage#105#3", "HTTPS://h/a%20b?x=1&y=2");
    client().createWeiXinUserHeadImage("http://h/me");
    expectImmediateGet("createWeiXinUserHeadImage", "http://h/me");
}

TEST_F(WireForm, ANameThatIsNoPlainQuerySendsNothing) {
    // Names must match exactly, including case and trailing spaces. getRanking and saveGoldCoin
    // exist as requests but need arguments, so they can only be sent through their own methods.
    for (const char* name : {"", "BaseData", "basedata ", "getRanking", "saveGoldCoin"}) client().requestData(name);
    EXPECT_THAT(http.requests, IsEmpty());
}

}  // namespace
}  // namespace cizora
