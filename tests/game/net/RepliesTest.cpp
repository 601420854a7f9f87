/*
 * Feeds server replies to HttpRequestUtil and checks what they leave behind: callbacks on a
 * ListeningScreen, stored player values, database tables, picture files, toasts and follow-up
 * requests. Most tests pass a body straight to the parser with reply(), while those about
 * listeners and the WeChat binding send real requests and settle them through http.answer() or
 * http.fail(). Toasts and heard entries pile up within a test, so loops over several cases empty
 * them with clearToasts() and takeHeard() to judge each case alone.
 */
#include <climits>

#include <fmt/core.h>

#include "engine/graphics/ImageFile.h"
#include "engine/storage/Settings.h"
#include "game/app/BuildSettings.h"
#include "game/app/UserDefaultUtil.h"
#include "game/net/HttpRequestUtil.h"
#include "tests/game/data/ContentFixture.h"
#include "tests/game/net/ListeningScreen.h"

namespace cizora {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using Player = UserDefaultUtil;

class Replies : public ContentFixture {
protected:
    // Starts from an empty scene, so that texts() later returns only what the replies have put on
    // the screen.
    Replies() { clearToasts(); }

    static HttpRequestUtil& client() { return *HttpRequestUtil::getInstance(); }
    // Skips the transfer: no request needs to be pending, and the tag alone decides how the body
    // is read.
    static void reply(const std::string& tag, const std::string& body) { client().jsonDataParse(tag, body); }

    void clearToasts() { showScene(std::make_shared<engine::Scene>()); }
    // Empties the log while returning it, so the next expectation sees only later callbacks. The
    // records kept in screen stay.
    std::vector<std::string> takeHeard() { return std::exchange(screen.heard, {}); }

    // The order of the tags matters, because the expected callbacks are compared in sequence. The
    // last tag matches no request and must pass silently.
    void replyToEverything(const std::string& body) {
        for (const char* tag : {"saveUserInfo",
                                "saveUserLevel",
                                "basedata",
                                "saveGoldCoin",
                                "saveInvitation",
                                "applyCash",
                                "saveFeedBack",
                                "cancelAccount",
                                "saveSignin",
                                "saveLuckDraw",
                                "saveUserAllPass",
                                "getGoldcoinRecord",
                                "getCashRecord",
                                "getCashNotice",
                                "getLuckDrawNotice",
                                "getLuckDrawRecord",
                                "getRanking",
                                "getFriendIncome",
                                "getFriendRecord",
                                "getFriendRecordNotActive",
                                "getFriendGoldCoinRecord",
                                "getWeiXinAccessToken",
                                "getWeiXinUserInfo",
                                "createWeiXinUserHeadImage",
                                "loadNetImage#1#2",
                                "unknown"}) {
            reply(tag, body);
        }
    }

    // Encodes a blank bitmap through a real file, so sample.jpg stays in the test folder and is
    // overwritten by the next call. Equal sizes are expected to give equal bytes, which lets tests
    // compare a stored picture with a fresh jpeg().
    std::string jpeg(engine::PixelSize size = {8, 8}) const {
        engine::saveJpeg(engine::Bitmap(size), folder() / "sample.jpg");
        return *engine::readFile(folder() / "sample.jpg");
    }

    // Openid, unionid, picture address, nickname: the expectations list their values in this
    // order.
    static std::vector<std::string> weChatIdentity() {
        return {Player::getUserWxOpenid(), Player::getUserWxUnionid(), Player::getUserWxAvatarurl(),
                Player::getUserWxNickName()};
    }

    // Walks the chain by answering each request as it appears: the token reply triggers
    // getWeiXinUserInfo, whose reply triggers bindWxUser. It stops with bindWxUser sent but
    // unanswered, so the caller chooses how the binding ends.
    void bindUpToTheLastReply() {
        client().getWeiXinAccessToken("code");
        http.answer("getWeiXinAccessToken", R"({"access_token":"T0KEN","openid":"O"})");
        http.answer("getWeiXinUserInfo", R"({"openid":"O","unionid":"N","headimgurl":"http://h/me","nickname":"明",
            "sex":2,"country":"c","province":"p","city":"t"})");
    }

    ListeningScreen screen;
    // Ordinary replies and binding results are announced by separate sources, hence two
    // subscriptions. Both are declared after screen and are therefore destroyed before the object
    // they refer to.
    Listening listening = listen(client(), screen);
    Listening binding = listen(client().weiXinBinding(), screen);
};

TEST_F(Replies, OneThatHoldsNothingReachesOnlyThoseWhoAlwaysHear) {
    // Covers empty and non-JSON text, roots that are not objects, invalid UTF-8, cut-off or
    // trailing input, right keys with wrong types, and nesting 100,000 levels deep. A body that
    // merely starts well must count as unreadable as a whole: if {"code":"success"} followed by
    // more text were accepted, "saveInvitation|success|" would be heard instead of
    // "saveInvitation||".
    const std::string bodies[]{
        "",
        "<html>502</html>",
        "[1]",
        "null",
        "\xff\xfe",
        R"({"code":"success","cashlist":[{)",
        R"({"code":"success"} and more)",
        R"({"code":"success",})",
        R"({"code":1,"errMsg":null,"userinfo":[]})",
        R"({"cashlist":[],"luckdrawlist":{"notice_text":"x"},"rankinglist":[1,null],"friendgoldcoinlist":"x"})",
        std::string(100'000, '['),
        R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
    };
    for (const auto& body : bodies) {
        replyToEverything(body);
        // Twelve of the 26 tags report even without content, so a waiting screen still gets its
        // callback. The two "not bound" entries come from the access token and user info replies;
        // the head picture reply adds nothing.
        EXPECT_THAT(takeHeard(),
                    ElementsAre("saveUserInfo", "saveInvitation||", "applyCash||", "saveFeedBack||", "cancelAccount||",
                                "coins", "cash", "income", "friends", "friends", "not bound", "not bound"))
            << body.substr(0, 80);
    }
    // The failed binding is the only thing shown to the player. A coin report with such a reply
    // raises no toast, unlike one refused with the code "fail".
    EXPECT_THAT(texts(), Each("绑定失败"));
    // Neither the token reply nor the user info reply may carry the chain on when its values are
    // missing.
    EXPECT_THAT(http.requests, IsEmpty());
}

TEST_F(Replies, GoToWhoeverListensWhenTheyArriveAndAFailedTransferToNobody) {
    // Three requests for three outcomes: a failed transfer while screen listens, an answer while
    // only next listens, and an answer when nobody does.
    for (int i = 0; i < 3; ++i) client().requestData("cancelAccount");
    http.fail("cancelAccount");
    ListeningScreen next;
    Listening nextListening = listen(client(), next);
    // All requests were sent while screen was listening, yet it hears nothing: the receiver is
    // determined when the reply arrives, not when the request is made.
    listening.reset();
    http.answer("cancelAccount", R"({"code":"fail","errMsg":"不行"})");
    nextListening.reset();
    http.answer("cancelAccount", "{}");
    EXPECT_THAT(screen.heard, IsEmpty());
    EXPECT_THAT(next.heard, ElementsAre("cancelAccount|fail|不行"));
}

TEST_F(Replies, AnIntegerIsOnlyANumberWrittenAsOneThatFits) {
    // Each text is pasted in as the value of friendCount. The fourth case smuggles in a second
    // friendCount, and the result 1 shows that the first one wins. Quoted numbers, fractions,
    // exponents and values beyond the int range give 0, even where the value is whole, as in 25.0,
    // and nothing is clamped: 2147483648 becomes 0, not INT_MAX.
    const std::pair<std::string, int> cases[]{
        {"-30", -30},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {R"(1,"friendCount":2)", 1},
        {R"("25")", 0},
        {"25.0", 0},
        {"2e3", 0},
        {"2147483648", 0},
        {"true", 0},
        {"99999999999999999999999", 0},
        {"0.0000000000000001e-2147483639", 0},
    };
    for (const auto& [json, count] : cases) {
        // The 7 in the same object must survive each case, so a bad number costs only its own
        // field.
        reply("getFriendIncome", R"({"totalActiveGoldCoin":7,"friendCount":)" + json + "}");
        EXPECT_THAT(screen.income, FieldsAre(0, 0, 7, 0, count)) << json;
    }
}

TEST_F(Replies, TheAccountIsStoredButLevelsOnlyRise) {
    // The 999 ms check that the clock is cut to whole seconds: systime 1700001000 minus 1700000000
    // stores an offset of 1000.
    clock.setWallTime(std::chrono::system_clock::time_point(1'700'000'000'999ms));
    Player::setUserGoldCoin(500);
    Player::setUserJLLevelID(12);
    Player::setUserCaiLevelID(12);
    // The coins drop from 500 to 200 because the server's balance replaces the local one, but each
    // level keeps the higher value: 12 beats 9, and 15 beats 12. The nickname holds an escaped NUL
    // and is stored only up to it.
    reply("saveUserInfo", R"({"userinfo":{"isnew":1,"goldcoin":200,"systime":1700001000,"userid":4711,"jllevleid":9,
        "cailevleid":15,"jl_is_allpass":1,"cai_is_allpass":2,"jl_levelid_max":800,"cai_levelid_max":180,
        "invitation_code":"88","wxopenid":"O","wxunionid":"N","wxavatarurl":"A","wxnickname":"明\u0000cut"}})");
    std::vector<int> stored;
    for (const char* key : {"userGoldCoin", "sysOffTime", "userid", "userJLLevelID", "userCaiLevelID",
                            "userJLIsAllpass", "userCaiIsAllpass", "userJLLevelIDMax", "userCaiLevelIDMax"}) {
        // The fallback of -1 occurs in none of the expected values, so a key that was never
        // written shows up.
        stored.push_back(engine::settings().getInt(key, -1));
    }
    EXPECT_THAT(stored, ElementsAre(200, 1000, 4711, 12, 15, 1, 2, 800, 180));
    EXPECT_EQ(Player::getUserInvitationCode(), "88");
    EXPECT_THAT(weChatIdentity(), ElementsAre("O", "N", "A", "明"));

    // A field of the wrong type or left out changes nothing: the coins stay at 200 instead of
    // taking "1" or falling to 0, and the other three identity texts remain. An empty nickname, in
    // contrast, is a real value and clears the old one.
    reply("saveUserLevel", R"({"userinfo":{"isnew":0,"goldcoin":"1","jllevleid":13,"cailevleid":1,"wxnickname":""}})");
    EXPECT_EQ(Player::getUserGoldCoin(), 200);
    EXPECT_EQ(std::pair(Player::getUserJLLevelID(), Player::getUserCaiLevelID()), std::pair(13, 15));
    EXPECT_THAT(weChatIdentity(), ElementsAre("O", "N", "A", ""));

    // Only the first reply had isnew 1, so the second, with isnew 0, must not register the player
    // again.
    ASSERT_THAT(analytics.names, ElementsAre("__register"));
    EXPECT_EQ(analytics.events[0].attributes.at("userid"), "userid-4711");
    EXPECT_THAT(screen.heard, ElementsAre("saveUserInfo"));
}

TEST_F(Replies, TheBaseDataReplacesEachTableThatItHasRowsFor) {
    // Both app rows claim the id 7, so storing them under that id would make them collide. In
    // cashpricelist only the first entry is usable; the others are zero, a quoted number and a
    // bare number.
    reply("basedata", R"({
        "appconfiglist":[{"id":7,"name":"n","cname":"c","startnum":1,"addnum":2,"removenum":3,"config_params":"a='1'",
            "app":405,"type":1,"version_number":"v","remarks":"r","sortby":4,"status":1},
            {"id":7,"type":1,"sortby":5,"status":1}],
        "cashcofiglist":[{"id":8,"price":30,"price_name":"n","price_descr":"d","goldcoin":3000,"is_new":1,"status":1}],
        "cashpricelist":[{"price":30},{"price":0},{"price":"50"},100],
        "gradeconfiglist":[{"id":9,"grade":2,"grade_name":"n","grade_descr":"d","beginnum":3,"endnum":4,"sortby":5,
            "status":1,"gold_coin":6,"watch_video":7,"config_params":"p"}],
        "honorconfiglist":[{"honor_no":"H"}], "tasksconfiglist":[{"tasks_no":"T"}],
        "friendconfiglist":[{"id":1,"active_goldcoin":2,"contribution_percent":3,"share_desc":"s","income_desc":"i",
            "active_desc":"a","config_params":"p","scancode_desc":"q","status":1},{"id":2,"status":1}]})");
    EXPECT_THAT(content().getCashList(), ElementsAre(FieldsAre(8, 30, "n", "d", 3000, 1, 0, 1)));

    // An empty list, an object in place of a list and a list holding only null offer no rows, so
    // those tables keep their content. The cash list does bring a row, which replaces the old
    // table entirely: row 8 is gone, and fields missing from row 2 become 0 or empty.
    reply("basedata", R"({"appconfiglist":[],"gradeconfiglist":{},"friendconfiglist":[null],
        "cashcofiglist":[{"id":2,"status":1}]})");
    reply("basedata", "<html>");
    EXPECT_THAT(content().getCashList(), ElementsAre(FieldsAre(2, 0, "", "", 0, 0, 0, 1)));
    // The rows come back numbered 1 and 2, not with the 7 they were sent with.
    EXPECT_THAT(content().getAppConfigList(1),
                ElementsAre(FieldsAre(1, "n", "c", 1, 2, 3, "a='1'", 405, 1, "v", "r", 4, 1),
                            FieldsAre(2, "", "", 0, 0, 0, "", 0, 1, "", "", 5, 1)));
    EXPECT_THAT(content().getGradeInfo(3), FieldsAre(9, 2, "n", "d", 3, 4, 5, 1, 6, 7, "p"));
    EXPECT_THAT(content().getFriendConfigInfo(), FieldsAre(1, 2, 3, "s", "i", "a", "p", "q", 1));
    // Joining three tables without a condition yields the product of their row counts. Exactly one
    // result therefore proves that each holds one row, and so that only the first of the two
    // friend rows was stored.
    EXPECT_THAT(db().searchData("select honor_no, tasks_no from honor_config, tasks_config, friend_config"),
                ElementsAre(DBUtil::RowMap{{"honor_no", "H"}, {"tasks_no", "T"}}));
    // The later replies carry no price list, so 30 must still be known from the first.
    for (const int price : {0, 30, 50, 100}) EXPECT_EQ(Player::isHaveCashNewWithPrice(price), price == 30) << price;
}

TEST_F(Replies, ARefusedCoinEventIsExplainedInALongToast) {
    // A refusal without a reason has its own wording, and the third reason adds a line asking the
    // player to check the phone's clock.
    const std::pair<std::string, std::string> cases[]{
        {"", "金币领取失败，请返回首页重试!"},
        {"太多了", "金币领取失败：太多了"},
        {"请求非法", "金币领取失败：请求非法\n请确定手机时间是否正正确?"},
    };
    for (const auto& [reason, toast] : cases) {
        clearToasts();
        reply("saveGoldCoin", R"({"code":"fail","errMsg":")" + reason + "\"}");
        // A success shows no toast of its own, so after 4 s the refusal must still be the only
        // text.
        reply("saveGoldCoin", R"({"code":"success"})");
        wait(4s);
        EXPECT_THAT(texts(), ElementsAre(toast));
    }
}

TEST_F(Replies, HistoriesKeepTheirOrderAndEachRowStandsAlone) {
    // The bare 7 between the rows is skipped without ending the list. The last row gives only its
    // coins, and its other fields must be 0 or empty rather than carried over from the first row.
    reply("getGoldcoinRecord", R"({"totaytotalgold":90,"goldcoinlist":[
        {"goldcoin":-3,"levelid":4,"leveltype":1,"event_id":5,"event_name":"e","created_at":"t"},7,{"goldcoin":6}]})");
    EXPECT_THAT(screen.coins,
                FieldsAre(90, ElementsAre(FieldsAre(-3, 4, 1, 5, "e", "t"), FieldsAre(6, 0, 0, 0, "", ""))));

    // Numbers and texts each differ from one another, so two swapped fields would be noticed.
    reply("getCashRecord", R"({"cashlist":[{"userid":1,"uuid":"u","wx_openid":"o","wx_nickname":"w","app":2,
        "cash_config_id":3,"price":4,"price_name":"n","price_descr":"d","goldcoin":5,"is_new":6,"created_at":"t",
        "status":7,"status_name":"s","audit_time":"a"}]})");
    EXPECT_THAT(screen.cash.cashlist,
                ElementsAre(FieldsAre(1, "u", "o", "w", 2, 3, 4, "n", "d", 5, 6, "t", 7, "s", "a")));

    reply("getLuckDrawRecord",
          R"({"luckdrawlist":[{"luck_type":2,"luck_type_name":"n","award_type":1,"award_value":3,"created_at":"t"}]})");
    EXPECT_THAT(screen.wins.luckdrawlist, ElementsAre(FieldsAre(2, "n", 1, 3, "t")));
}

TEST_F(Replies, NoticesAreTheTextsOfTheirOwnList) {
    // Both tags get the same body, so each must pick its own list. The numeric notice_text is
    // dropped instead of being turned into "1", and the lucky draw row has no text, which leaves
    // an empty list.
    const auto body = R"({"cashlist":[{"notice_text":1},{"notice_text":"提现"}],"luckdrawlist":[{}]})";
    reply("getCashNotice", body);
    EXPECT_THAT(screen.notices.noticelist, ElementsAre("提现"));
    reply("getLuckDrawNotice", body);
    EXPECT_THAT(screen.notices.noticelist, IsEmpty());
}

TEST_F(Replies, ARankingOfTenThousandRowsArrivesWhole) {
    std::string body = R"({"usertop":1,"jllevelid":2,"cailevelid":3,"goldcointotal":4,"rankinglist":[)";
    // Adds 9,999 empty rows; the filled one after the loop makes 10,000 and proves that the end of
    // the list is read too.
    for (int i = 1; i < 10'000; ++i) body += "{},";
    body += R"({"id":5,"wx_avatarurl":"a","wx_nickname":"n","wx_gender":1,"jl_levelid":6,"cai_levelid":7,
        "gold_coin_total":8}]})";
    reply("getRanking", body);
    ASSERT_THAT(screen.ranking, FieldsAre(1, 2, 3, 4, SizeIs(10'000)));
    // wx_gender was sent as the number 1 but is kept as text, so it arrives empty.
    EXPECT_THAT(screen.ranking.rankinglist.back(), FieldsAre(5, "a", "n", "", 6, 7, 8));
}

TEST_F(Replies, ReferralsCarryTheirTotalsFriendsAndCredits) {
    reply("getFriendIncome", R"({"totayActiveGoldCoin":1,"totayContributionGoldCoin":2,"totalActiveGoldCoin":3,
        "totalContributionGoldCoin":4,"friendCount":5})");
    EXPECT_THAT(screen.income, FieldsAre(1, 2, 3, 4, 5));

    reply("getFriendRecordNotActive", R"({"friendlist":[{"friend_userid":9,"friend_wx_nickname":"n"}]})");
    ASSERT_THAT(screen.friends.friendlist, SizeIs(1));
    EXPECT_EQ(screen.friends.friendlist[0].friend_userid, 9);
    EXPECT_EQ(screen.friends.friendlist[0].friend_wx_nickname, "n");

    // Only three fields are sent; the rest must come out as 0 or empty.
    reply("getFriendGoldCoinRecord", R"({"friendgoldcoinlist":[{"friend_userid":9,"goldcoin":8,"event_name":"e"}]})");
    EXPECT_THAT(screen.credits.friendgoldcoinlist, ElementsAre(FieldsAre(0, 0, 9, 0, "", "", 8, 0, "e", "", 0)));
}

TEST_F(Replies, TheWeChatChainBindsTheAccountAndKeepsNoSecret) {
    bindUpToTheLastReply();
    EXPECT_THAT(http.requests.at(1).url, testing::EndsWith("?access_token=T0KEN&openid=O"));
    EXPECT_THAT(http.requests.at(2).body, HasSubstr("&wx_gender=2&wx_country=c&wx_province=p&wx_city=t"));
    // The identity is known by now, but the account counts as logged in only once bindWxUser has
    // been answered.
    EXPECT_FALSE(Player::getUserWxIsLogin());

    // A readable reply with an unfamiliar code still binds, whereas the code "fail" and unreadable
    // bodies refuse.
    http.answer("bindWxUser", R"({"code":"anything else"})");
    EXPECT_TRUE(Player::getUserWxIsLogin());
    EXPECT_THAT(weChatIdentity(), ElementsAre("O", "N", "http://h/me", "明"));
    EXPECT_THAT(texts(), ElementsAre("绑定成功"));
    http.answer("createWeiXinUserHeadImage", jpeg());
    EXPECT_THAT(screen.heard, ElementsAre("bound", "head picture"));
    EXPECT_EQ(engine::readFile(folder() / "user_head_image.jpg"), jpeg());

    // Gathers all log lines and the content of each file in the test folder, so the access token
    // and the app secret are looked for wherever the chain may have written them.
    auto written = logLines;
    for (const auto& file : std::filesystem::directory_iterator(folder())) written.push_back(*engine::readFile(file));
    for (const char* secret : {"T0KEN", BuildSettings::kWxAppSecret}) {
        EXPECT_TRUE(testing::Value(written, Each(Not(HasSubstr(secret)))));
    }
}

TEST_F(Replies, ARefusedOrUnreadableBindingForgetsTheIdentity) {
    const std::pair<std::string, std::string> cases[]{
        {R"({"code":"fail","errMsg":"已被绑定"})", "绑定失败：已被绑定"},
        {R"({"code":"fail"})", "绑定失败"},
        {"", "绑定失败"},
        {"<html>502</html>", "绑定失败"},
    };
    for (const auto& [body, toast] : cases) {
        SCOPED_TRACE(body);
        clearToasts();
        bindUpToTheLastReply();
        http.answer("bindWxUser", body);
        EXPECT_THAT(texts(), ElementsAre(toast));
        // Exactly one callback per refusal; taking it here keeps the next case from seeing it.
        EXPECT_THAT(takeHeard(), ElementsAre("not bound"));
        EXPECT_THAT(weChatIdentity(), Each(""));
        EXPECT_FALSE(Player::getUserWxIsLogin());
    }
}

TEST_F(Replies, OnlyARealPictureReplacesTheStoredOneAndIsAnnounced) {
    // 1024 pixels is the widest head picture accepted here; the 1025 used further down is refused.
    const std::string picture = jpeg({1024, 8});
    // The tag carries the picture id and the index: 105 names the file 105.jpg, and 3 is what the
    // listener is told.
    reply("loadNetImage#105#3", picture);
    reply("createWeiXinUserHeadImage", picture);
    EXPECT_THAT(takeHeard(), ElementsAre("picture 3", "head picture"));

    std::string gigantic = picture;
    // Five bytes lie between the start of the marker and the height: the marker FF C0, a two-byte
    // length and one byte of precision. F0 01 makes each side 61,441 pixels, and having no zero
    // byte keeps the C string from ending early.
    gigantic.replace(picture.find("\xff\xc0") + 5, 4, "\xf0\x01\xf0\x01");  // The frame header's height and width.
    // Appends 2 MiB of spaces to a valid picture, so only its size in bytes can be the reason to
    // refuse it.
    const std::string heavy = picture + std::string(2 << 20, ' ');
    // Few bytes, but wider than a head picture: a flat one 4096 across takes a dozen frames to decode.
    const std::string wide = jpeg({1025, 8});
    for (const auto& body :
         {std::string(), std::string("<html>404</html>"), picture.substr(0, 40), gigantic, heavy, wide}) {
        reply("loadNetImage#105#3", body);
        reply("createWeiXinUserHeadImage", body);
    }
    EXPECT_EQ(engine::readFile(folder() / "105.jpg"), picture);
    EXPECT_EQ(engine::readFile(folder() / "user_head_image.jpg"), picture);

    // A folder of that name blocks the file, so even a good picture cannot be stored and must not
    // be announced.
    std::filesystem::create_directory(folder() / "106.jpg");
    reply("loadNetImage#106#3", picture);
    EXPECT_THAT(screen.heard, IsEmpty());
}

TEST_F(Replies, OnlyADecimalIdNamesAPictureFile) {
    const std::string picture = jpeg();
    const auto fileCount = [this] { return std::distance(std::filesystem::directory_iterator(folder()), {}); };
    // Counted after jpeg() has left sample.jpg behind, so that file does not disturb the
    // comparison.
    const auto before = fileCount();
    // The accepted form is a decimal id, then an index. These tails try path parts in the id, an
    // empty id, a word, a missing index and one part too many.
    for (const char* tail : {"#../x#1", "#1/../x#1", "##1", "#share_image#1", "#1", "#1#2#3"}) {
        reply(std::string("loadNetImage") + tail, picture);
    }
    EXPECT_EQ(fileCount(), before);
    EXPECT_THAT(screen.heard, IsEmpty());
}

}  // namespace
}  // namespace cizora
