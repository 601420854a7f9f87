/*
 * Drives the account hub and the screens behind it: wallet, withdrawal, history and code entry. A
 * test first stores the player's state, then opens the hub and taps its way on. Server replies are
 * handed in by request tag at the moment the test chooses, so it can leave a screen, pick another
 * tier or let time pass while a request is pending. The outcome is read from the message, the
 * texts on screen, the requests sent and the stored coins.
 */
#include <climits>

#include <fmt/core.h>

#include "game/app/GameCommentUtil.h"
#include "game/bridge/JniTestHelper.h"
#include "game/cash/CashHome.h"
#include "game/cash/CashInvitation.h"
#include "game/cash/TierBox.h"
#include "game/cash/Tiers.h"
#include "game/ui/HeadPicture.h"
#include "tests/game/cash/CashFixture.h"

namespace cizora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

constexpr auto kGranted = R"({"code": "success"})";
constexpr auto kUnbound = "微信未绑定，请先绑定微信！";

using AccountHub = CashFixture;

TEST_F(AccountHub, AnyBalanceIsShownWithItsWorthAndStaysOnTheScreen) {
    // 10000 coins are worth one yuan, shown to six significant digits: 1234567 coins are 123.4567
    // and read 123.457. The two limits of int check that neither the size nor the sign breaks the
    // text.
    const std::pair<int, const char*> balances[] = {
        {5000, "0.5"}, {1234567, "123.457"}, {INT_MAX, "214748"}, {INT_MIN, "-214748"}};
    for (const auto& [coins, worth] : balances) {
        Player::setUserGoldCoin(coins);
        openAccountHub();
        // The texts are checked before each tap, so the hub, the wallet and the withdrawal screen
        // are all covered.
        for (const char* next : {kWalletDoor, kWithdraw, kBack}) {
            ASSERT_THAT(texts(), IsSupersetOf<std::string>({std::to_string(coins), worth}));
            // The worth has to end before the closing 元) begins, and that has to end within the
            // screen, even for the longest amounts.
            EXPECT_LE(findText(worth)->screenBounds().right(), findText("元)")->screenBounds().x);
            EXPECT_LE(findText("元)")->screenBounds().right(), screen().width);
            tapPicture(next);
        }
    }
}

TEST_F(AccountHub, TheHomeScenesHeadLeadsToItOnlyWithTheCashFeaturesOn) {
    for (const auto cash : {rig::Cash::Off, rig::Cash::On}) {
        restart();
        boot(cash);
        // Or the sign-in would cover the scene.
        Player::setLastSigninDate(GameCommentUtil::getCurrentDate());
        doors::goHome();
        settle();
        // The head frame hangs in the top left corner. The point lies 0.7 of its width across and
        // 0.8 of its height down.
        tap(Vec2{0, screen().height} + pictureSize(kHeadFrame).at(0.7, -0.8));
        EXPECT_EQ(shows<CashHome>(), cash == rig::Cash::On);
    }
}

TEST_F(AccountHub, UnbindingShowsTheDefaultsAndKeepsWhatIsStored) {
    bindWeChat("小荷");
    Player::setUserInvitationCode("4711");
    openAccountHub();
    EXPECT_TRUE(showsText("小荷"));
    EXPECT_FALSE(showsPicture("main_head.png"));

    tapPicture("cash_home_loginout_btn.png");
    EXPECT_TRUE(showsText("用户4711"));
    EXPECT_TRUE(showsPicture("main_head.png"));
    EXPECT_TRUE(showsPicture("cash_home_login_btn.png"));
    // Only the login state goes. The nickname stays stored, although the hub now shows the default
    // made from the invitation code.
    EXPECT_EQ(Player::getUserWxNickName(), "小荷");
}

TEST_F(AccountHub, ALoginThatEndsAfterTheHubHasGoneIsStoredButReachesNoScreen) {
    Player::setUserWxLogin(false);
    openAccountHub();
    tapPicture("cash_home_login_btn.png");
    tapPicture(kBack);
    settle();
    ASSERT_FALSE(shows<CashHome>());

    JniTestHelper::winXinLoginOnResp("code");
    for (const char* reply :
         {R"({"access_token": "t", "openid": "o"})",
          R"({"openid": "o", "nickname": "阿竹", "headimgurl": "http://127.0.0.1/h.jpg"})", kGranted}) {
        // The login is a chain in which each reply sets off the next request, so the newest
        // request is the one to answer: first the token, then the profile, then the save.
        http.answer(std::string(http.requests.back().tag), reply);
    }
    // The last request is for the head picture. Bytes that are no picture arrive while the hub
    // that wanted them is gone.
    http.answer(std::string(http.requests.back().tag), "not quite a picture");
    settle();
    EXPECT_EQ(Player::getUserWxNickName(), "阿竹");
    EXPECT_FALSE(showsText("阿竹"));
}

TEST_F(AccountHub, ALoginWithoutANicknameDoesNotOpenTheCodeEntry) {
    // A login with an empty nickname is treated like none, with the same message as for an unbound
    // account.
    bindWeChat("");
    openAccountHub();
    tapPicture(kCodeDoor);
    EXPECT_EQ(message(), kUnbound);
    EXPECT_FALSE(shows<CashInvitation>());
}

TEST_F(AccountHub, TheBannerShowsOnlyWhileTheHubDoes) {
    setRemoteSwitches("open_gdt_banner=1");
    clearRecords();
    openAccountHub();
    for (const char* door : {kWalletDoor, "cash_home_setting.png"}) {
        // The last call is compared, so the banner has to be requested again after each return and
        // hidden after each departure.
        EXPECT_EQ(java.calls.back(), "requestBanner(gdt)");
        tapPicture(door);
        EXPECT_EQ(java.calls.back(), "hiddenBanner()");
        tapPicture(kBack);
    }
    tapPicture(kReferralDoor);
    EXPECT_THAT(java.calls, Contains("hiddenFlow()"));
}

TEST_F(AccountHub, TheWalletSplitsTheBalanceAndSignsAndColoursEachEvent) {
    Player::setUserGoldCoin(1500);
    openAccountHub();
    tapPicture(kWalletDoor);
    // The wallet shows the server's 300 and the remaining 1500 - 300 = 1200. The empty entries
    // only fill the list, so that the eighth lies out of sight until it is scrolled.
    http.answer("getGoldcoinRecord", R"({"totaytotalgold": 300, "goldcoinlist": [
        {"goldcoin": 25}, {"goldcoin": 0}, {"goldcoin": -100}, {}, {}, {}, {}, {"event_name": "最早的"}]})");
    ASSERT_THAT(texts(), IsSupersetOf({"300", "1200", "+25", "0", "-100"}));
    // Zero is red but has no plus sign, and a negative amount is not red.
    EXPECT_EQ(colourOf("0"), kRed);
    EXPECT_NE(colourOf("-100"), kRed);
    EXPECT_FALSE(showsText("最早的"));
    scrollToEnd();
    EXPECT_TRUE(showsText("最早的"));

    tapPicture(kBack);
    tapPicture(kWalletDoor);
    // 1500 + 2147483648 = 2147485148 is more than a 32-bit int can hold, so the difference has to
    // be taken in a wider type.
    http.answer("getGoldcoinRecord", R"({"totaytotalgold": -2147483648})");
    EXPECT_TRUE(showsText("2147485148"));
}

class Withdrawal : public CashFixture {
protected:
    Withdrawal() {
        // A price of 30 is 0.3 yuan and costs 3000 coins, and this tier is for new players, once.
        // The other costs 10000. The balance of 20000 covers either.
        editContent(R"(delete from cash_config;
                       insert into cash_config values (1, 30, '0.3元', '', 3000, 1, 1, 1),
                                                      (2, 100, '1元', '', 10000, 0, 2, 1))");
        bindWeChat();
        Player::setUserGoldCoin(20000);
    }

    void open() {
        openAccountHub();
        tapPicture(kWithdrawalDoor);
    }

    std::string withdraw() {
        tapPicture(kWithdraw);
        return message();
    }

    std::vector<std::string> pricesSent() const { return sent("applyCash", "price"); }
};

TEST_F(Withdrawal, TheFirstOpenTierIsChosenAndTheLowestPriceIsAboveZero) {
    Player::setHaveCashNewWithPrice(30, true);
    const CashInfo used{.price = 30, .is_new = 1};
    // A used new-player tier is passed over, and so is one with is_new 2. If no tier is open, the
    // choice falls back to the first. The lowest price ignores zero and negative ones.
    EXPECT_EQ(firstOpenTier({used, {.price = 50, .is_new = 1}, {}}), 1U);
    EXPECT_EQ(firstOpenTier({used, {.is_new = 2}, {}}), 2U);
    EXPECT_EQ(firstOpenTier({used, used}), 0U);
    EXPECT_EQ(lowestPrice({{.price = 100}, {.price = 0}, {.price = -5}, {.price = 300}}), 100);

    open();
    EXPECT_THAT(texts(), Contains(HasSubstr("单笔提现最低0.3元")));
    withdraw();
    EXPECT_THAT(pricesSent(), ElementsAre("100"));
}

TEST_F(Withdrawal, TheChecksComeInOrderAndAnExactBalancePasses) {
    Player::setUserWxLogin(false);
    Player::setHaveCashNewWithPrice(30, true);
    Player::setUserGoldCoin(-1);
    // Three things are wrong at once: WeChat is unbound, the tier is used and the coins are short.
    // Each is put right in turn, so the messages reveal the order of the checks.
    open();
    tapText("0.3元");
    EXPECT_EQ(withdraw(), kUnbound);
    Player::setUserWxLogin(true);
    EXPECT_EQ(withdraw(), "新人专享只可享受一次！");
    tapText("1元");
    Player::setUserGoldCoin(9999);
    EXPECT_EQ(withdraw(), "金币没有到达可以提现的金额！");
    EXPECT_THAT(pricesSent(), IsEmpty());

    Player::setUserGoldCoin(10000);
    EXPECT_EQ(withdraw(), "");
    // Sending takes no coins. They go only when the server grants the withdrawal.
    EXPECT_EQ(Player::getUserGoldCoin(), 10000);
    http.answer("applyCash", kGranted);
    EXPECT_EQ(message(), "提交提现成功，请等待审核");
    EXPECT_EQ(Player::getUserGoldCoin(), 0);
}

TEST_F(Withdrawal, ASuccessIsBookedAgainstTheTierThatWasSent) {
    open();
    withdraw();
    // Another tier is picked while the request is pending. The grant still costs the 3000 of the
    // tier that was sent, leaving 17000, and marks that one as used.
    tapText("1元");
    http.answer("applyCash", kGranted);
    EXPECT_EQ(message(), "提交提现成功");
    EXPECT_TRUE(Player::isHaveCashNewWithPrice(30));
    EXPECT_TRUE(showsPicture("cash_out_new_dray.png"));
    EXPECT_THAT(http.tagged("saveGoldCoin"), IsEmpty());
    EXPECT_TRUE(showsText("17000"));
    tapPicture(kBack);
    EXPECT_THAT(texts(), IsSupersetOf({"17000", "1.7"}));
}

TEST_F(Withdrawal, OneIsSentAtATimeUntilTheTimeOutOrTheNextEntry) {
    open();
    withdraw();
    withdraw();
    // A failed request does not free the button. It stays blocked until the full time-out has
    // passed since the sending.
    http.fail("applyCash");
    wait(engine::kHttpTimeout - 1s);
    withdraw();
    EXPECT_THAT(pricesSent(), SizeIs(1));

    wait(1s);
    withdraw();
    EXPECT_THAT(pricesSent(), SizeIs(2));

    // Going to the history and back enters the screen anew, which frees the button without a wait.
    tapText("提现记录");
    tapPicture(kBack);
    withdraw();
    EXPECT_THAT(pricesSent(), SizeIs(3));
    EXPECT_EQ(Player::getUserGoldCoin(), 20000);
}

TEST_F(Withdrawal, AnyOtherReplyIsToldAndMovesNoCoins) {
    const std::pair<const char*, const char*> replies[] = {
        {R"({"code": "fail", "errMsg": "今日额度已满"})", "今日额度已满"},
        {R"({"code": "fail"})", "提交提现失败"},
        {R"({"code": "error", "errMsg": "db"})", "服务器繁忙，请稍后再试"},
        {"<html>502 Bad Gateway</html>", "服务器繁忙，请稍后再试"}};
    open();
    // Each round sends again at once, which works because any reply, even one that is not JSON,
    // ends the wait. The server's own text is shown for "fail" but not for "error".
    for (const auto& [reply, told] : replies) {
        withdraw();
        http.answer("applyCash", reply);
        EXPECT_EQ(message(), told);
    }
    EXPECT_EQ(Player::getUserGoldCoin(), 20000);
    EXPECT_FALSE(Player::isHaveCashNewWithPrice(30));
}

TEST_F(Withdrawal, TheReplyToAnEarlierVisitUsesUpNoTier) {
    open();
    tapText("1元");
    withdraw();
    tapPicture(kBack);
    tapPicture(kWithdrawalDoor);
    // The grant is for the 1元 tier of the earlier visit, while the new visit starts on the
    // new-player tier, which must stay unused.
    http.answer("applyCash", kGranted);
    EXPECT_EQ(message(), "提交提现成功，请等待审核");
    EXPECT_FALSE(Player::isHaveCashNewWithPrice(30));
}

TEST_F(Withdrawal, WithoutTiersNothingIsSent) {
    editContent("delete from cash_config");
    open();
    EXPECT_THAT(texts(), Contains(HasSubstr("单笔提现最低0元")));
    EXPECT_EQ(withdraw(), "");
    EXPECT_THAT(pricesSent(), IsEmpty());
}

TEST_F(Withdrawal, ManyTiersStayClearOfTheNoticesAndCanBePicked) {
    for (int id = 3; id <= 10; ++id) {
        // For id 10 the price becomes 1000, the value expected in the request. With the two tiers
        // of the fixture there are ten.
        editContent(fmt::format("insert into cash_config values ({0}, {0}00, '{0}元', '', 1, 0, {0}, 1)", id));
    }
    open();
    for (const auto* box : all<TierBox>()) EXPECT_GT(box->screenBounds().y, findText("提现公告")->bounds().top());
    tapText("10元");
    withdraw();
    EXPECT_THAT(pricesSent(), ElementsAre("1000"));
}

TEST_F(Withdrawal, TheNoticesComeWhenItIsOpenedFromTheWalletToo) {
    openAccountHub();
    tapPicture(kWalletDoor);
    tapPicture(kWithdraw);
    http.answer("getCashNotice", R"({"cashlist": [{"notice_text": "有人提现了"}]})");
    wait(3.2s);
    EXPECT_TRUE(showsText("有人提现了"));
}

TEST_F(Withdrawal, TheLinkBindsWeChatOnlyWhileItIsUnbound) {
    Player::setUserWxLogin(false);
    open();
    tapText("立即绑定微信 >");
    JniTestHelper::winXinLoginOnResp("code");
    for (const char* reply :
         {R"({"access_token": "t", "openid": "o"})", R"({"openid": "o", "nickname": "阿竹"})", kGranted}) {
        http.answer(std::string(http.requests.back().tag), reply);
    }
    EXPECT_TRUE(showsText("阿竹"));
    // The same link now says that WeChat is bound, and tapping it must not start a second login.
    tapText("微信已绑定 >");
    EXPECT_THAT(java.calls, Contains("weiXinLogin()").Times(1));
}

TEST_F(Withdrawal, TheHistorySaysThatItIsEmptyOnlyOnceTheServerHas) {
    open();
    tapText("提现记录");
    EXPECT_FALSE(showsText("暂无提现记录"));
    http.answer("getCashRecord", R"({"cashlist": []})");
    EXPECT_TRUE(showsText("暂无提现记录"));
}

class CodeEntry : public CashFixture {
protected:
    // WeChat has to be bound, or the hub refuses to open the entry. Starting from zero coins makes
    // any payment visible.
    CodeEntry() {
        bindWeChat();
        Player::setUserGoldCoin(0);
        openAccountHub();
        tapPicture(kCodeDoor);
    }
};

TEST_F(CodeEntry, OnlyANumberIsSent) {
    tapText("说明");
    EXPECT_FALSE(display.keyboardShown);
    submitCode("");
    EXPECT_EQ(message(), "请输入邀请码！");
    submitCode("12a");
    EXPECT_EQ(message(), "请输入有效的邀请码！");
    // A sign and a decimal point pass as a number, and the code is sent just as it was typed.
    submitCode("+1.5");
    EXPECT_THAT(sent("saveInvitation", "invitation_code"), ElementsAre("+1.5"));
    EXPECT_FALSE(display.keyboardShown);
}

TEST_F(CodeEntry, OnlyASuccessThatIsHeardPays) {
    submitCode("42");
    http.answer("saveInvitation", R"({"code": "fail"})");
    EXPECT_EQ(message(), "提交失败");
    // Types nothing more: the 42 is still in the field after a failure and is sent again.
    submitCode("");
    http.answer("saveInvitation", "Not Found");
    EXPECT_EQ(message(), "服务器繁忙，请稍后再试");
    submitCode("");
    // The screen is left before the success arrives, so nobody hears it and no coins are added.
    tapPicture(kBack);
    http.answer("saveInvitation", kGranted);
    EXPECT_EQ(Player::getUserGoldCoin(), 0);
}

}  // namespace
}  // namespace cizora
