#include <climits>
#include <csignal>
#include <cstdio>

#include "engine/graphics/ImageFile.h"
#include "engine/http/Detours.h"
#include "game/app/GameConstants.h"
#include "game/app/UserDefaultUtil.h"
#include "game/net/HttpRequestUtil.h"
#include "game/net/Json.h"
#include "game/net/Operations.h"
#include "standin/Store.h"
#include "tests/game/data/ContentFixture.h"
#include "tests/game/net/ListeningScreen.h"
#include "tests/rig/Connection.h"

namespace cizora {
namespace {

using namespace std::chrono_literals;
using engine::HttpRequest;
using testing::_;
using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::SizeIs;
using Player = UserDefaultUtil;

// The clock's time at the start of a test, which records carry until a test shifts it. Twelve
// hours later is 2026-03-15 00:00.
constexpr auto kNoon = "2026-03-14 12:00";

/// The game's real client against the stand-in, over real HTTP.
class StandIn : public ContentFixture {
protected:
    // A test that needs a second player calls playOn again; the accounts stay on the server, which
    // playOn leaves alone.
    StandIn() { playOn("first"); }

    static HttpRequestUtil& client() { return *HttpRequestUtil::getInstance(); }

    /// Starts the game on that device with none of its settings, so that all it knows comes from the server.
    void playOn(const std::string& device) {
        restart();
        // The installed database stays and everything else in the folder goes. remove throws on a
        // folder that still has something in it, so the game's folder has to be flat here.
        for (const auto& file : std::filesystem::directory_iterator(folder())) {
            if (file.path() != installedFile()) std::filesystem::remove(file);
        }
        restart();
        // This answer tells the devices apart: after playOn("first") the requests carry
        // uuid=first, and the server finds the account by it.
        java.answers["getOpenUUIDValue"] = device;
        Player::init();
        showScene(std::make_shared<engine::Scene>());
        // Drops what the previous player's replies left, before the new listener fills the same
        // object.
        screen = {};
        listening = listen(client(), screen);
    }

    const ListeningScreen& ask(const std::string& query) {
        client().requestData(query);
        awaitReplies();
        return screen;
    }

    const RankingList& ranking(int type) {
        client().getRanking(type);
        awaitReplies();
        return screen.ranking;
    }

    // The request comes first, so the result is the server's balance and replaces whatever the
    // game had kept locally.
    int balanceAtHome() {
        ask("saveUserInfo");
        return Player::getUserGoldCoin();
    }

    // A negative amount spends coins. The level 7, its type 1 and the event 2 are fixed, and the
    // history test expects them back.
    void earn(int coins, const std::string& name = "奖励") {
        client().saveGoldCoin({.goldcoin = coins, .levelid = 7, .leveltype = 1, .event_id = 2, .event_name = name});
        awaitReplies();
    }

    void reach(int crosswordLevel, int pictureLevel) {
        Player::setUserJLLevelID(crosswordLevel);
        Player::setUserCaiLevelID(pictureLevel);
        client().saveUserLevel();
        awaitReplies();
    }

    void bindWeChat(const std::string& code) {
        client().getWeiXinAccessToken(code);
        awaitReplies();
    }

    /// The last reply's "code" and "errMsg".
    std::string outcome() {
        // Everything after the first '|' of the last entry is kept, so an entry ending in
        // "|fail|金币不足" gives "fail|金币不足". At least one reply must have been heard, since back()
        // needs an entry.
        awaitReplies();
        return screen.heard.back().substr(screen.heard.back().find('|') + 1);
    }

    std::string withdraw(const CashInfo& tier) {
        client().applyCash(tier);
        return outcome();
    }

    std::string enterCode(const std::string& code) {
        client().saveInvitation(code);
        return outcome();
    }

    CashList tiers() {
        ask("basedata");
        return content().getCashList();
    }

    std::string ownCode() {
        ask("saveUserInfo");
        return Player::getUserInvitationCode();
    }

    // The callback writes into the local body, so the wait must come before the return; a later
    // reply would write to a string that is gone.
    std::string bodyOf(const HttpRequest& request) {
        std::string body;
        http.send(request, [&](const auto& response) { body = response.body; });
        awaitReplies();
        return body;
    }

    // Opens the server's own database file a second time, with write access, so that a test can
    // count rows or plant a trigger while the server runs.
    standin::Store ledger() const {
        return {server.options().dataFolder / "standin.db", engine::Database::Access::ReadWrite};
    }

    // Members go in reverse order: the listener before the screen it fills, and the connection
    // before the server it was given.
    rig::LocalServer server;
    rig::Connection connection{*this, server};
    ListeningScreen screen;
    Listening listening;
};

TEST_F(StandIn, RegistersAPlayerOnceAndKeepsCoinsWonBeforeThat) {
    earn(90);
    EXPECT_EQ(balanceAtHome(), 90);
    EXPECT_GT(Player::getUserID(), 0);
    EXPECT_THAT(Player::getUserInvitationCode(), MatchesRegex("[1-9][0-9]{5}"));

    // The local 5000 has to give way to the server's 90, and this second saveUserInfo must not
    // count as another registration.
    Player::setUserGoldCoin(5000);
    EXPECT_EQ(balanceAtHome(), 90);
    EXPECT_THAT(analytics.names, ElementsAre("__register"));
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(StandIn, TheAccountSurvivesARestartOnAnotherPort) {
    earn(700);
    reach(12, 5);
    bindWeChat("code");
    const auto before = std::tuple(Player::getUserID(), Player::getUserInvitationCode(), Player::getUserWxNickName());

    server.restart();
    // Wipes the local copy, so the values compared below can come only from what the server kept
    // through its restart.
    playOn("first");
    EXPECT_EQ(balanceAtHome(), 700);
    EXPECT_EQ(Player::getUserJLLevelID(), 12);
    EXPECT_EQ(Player::getUserCaiLevelID(), 5);
    EXPECT_EQ(std::tuple(Player::getUserID(), Player::getUserInvitationCode(), Player::getUserWxNickName()), before);
    // Fetches the avatar as well, because its address has to lead to an image after the restart
    // too.
    EXPECT_TRUE(engine::decodeImage(bodyOf({.url = Player::getUserWxAvatarurl()})));
}

TEST_F(StandIn, TheCoinHistoryIsNewestFirstAndCountsOnlyTodaysGains) {
    earn(500);
    // Noon plus twelve hours is the midnight that begins 15 March. The 500 is then yesterday's and
    // the -300 is no gain, which leaves 90 as today's total.
    clock.shiftWallTime(12h);
    // The name holds characters with a meaning in form bodies and in JSON, and has to come back
    // unchanged.
    earn(90, "a&b=c \"100%\"+");
    earn(-300);
    const auto& history = ask("getGoldcoinRecord").coins;
    EXPECT_EQ(history.totaytotalgold, 90);
    EXPECT_THAT(history.goldcoinlist,
                ElementsAre(FieldsAre(-300, 7, 1, 2, "奖励", "2026-03-15 00:00"),
                            FieldsAre(90, _, _, _, "a&b=c \"100%\"+", _), FieldsAre(500, _, _, _, _, kNoon)));
    // The balance is 500 + 90 - 300 = 290 by now, so this sum would not fit an int. It has to stop
    // at INT_MAX instead of wrapping round.
    earn(INT_MAX);
    EXPECT_EQ(balanceAtHome(), INT_MAX);
}

TEST_F(StandIn, AReplayAfterTheLastLevelResetsThatModeAloneAndKeepsItsRank) {
    reach(900, 40);
    client().saveUserAllPass(1, 900);
    awaitReplies();
    // Level 2 is below 900 but follows the report that the mode was passed, so it is taken as a
    // replay, while the ranking goes on showing 900.
    reach(2, 40);
    EXPECT_EQ(Player::getUserJLLevelID(), 2);
    EXPECT_EQ(Player::getUserJLIsAllpass(), 1);
    EXPECT_EQ(Player::getUserCaiIsAllpass(), 0);
    EXPECT_EQ(ranking(0).jllevelid, 900);

    client().saveUserAllPass(2, 40);
    awaitReplies();
    // The picture mode has just been reported as passed, so its step from 40 back to 1 counts. The
    // crossword mode has no new report, so a 1 sent from level 2 leaves it at 2.
    reach(1, 1);
    EXPECT_EQ(Player::getUserJLLevelID(), 2);
    EXPECT_EQ(Player::getUserCaiLevelID(), 1);
    EXPECT_EQ(Player::getUserCaiIsAllpass(), 1);
}

TEST_F(StandIn, TheBaseDataRestoresThePackagedConfiguration) {
    ask("basedata");
    const auto readOnly = engine::Database::Access::ReadOnly;
    standin::Store packaged(server.options().packagedDatabase, readOnly);
    standin::Store installed(installedFile(), readOnly);
    for (const std::string table : {"app_config", "grade_config", "cash_config", "friend_config"}) {
        const auto query = "select * from " + table + " order by rowid";
        // Two empty tables would compare as equal, so the installed one must have rows before the
        // comparison means anything.
        EXPECT_THAT(installed.rows(query), Not(IsEmpty())) << table;
        EXPECT_EQ(installed.rows(query), packaged.rows(query)) << table;
    }
}

TEST_F(StandIn, AWeChatCodeIsAlwaysTheSameUserAndBindsOneAccount) {
    bindWeChat("a code & more");
    const std::string nickname = Player::getUserWxNickName();
    EXPECT_THAT(texts(), ElementsAre("绑定成功"));
    EXPECT_THAT(nickname, Not(IsEmpty()));
    EXPECT_TRUE(engine::fileExists(folder() / GameConstants::USER_HEAD_IMAGE_FILE));

    playOn("second");
    bindWeChat("a code & more");
    // The same code stands for the same WeChat user, who already belongs to the first account.
    // Another code is another user, and that one can be bound here.
    EXPECT_THAT(texts(), ElementsAre("绑定失败：该微信已绑定其他帐号"));
    bindWeChat("another code");
    EXPECT_TRUE(Player::getUserWxIsLogin());
    EXPECT_NE(Player::getUserWxNickName(), nickname);
}

TEST_F(StandIn, WeChatRefusesAWrongSecretOrToken) {
    const auto tokenUrl = GameConstants::WX_ORIGIN + "/sns/oauth2/access_token?appid=" + GameConstants::WX_APP_ID;
    EXPECT_THAT(bodyOf({.url = tokenUrl + "&secret=0&grant_type=authorization_code&code=c"}), Not(HasSubstr("openid")));
    client().getWeiXinUserInfo("guessed", "someone");
    awaitReplies();
    EXPECT_THAT(texts(), ElementsAre("绑定失败"));
}

TEST_F(StandIn, AWithdrawalCostsItsConfiguredCoinsAndSaysThatNothingIsPaid) {
    CashInfo tier = tiers().front();
    // The tier now claims to cost 1 coin while cost keeps the configured number. If the server
    // went by the request, a balance of cost - 1 would be enough.
    const int cost = std::exchange(tier.goldcoin, 1);
    earn(cost - 1);
    // Both conditions fail at this point, the binding and the balance, and the missing binding is
    // the one reported.
    EXPECT_EQ(withdraw(tier), "fail|请先绑定微信");
    bindWeChat("code");
    EXPECT_EQ(withdraw(tier), "fail|金币不足");
    // The id exists but the price does not belong to it, so the server finds no such tier.
    EXPECT_EQ(withdraw({.id = tier.id, .price = 9999, .is_new = 1}), "fail|没有这个提现金额");
    earn(1);
    EXPECT_EQ(withdraw(tier), "success|");
    EXPECT_EQ(balanceAtHome(), 0);
    // The balance is sufficient again, so the next refusal can only be about the newcomer's offer,
    // which is good for one withdrawal.
    earn(cost);
    EXPECT_EQ(withdraw(tier), "fail|新人专享只可享受一次");

    const auto& history = ask("getCashRecord").cash.cashlist;
    ASSERT_THAT(history, SizeIs(1));
    EXPECT_THAT(std::tie(history[0].price_name, history[0].status_name, history[0].created_at),
                FieldsAre(tier.price_name, HasSubstr("不会到账"), kNoon));
    EXPECT_THAT(ask("getCashNotice").notices.noticelist, ElementsAre(EndsWith(tier.price_name)));

    playOn("first");
    // After the wipe the game no longer knows that the offer was used, and learns it again from
    // the base data.
    ask("basedata");
    EXPECT_TRUE(Player::isHaveCashNewWithPrice(tier.price));
}

TEST_F(StandIn, ACodeIsEnteredOnceAndIsNeitherOnesOwnNorAFriends) {
    const std::string firstCode = ownCode();
    playOn("second");
    const std::string secondCode = ownCode();
    // Read as a number this would be 100000, which has the form of a real code. It must be refused
    // as text.
    EXPECT_EQ(enterCode("1e+5"), "fail|邀请码不存在");
    EXPECT_EQ(enterCode(secondCode), "fail|不能填写自己的邀请码");
    // Spaces around a code do not count. The 2000 coins checked below go to the one who enters it,
    // and the inviter still has 0.
    EXPECT_EQ(enterCode(" " + firstCode + " "), "success|");
    EXPECT_EQ(enterCode(firstCode), "fail|您已经填写过邀请码");
    EXPECT_EQ(balanceAtHome(), 2000);

    playOn("first");
    EXPECT_EQ(enterCode(secondCode), "fail|不能互相邀请");
    EXPECT_EQ(balanceAtHome(), 0);
}

TEST_F(StandIn, AFriendsWithdrawalsPayTheInviterOneBonusAndAShareOfEach) {
    // The second tier is taken because the first is the newcomer's offer, and this test withdraws
    // the same tier twice.
    const CashInfo tier = tiers().at(1);
    const FriendConfigInfo terms = content().getFriendConfigInfo();
    const int bonus = terms.active_goldcoin;
    // Multiplies before dividing, as the whole-number division would otherwise turn any percentage
    // below 100 into 0. With 3000 coins and 15 percent, for example, the share would be 450.
    const int share = tier.goldcoin * terms.contribution_percent / 100;
    const std::string code = ownCode();
    // This friend enters the code but withdraws nothing, and so stays in the list of those not yet
    // active.
    playOn("idle");
    enterCode(code);
    playOn("keen");
    enterCode(code);
    bindWeChat("code");
    const std::string nickname = Player::getUserWxNickName();
    earn(2 * tier.goldcoin);
    withdraw(tier);
    // The second withdrawal falls on the next day. Today's income is then one share and no bonus,
    // while the totals hold the bonus and two shares.
    clock.shiftWallTime(24h);
    withdraw(tier);

    playOn("first");
    EXPECT_EQ(balanceAtHome(), bonus + 2 * share);
    EXPECT_THAT(ask("getFriendIncome").income, FieldsAre(0, share, bonus, 2 * share, 2));
    const auto friends = ask("getFriendRecord").friends.friendlist;
    ASSERT_THAT(friends, SizeIs(2));
    const FriendInfo& keen = friends[0];
    EXPECT_THAT(std::tie(keen.friend_wx_nickname, keen.active_status, keen.active_goldcoin, keen.contribution_goldcoin),
                FieldsAre(nickname, 1, bonus, 2 * share));
    const auto waiting = ask("getFriendRecordNotActive").friends.friendlist;
    ASSERT_THAT(waiting, SizeIs(1));
    EXPECT_EQ(waiting[0].friend_userid, friends[1].friend_userid);

    playOn("keen");
    ask("cancelAccount");
    playOn("first");
    EXPECT_EQ(server.balanceOf("first"), bonus + 2 * share);
    // The bonus and the two shares stay as three credits after the friend's account is gone,
    // although the friend leaves the list.
    EXPECT_THAT(ask("getFriendGoldCoinRecord").credits.friendgoldcoinlist, SizeIs(3));
    EXPECT_THAT(ask("getFriendRecord").friends.friendlist, SizeIs(1));
}

TEST_F(StandIn, RankingsHoldTheRealPlayersAndServeAllTheirAvatarsAtOnce) {
    reach(30, 2);
    earn(100);
    const int first = Player::getUserID();
    playOn("second");
    reach(10, 8);
    earn(400);
    bindWeChat("code");
    const int second = Player::getUserID();

    // The second player is asking and stands at 2, since 10 crossword levels are fewer than 30.
    // Types 1 and 2 put the same player first, who has 8 picture levels against 2 and 400 coins
    // against 100.
    EXPECT_THAT(ranking(0), FieldsAre(2, 10, 8, 400,
                                      ElementsAre(FieldsAre(first, "", HasSubstr("玩家"), _, 30, 2, 100),
                                                  FieldsAre(second, _, Player::getUserWxNickName(), _, 10, 8, 400))));
    EXPECT_EQ(ranking(1).usertop, 1);
    EXPECT_EQ(ranking(2).usertop, 1);

    constexpr int kRows = 20;
    // Clears the earlier replies so that the count covers the downloads alone. They all start
    // before the wait, and the first row is now the second player, who has an avatar.
    screen.heard.clear();
    for (int row = 0; row < kRows; ++row) client().loadNetImage(screen.ranking.rankinglist[0].wx_avatarurl, row, row);
    awaitReplies();
    EXPECT_THAT(screen.heard, SizeIs(kRows));
}

TEST_F(StandIn, DrawsSignInsAndLongFeedbackAreKept) {
    // The first number is the way of drawing, 1 free and 2 by video; the second is the prize, 0
    // for coins and 1 for 雨露.
    client().saveLuckDraw(1, 0, 888);
    client().saveLuckDraw(2, 1, 7);
    EXPECT_THAT(ask("getLuckDrawRecord").wins.luckdrawlist,
                ElementsAre(FieldsAre(2, "视频抽奖", 1, 7, kNoon), FieldsAre(1, "免费抽奖", 0, 888, kNoon)));
    EXPECT_THAT(ask("getLuckDrawNotice").notices.noticelist, ElementsAre(EndsWith("7雨露"), EndsWith("888金币")));
    // Saving a draw records the win and pays nothing, so the 888 coins do not show in the balance.
    EXPECT_EQ(balanceAtHome(), 0);

    // The quote and the SQL must be stored as plain text. Each round adds 10 bytes to the first
    // 26, so the loop ends at 20006.
    std::string feedback = "'); drop table players; --";
    while (feedback.size() < 20'000) feedback += "很好玩\n";
    client().saveSignin("20260314", 3);
    client().saveFeedBack("", feedback);
    EXPECT_EQ(outcome(), "success|");
    EXPECT_EQ(ledger().number("select day from signins where date = '20260314'"), 3);
    EXPECT_EQ(ledger().number("select count(*) from feedback where context = ?", {feedback}), 1);
}

TEST_F(StandIn, ACancelledAccountStartsAgainUnderANewId) {
    earn(500);
    reach(9, 9);
    bindWeChat("code");
    const int oldId = Player::getUserID();
    client().requestData("cancelAccount");
    EXPECT_EQ(outcome(), "success|");
    EXPECT_EQ(ledger().number("select count(*) from coins"), 0);

    // The same device registers afresh, with no coins, level 1, no nickname and another id.
    playOn("first");
    EXPECT_EQ(balanceAtHome(), 0);
    EXPECT_EQ(Player::getUserJLLevelID(), 1);
    EXPECT_EQ(Player::getUserWxNickName(), "");
    EXPECT_NE(Player::getUserID(), oldId);
}

TEST_F(StandIn, ARequestChangedAfterItWasSignedIsRefused) {
    earn(10);
    // Each pair spoils one thing: the amount, the device, the signature's value, and the name
    // under which the signature is sent.
    for (const auto& [genuine, forged] : {std::pair{"goldcoin=10", "goldcoin=99"},
                                          {"uuid=first", "uuid=other"},
                                          {"&signature=", "&signature=%"},
                                          {"&signature=", "&unsigned="}}) {
        // Every round starts from a copy of the genuine request. replace throws if the text is not
        // found, so the first recorded request must be the one from earn.
        HttpRequest request = http.requests.front();
        request.body.replace(request.body.find(genuine), std::string_view(genuine).size(), forged);
        EXPECT_EQ(Json::parse(bodyOf(request))["code"].text(), "fail") << forged;
    }
    EXPECT_THAT(bodyOf({.url = GameConstants::URL_CANCEL_ACCOUNT + "&uuid=first&type=2"}), HasSubstr("fail"));
    EXPECT_EQ(ledger().number("select sum(goldcoin) from coins"), 10);
}

TEST_F(StandIn, AnOperationThatCannotBeStoredFailsWhole) {
    const std::string code = ownCode();
    playOn("second");
    // Entering a code also pays coins, so this stops the operation partway. raise(fail) does not
    // undo earlier changes, and had the code been kept, the second attempt would be refused as
    // already entered.
    ledger().runScript("create trigger full before insert on coins begin select raise(fail, 'disk full'); end");
    EXPECT_EQ(enterCode(code), "fail|记录无法保存");
    ledger().runScript("drop trigger full");
    EXPECT_EQ(enterCode(code), "success|");
}

TEST_F(StandIn, ServesBothPolicyPages) {
    EXPECT_THAT(bodyOf({.url = GameConstants::PRIVACY_POLICY_URL}), HasSubstr("隐私政策"));
    EXPECT_THAT(bodyOf({.url = GameConstants::USER_AGREEMENT_URL}), HasSubstr("用户协议"));
}

TEST_F(StandIn, DoesNotStartOnATakenPortOrWithoutItsConfiguration) {
    standin::Options samePort = server.options();
    samePort.port = std::stoi(server.origin().substr(server.origin().rfind(':') + 1));
    EXPECT_THROW(standin::StandIn{samePort}, std::runtime_error);

    standin::Options noDatabase = server.options();
    noDatabase.packagedDatabase = folder() / "missing.db";
    EXPECT_THROW(standin::StandIn{noDatabase}, std::runtime_error);
}

TEST_F(StandIn, RunsAloneWithTheGamesKeysUntilItIsTerminated) {
    const auto command =
        fmt::format("echo $$; exec '{}' --port 0 --data-dir '{}'",
                    (engine::programFolder() / "cizora-standin").string(), (folder() / "shared").string());
    FILE* program = popen(command.c_str(), "r");
    pid_t pid = 0;
    int port = 0;
    ASSERT_EQ(std::fscanf(program, "%d Listening. Play with: cizora --server http://127.0.0.1:%d", &pid, &port), 2);

    HttpRequest request = signedRequest("saveUserInfo");
    // Only the address is turned to the printed port; the body stays as it was signed.
    request.url = engine::follow({{GameConstants::API_ORIGIN, fmt::format("http://127.0.0.1:{}", port)}}, request.url);
    EXPECT_EQ(Json::parse(bodyOf(request))["userinfo"]["isnew"].integer(), 1);
    kill(pid, SIGTERM);
    // pclose gives the wait status, and 0 means that the program ended by itself with code 0 and
    // was not killed by the signal.
    EXPECT_EQ(pclose(program), 0);
}

}  // namespace
}  // namespace cizora
