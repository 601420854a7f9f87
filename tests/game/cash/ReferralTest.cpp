/*
 * Tests the income hub, where a player sees the friends they invited and what those friends
 * earned. The Referrals tests play the server by hand: a tap makes the screen send a request, then
 * http.answer() replies under that request's tag, so the tap has to come first. The TwoPlayers
 * test runs the same screens against a local server instead, and checks that one player's
 * withdrawal reaches the other's balance. Both start from the game that CashFixture has booted.
 */
#include "game/bridge/JniTestHelper.h"
#include "game/cash/IncomeScancodeLayer.h"
#include "game/cash/IncomeShareLayer.h"
#include "game/home/ShareLayer.h"
#include "game/net/HttpRequestUtil.h"
#include "game/ui/Coins.h"
#include "tests/game/cash/CashFixture.h"
#include "tests/rig/Connection.h"

namespace cizora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;
using testing::StartsWith;

constexpr auto kDefaultHead = "main_head_samll.png";
constexpr auto kQrButton = "income/income_scancode_btn.png";

class Referrals : public CashFixture {
protected:
    // Leaves the greeting on top; use openPastGreeting() to reach the tabs below it.
    void open() {
        doors::openIncomeHub();
        settle();
    }

    void openPastGreeting() {
        open();
        closeGreeting();
    }

    void closeQrPage() {
        tapPicture(kBack);
        wait(kCloseDelay);
    }

    // Keeps the order of sending and any repeats, so a test can prove both that a request was made
    // and that no second one followed. Picture downloads are listed too.
    std::vector<std::string> asked() const {
        std::vector<std::string> tags;
        for (const auto& request : http.requests) tags.push_back(request.tag);
        return tags;
    }
};

TEST_F(Referrals, EachTabAsksForItsOwnDataAndTheCurrentOneDoesNothing) {
    open();
    // The greeting still covers the tabs here, so this touch must not switch: the expected list
    // has no extra request for it.
    tapText("我的好友");
    closeGreeting();
    // Drops the sounds made so far, so that the count below covers the eight taps alone.
    audio.sounds.clear();
    for (const char* tab : {"好友收益", "我的好友", "好友", "收益明细", "待激活", "好友", "好友收益", "我的好友"})
        tapText(tab);
    // The first request comes from opening the hub. Of the eight taps, the first 好友收益 and the
    // first 好友 hit what is already current and do nothing. The other six each play a sound, but
    // the last one, back to 我的好友, sends no request, which leaves five more in this list.
    EXPECT_THAT(asked(), ElementsAre("getFriendIncome", "getFriendRecord", "getFriendGoldCoinRecord",
                                     "getFriendRecordNotActive", "getFriendRecord", "getFriendIncome"));
    EXPECT_THAT(soundsPlayed(), SizeIs(6));
}

TEST_F(Referrals, SharingFromTheGreetingLeavesOnePoster) {
    open();
    tapPicture("income/income_share_btn.png");
    wait(kCloseDelay);
    EXPECT_FALSE(shows<IncomeShareLayer>());
    EXPECT_THAT(all<ShareLayer>(), SizeIs(1));
}

TEST_F(Referrals, TotalsAreSummedAsCoinsAndNeverOverflow) {
    openPastGreeting();
    http.answer("getFriendIncome", R"({"totayActiveGoldCoin": -7, "totalActiveGoldCoin": 12345,
                                       "totalContributionGoldCoin": 50, "friendCount": 12})");
    // Money is worked out from the summed coins, not from the rounded parts: 12345 shows as ￥1.23
    // and 50 as ￥0.00, yet 12345 + 50 = 12395 shows as ￥1.24. A negative count is shown as it was
    // sent.
    EXPECT_THAT(texts(), IsSupersetOf({"-7金币", "0金币", "￥1.23", "￥0.00", "￥1.24", "(12人)"}));

    tapText("我的好友");
    // The two amounts add up to 4000000000, more than an int can hold; at 10000 coins to the yuan
    // that is ￥400000.00.
    http.answer("getFriendRecord", R"({"friendlist": [
        {"active_status": 1, "active_goldcoin": 2000000000, "contribution_goldcoin": 2000000000}]})");
    EXPECT_TRUE(showsText(" ￥400000.00"));

    tapText("好友收益");
    http.answer("getFriendIncome", R"({"totalActiveGoldCoin": 2000000000, "totalContributionGoldCoin": 2000000000})");
    EXPECT_THAT(texts(), IsSupersetOf({"￥400000.00", "(0人)"}));
}

TEST_F(Referrals, TheServersTextsReplaceTheDefaultsAndNoRowLeavesThem) {
    // Gathers the texts of the friends tab, the greeting and the QR page in one list, because the
    // configured texts are spread over these three places.
    const auto visit = [this] {
        openPastGreeting();
        tapText("我的好友");
        std::vector<std::string> seen = texts();
        open();
        std::ranges::copy(texts(), std::back_inserter(seen));
        closeGreeting();
        tapPicture(kQrButton);
        std::ranges::copy(texts(), std::back_inserter(seen));
        return seen;
    };
    // The braces check that a server text is shown as it stands and is not taken for a format
    // pattern.
    editContent(
        "update friend_config set share_desc = '甲', income_desc = '乙', active_desc = '丙', scancode_desc = '{}'");
    EXPECT_THAT(visit(), IsSupersetOf({"甲", "乙", "丙", "{}"}));
    editContent("delete from friend_config");
    EXPECT_THAT(visit(), IsSupersetOf({StartsWith("分享到朋友圈"), StartsWith("1、每邀请一个好友"),
                                       StartsWith("有效好友才能"), StartsWith("1、邀请好友扫描")}));
}

TEST_F(Referrals, TheTwoFriendListsShareTheirRowsAndTheCreditsKeepTheirOwn) {
    openPastGreeting();
    tapText("我的好友");
    http.answer("getFriendRecord", R"({"friendlist": [{"friend_wx_nickname": "阿竹", "active_status": 1}]})");
    tapText("待激活");
    // Before the second reply, the tab still shows the row of the list that was open before it.
    EXPECT_THAT(texts(), IsSupersetOf({"阿竹", " ￥0.00", "累计收益"}));
    http.answer("getFriendRecordNotActive", R"({"friendlist": [{"friend_wx_nickname": "小梅"}]})");
    // Once as the tab's name and once as the state of 小梅, whose row has no active_status.
    EXPECT_THAT(texts(), Contains("待激活").Times(2));
    EXPECT_FALSE(showsText("累计收益"));

    tapText("收益明细");
    EXPECT_FALSE(showsText("小梅"));
    http.answer("getFriendGoldCoinRecord", R"({"friendgoldcoinlist": [{"goldcoin": 150, "event_name": "进贡"}]})");
    EXPECT_THAT(texts(), IsSupersetOf({"150金币", "进贡"}));
}

TEST_F(Referrals, AnAvatarReachesItsRowEvenAfterTheQrPageAndIsFetchedOnce) {
    constexpr auto kFriend = R"({"friendlist": [
        {"friend_userid": 7, "active_status": 1, "friend_wx_avatarurl": "http://heads.test/7"}]})";
    openPastGreeting();
    tapText("我的好友");
    http.answer("getFriendRecord", kFriend);
    // The friends reply makes the row ask for its picture, so the newest request is the download.
    // Its tag is kept to answer it later.
    const std::string download = asked().back();
    EXPECT_TRUE(showsPicture(kDefaultHead));

    tapText("好友收益");
    tapPicture(kQrButton);
    closeQrPage();
    tapText("我的好友");
    // The answer comes after a change of tab and a visit to the QR page, and must still find its
    // row.
    http.answer(download, headJpeg(7));
    EXPECT_FALSE(showsPicture(kDefaultHead));

    tapText("待激活");
    http.answer("getFriendRecordNotActive", kFriend);
    // The second list holds the same friend, and its row must not start another download.
    EXPECT_THAT(http.tagged(download), SizeIs(1));
}

TEST_F(Referrals, TheQrPageTicksKeepsEveryTouchAndClosesAlone) {
    openPastGreeting();
    tapPicture(kQrButton);
    http.answer("getCashNotice", R"({"cashlist": [{"notice_text": "有人提现了"}]})");
    // From here on the sound list covers the next two touches alone; both aim at pictures and
    // texts below the QR page, and silence proves that the page kept them.
    clearRecords();
    tapText("我的好友");
    tapPicture("cash_home_copy_btn.png");
    wait(3.2s);
    EXPECT_TRUE(showsText("有人提现了"));
    EXPECT_THAT(soundsPlayed(), IsEmpty());

    // Back is touched twice, here and in closeQrPage(). The second touch arrives while the page is
    // closing and must not close the hub as well.
    tapPicture(kBack);
    closeQrPage();
    EXPECT_FALSE(shows<IncomeScancodeLayer>());
    EXPECT_TRUE(showsText("今日收益"));
}

/// Two players who take turns on one local server, over real HTTP.
class TwoPlayers : public CashFixture {
protected:
    /// Starts the game on that device with no files at all, so that what it shows has come from the server.
    void playOn(const std::string& device) {
        // The folder is emptied between two restarts, so that the boot below finds neither files
        // nor anything read from them.
        restart();
        for (const auto& file : std::filesystem::directory_iterator(folder())) std::filesystem::remove(file);
        restart();
        // Has to be set before the requests below: the server tells the players apart by this id,
        // the one that balanceOf() is asked for later.
        java.answers["getOpenUUIDValue"] = device;
        boot(rig::Cash::On);
        HttpRequestUtil::getInstance()->initData();
        HttpRequestUtil::getInstance()->requestData("saveUserInfo");
        awaitReplies();
        openAccountHub();
    }

    void visit(const char* door) {
        tapPicture(door);
        awaitReplies();
    }

    void follow(const char* link) {
        tapText(link);
        awaitReplies();
    }

    rig::LocalServer server;
    rig::Connection connection{*this, server};
};

TEST_F(TwoPlayers, AnInvitedFriendsWithdrawalPaysTheInviter) {
    playOn("inviter");
    const std::string code = Player::getUserInvitationCode();
    tapPicture("cash_home_copy_btn.png");
    EXPECT_THAT(java.calls, Contains("copyToClipboard(" + code + ")"));

    playOn("friend");
    tapPicture("cash_home_login_btn.png");
    // Delivers the login code in place of the platform's callback; the nickname and the head then
    // come from the server.
    JniTestHelper::winXinLoginOnResp("friends-code");
    awaitReplies();
    const std::string nickname = Player::getUserWxNickName();
    EXPECT_TRUE(showsText(nickname));
    EXPECT_FALSE(showsPicture("main_head.png"));

    visit(kCodeDoor);
    submitCode(code);
    awaitReplies();
    EXPECT_EQ(message(), "提交邀请码成功，获得2000金币");
    tapPicture(kBack);
    coins::grant({.goldcoin = 1200, .event_name = "过关奖励"});

    visit(kWalletDoor);
    // 2000 coins for the code and 1200 for the level make 3200.
    EXPECT_THAT(texts(), IsSupersetOf({"3200", "+2000", "+1200", "过关奖励"}));
    // The same picture is on two screens: the first visit goes from the wallet to the withdrawal
    // page, the second sends the withdrawal.
    visit(kWithdraw);
    visit(kWithdraw);
    EXPECT_EQ(message(), "提交提现成功");
    follow("提现记录");
    EXPECT_TRUE(showsText("0.3元"));
    // Withdrawing 0.3 yuan takes 3000 of the 3200 coins.
    EXPECT_EQ(Player::getUserGoldCoin(), 200);
    EXPECT_EQ(server.balanceOf("friend"), 200);

    playOn("inviter");
    visit(kReferralDoor);
    closeGreeting();
    EXPECT_THAT(texts(), IsSupersetOf({"(1人)", "5000金币", "150金币"}));
    follow("我的好友");
    EXPECT_THAT(texts(), IsSupersetOf<std::string>({nickname, " ￥0.51"}));
    EXPECT_FALSE(showsPicture(kDefaultHead));
    // 5000 + 150 coins, the sum that the friend's row above shows as ￥0.51.
    EXPECT_EQ(Player::getUserGoldCoin(), 5150);
    EXPECT_EQ(server.balanceOf("inviter"), 5150);
}

}  // namespace
}  // namespace cizora
