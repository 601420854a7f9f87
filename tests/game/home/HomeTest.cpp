/*
 * Drives the home scene through touches, a steered clock and scripted server replies, and checks
 * what the player then sees, hears and owns. A fixture test boots with or without the cash
 * features, sets the saved player values and remote switches, and calls goHome, a second time
 * where it asks what outlives a scene. Both sides share the saved values: a test writes them
 * before or behind the scene's back and reads them afterwards. The waits are part of the checks,
 * since several results must be absent at one moment and present at a later one.
 */
#include "game/app/GameCommentUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/home/Cooldown.h"
#include "game/home/GameMain.h"
#include "game/home/GameSetting.h"
#include "game/home/NewAwardLayer.h"
#include "game/home/signin/SigninDoubleLayer.h"
#include "game/jielong/GuideLayer.h"
#include "tests/rig/GameTest.h"

namespace cizora {
namespace {

using rig::Cash;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;
using Player = UserDefaultUtil;

constexpr auto kStart = "main_start_btn.png";
constexpr auto kFreeCoins = "main_getcoin_btn.png";
constexpr auto kBubble = "main_bubble_rain.png";
// Shown while the red envelope rain can be opened; during the countdown the button wears
// main_redp_rain_time_1.png instead.
constexpr auto kRainReady = "main_btn/main_redp_rain_1.png";
constexpr auto kReceive = "public_receive_btn.png";
constexpr auto kOk = "popwin_ok_btn.png";

class Home : public rig::GameTest {
protected:
    void goHome() { showScene(GameMain::createScene()); }

    /// A player who has had the award, so that no popup covers the scene.
    void bootRegular(Cash cash) {
        boot(cash);
        Player::setUserIsNew(0);
    }

    // In milliseconds, so taking 130'000 from it gives a moment 130 seconds ago.
    static std::int64_t now() { return GameCommentUtil::getCurrentTime(); }
};

// A cooldown is a start in milliseconds and a length in seconds, and the seconds left are rounded
// up. One millisecond into 300 seconds still reads 300, and 299'999 milliseconds in reads 1; at
// 300'000 it is over. A start of 0 counts as over even at time 5, and so does INT64_MIN, where a
// plain now minus start would overflow.
TEST(HomeCooldown, EndsOnTheMillisecondAndOutlastsAClockSetBack) {
    constexpr std::int64_t kStarted = 1'000'000;
    const struct {
        Cooldown cooldown;
        std::int64_t now;
        bool isOver;
        // Empty when the cooldown is over, and also when the clock stands before the start: it is
        // then still running, but has no sensible number to show.
        std::optional<int> left;
    } cases[]{
        {{0, 300}, 5, true, {}},
        {{kStarted, 300}, kStarted + 1, false, 300},
        {{kStarted, 300}, kStarted + 299'999, false, 1},
        {{kStarted, 300}, kStarted + 300'000, true, {}},
        {{kStarted, 300}, kStarted - 600'000, false, {}},
        {{kStarted, 0}, kStarted, true, {}},
        {{INT64_MIN, 300}, kStarted, true, {}},
    };
    for (const auto& [cooldown, now, isOver, left] : cases) {
        EXPECT_EQ(cooldown.isOver(now), isOver) << now;
        EXPECT_EQ(cooldown.secondsLeft(now), left) << now;
    }
}

TEST_F(Home, WithoutTheCashFeaturesNothingSpeaksOfCoins) {
    boot();
    // Starts the rest of the free coins, so that a countdown drawn without the cash features would
    // turn up among the texts below.
    Player::setMainGoldCoinLastTime(now());
    goHome();
    wait(2s);
    // The match is exact: a coin balance or a countdown would be a fourth text and fail it.
    EXPECT_THAT(texts(), ElementsAre("15/15", "级别1", Not(IsEmpty())));
    for (const auto* hidden : {kFreeCoins, "main_coin.png", "main_btn/main_ranking_btn.png", kReceive}) {
        EXPECT_FALSE(showsPicture(hidden)) << hidden;
    }
    EXPECT_EQ(audio.music, rig::AudioRecorder::Music::Playing);
    EXPECT_THAT(java.calls, Contains("hiddenFlow()"));
}

TEST_F(Home, TheServersAccountShowsAndIsAskedForOnlyByANewScene) {
    bootRegular(Cash::On);
    // 10000 coins are worth the one payout offered, so a balance of 2500 leaves 7500 to go, and a
    // balance of 10000 has nothing left to announce.
    editContent(
        "DELETE FROM cash_config;"
        "INSERT INTO cash_config (id, price, price_name, goldcoin, is_new, status) VALUES (1, 100, '1元', 10000, 0, "
        "1)");
    goHome();
    http.answer("saveUserInfo", R"({"userinfo":{"goldcoin":2500,"jllevleid":200}})");
    EXPECT_TRUE(showsText("2500"));
    EXPECT_TRUE(showsText("距离提现1元额度还差7500"));
    EXPECT_FALSE(showsText("级别1"));

    tapPicture("main_setting.png");
    // Changed while the settings page covers the scene. Coming back must show the new balance from
    // the saved values, without a second request to the server.
    Player::setUserGoldCoin(10000);
    tapPicture("public_back_btn.png");
    EXPECT_TRUE(showsText("10000"));
    EXPECT_FALSE(showsPicture("main_cashtip_bg.png"));
    EXPECT_THAT(http.tagged("saveUserInfo"), SizeIs(1));
}

TEST_F(Home, ALeavingSceneLetsItsSuccessorHearTheReply) {
    bootRegular(Cash::On);
    goHome();
    // The second scene arrives while the first one's request is unanswered. Whatever the first
    // gives up on leaving must not include its successor's claim to the reply.
    goHome();
    http.answer("saveUserInfo", R"({"userinfo":{"goldcoin":77}})");
    EXPECT_TRUE(showsText("77"));
}

TEST_F(Home, StartingCostsOneTokenHoweverOftenItIsTouched) {
    boot();
    goHome();
    tapPicture(kStart);
    wait(0.1s);
    tapPicture(kStart);
    wait(1.1s);
    // The token is still there 1.2 seconds after the first touch and gone at 3.2 seconds, together
    // with the scene. The second touch adds neither a cost nor a sound.
    EXPECT_EQ(Player::getUserRainNum(), 15);
    wait(2s);
    EXPECT_EQ(Player::getUserRainNum(), 14);
    EXPECT_FALSE(shows<GameMain>());
    EXPECT_THAT(soundsPlayed(), SizeIs(1));
}

TEST_F(Home, WithoutRainTheStartButtonOffersSome) {
    boot();
    goHome();
    // Taken away after the scene was built, so the button has to look at the saved count when
    // touched, not at the 15 it started with.
    Player::addUserRainNum(-15);
    tapPicture(kStart);
    EXPECT_TRUE(showsText("雨露用完了"));
    tapPicture("jlrain_gain_btn.png");
    finishVideo();
    wait(2s);
    EXPECT_TRUE(showsText("3/15"));
    EXPECT_FALSE(shows<JLRainLayer>());
}

TEST_F(Home, RainThatFellDueFliesInAndTheCountdownGoesOn) {
    boot();
    setRemoteSwitches("open_rainadd=1&rain_recovery_timer=60");
    Player::addUserRainNum(-3);
    Player::setUserRainLastTime(now() - 130'000);
    goHome();
    wait(2s);
    // At 60 seconds a token, 130 seconds make two due: 12 + 2 = 14. The countdown starts from a
    // full minute on arrival and reads 0:58 two seconds later; counting on from the 10 seconds
    // left over would give 0:48.
    EXPECT_THAT(texts(), testing::IsSupersetOf({"14/15", "0:58"}));
    wait(60s);
    EXPECT_TRUE(showsText("15/15"));
    // A full supply has nothing to wait for, so no countdown may remain.
    EXPECT_THAT(texts(), Not(Contains(StartsWith("0:"))));

    tapPicture("main_add_btn.png");
    EXPECT_TRUE(showsText("观看视频获得雨露"));
}

TEST_F(Home, EachBubbleGivesOneTokenForGood) {
    boot();
    goHome();
    tapPicture(kBubble);
    wait(1.4s);
    EXPECT_TRUE(showsText("15/15"));
    wait(0.1s);
    // The shown number follows only when the bubble has flown in, between 1.4 and 1.5 seconds
    // after the touch. Bubbles may lift the count above 15.
    EXPECT_TRUE(showsText("16/15"));

    goHome();
    tapPicture(kBubble);
    tapPicture(kBubble);
    EXPECT_FALSE(showsPicture(kBubble));
    // 16 + 2, read without waiting for the flight, so the tokens are saved at the touch. Two
    // touches clear the new scene of bubbles, which shows that the one taken earlier did not
    // return.
    EXPECT_EQ(Player::getUserRainNum(), 18);
}

TEST_F(Home, TheSoundPanelSwitchesBothAndShieldsTheButtonUnderIt) {
    boot();
    goHome();
    tapPicture("main_sound_btn.png");
    // A touch on the panel's own text must change nothing and must not reach the settings button
    // beneath.
    tapText("背景音效");
    tapPicture("main_sound_on.png");
    EXPECT_FALSE(Player::isOpenSound());
    // The first touch took the on picture away from the sound switch, so the same name now finds
    // the music switch.
    tapPicture("main_sound_on.png");
    EXPECT_FALSE(Player::isOpenMusic());
    EXPECT_EQ(audio.music, rig::AudioRecorder::Music::Stopped);
    EXPECT_FALSE(shows<GameSetting>());

    tapPicture("main_sound_btn.png");
    EXPECT_FALSE(showsText("背景音效"));
}

TEST_F(Home, FreeCoinsPayOnceForAWholeVideoAndThenRest) {
    bootRegular(Cash::On);
    setRemoteSwitches("goldcoin_recovery_timer=66");
    goHome();
    tapPicture(kFreeCoins);
    finishVideo(false);
    EXPECT_TRUE(showsText("视频没有观看完成"));
    tapPicture(kOk);

    tapPicture(kFreeCoins);
    // The second touch must not start another video; one payment of 90 and one report are expected
    // below.
    tapPicture(kFreeCoins);
    finishVideo();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"您已获得90金币!", "90"}));
    EXPECT_THAT(sent("saveGoldCoin", "event_name"), ElementsAre("看视频奖励"));
    EXPECT_EQ(Player::getWitchVideoCount(), 1);
    tapPicture(kOk);

    wait(1s);
    EXPECT_TRUE(showsText("1:05"));
    tapPicture(kFreeCoins);
    // One entry for each video begun: the one broken off and the one watched. The doubled touch
    // and the touch during the rest add none.
    EXPECT_THAT(analytics.names, SizeIs(2));
    wait(66s);
    EXPECT_FALSE(showsPicture("main_btn/main_getcoin_time_tip.png"));
    tapPicture(kFreeCoins);
    EXPECT_THAT(analytics.names, testing::AllOf(SizeIs(3), testing::Each("Watch_thevideo_to_get_homegold")));
    finishVideo();
    EXPECT_FALSE(showsText("0:01")) << "the second rest began with the end of the first";
}

TEST_F(Home, TheDailyCapsHoldUntilMidnight) {
    bootRegular(Cash::On);
    // With a limit of 0, one video watched today is enough to be refused, while a day without any
    // still admits one, as the end of the test shows.
    setRemoteSwitches("main_rewardvideo_count=0&redpaperrain_video_count=0");
    Player::addMainVideoOneCount();
    Player::addRedPaperRainVideoOneCount();
    goHome();
    tapPicture(kFreeCoins);
    EXPECT_TRUE(showsText("今日金币已经领取完毕，请闯关获得金币!"));
    tapPicture(kOk);
    tapPicture(kRainReady);
    EXPECT_TRUE(showsText("今日红包雨金币已经领取完毕，请闯关获得金币!"));
    tapPicture(kOk);

    clock.shiftWallTime(12h);
    tapPicture(kFreeCoins);
    finishVideo();
    EXPECT_EQ(Player::getUserGoldCoin(), 90);
}

TEST_F(Home, TheRedEnvelopeRainOpensWhenItsCountdownEnds) {
    bootRegular(Cash::On);
    Player::setRedPaperRainLastTime(now() - 298'000);
    goHome();
    // Kept because the button changes its picture when the countdown ends, and could then no
    // longer be found by this name.
    const Vec2 place = findPicture("main_btn/main_redp_rain_time_1.png")->position();
    wait(1s);
    EXPECT_TRUE(showsText("红包雨\n0:01"));
    tap(place);
    EXPECT_TRUE(shows<GameMain>());
    // The countdown lasts 300 seconds. The first touch came at 299 and did nothing; this brings
    // the time to 300.1.
    wait(1.1s);
    tap(place);
    EXPECT_FALSE(shows<GameMain>());
}

TEST_F(Home, TheAwardPaysOnceAndTheGuideFollows) {
    boot(Cash::On);
    setRemoteSwitches("newuser_goldcoin=300");
    goHome();
    const Vec2 receive = findPicture(kReceive)->position();
    tap(receive);
    tapPicture(kOk);
    // Touches the same spot again before the card has had time to go; the award must not be paid
    // twice.
    tap(receive);
    wait(0.2s);
    EXPECT_EQ(Player::getUserGoldCoin(), 300);
    EXPECT_THAT(sent("saveGoldCoin", "event_name"), ElementsAre("新人奖励"));
    EXPECT_THAT(all<GuideLayer>(), SizeIs(1));
    // The smallest payout costs 3000 coins here, so 300 leave 2700.
    EXPECT_TRUE(showsText("距离提现0.3元额度还差2700"));

    goHome();
    EXPECT_FALSE(shows<NewAwardLayer>() || shows<GuideLayer>() || shows<SigninLayer>());
}

TEST_F(Home, TheAwardCardReportsOneChoiceHoweverOftenItIsTouched) {
    boot(Cash::On);
    // The card reports to this object by reference, so it is declared first and outlives the card.
    struct : NewAwardLayerDelegate {
        int received = 0;
        int closed = 0;
        void newAwardLayerGainSuccess() override { ++received; }
        void newAwardLayerGainClose() override { ++closed; }
    } opener;
    show(std::make_shared<engine::Layer>())->add(NewAwardLayer::create(opener));
    tapPicture(kReceive);
    wait(0.1s);
    tapPicture(kReceive);
    tapPicture("public_close_btn.png");
    wait(0.2s);
    EXPECT_EQ(opener.received, 1);
    EXPECT_EQ(opener.closed, 0);
    EXPECT_FALSE(shows<NewAwardLayer>());
}

TEST_F(Home, ClosingTheAwardLosesItButStillBringsTheGuide) {
    boot(Cash::On);
    goHome();
    tapPicture("public_close_btn.png");
    // The reverse order of touches: once closing is chosen, receiving must have no effect.
    tapPicture(kReceive);
    wait(0.2s);
    EXPECT_EQ(Player::getUserGoldCoin(), 0);
    EXPECT_FALSE(shows<NewAwardLayer>());
    EXPECT_TRUE(shows<GuideLayer>());
}

TEST_F(Home, NoAwardIsOfferedWhenThereIsNoneOrThePlayerHasBegun) {
    boot(Cash::On);
    setRemoteSwitches("newuser_goldcoin=0");
    goHome();
    EXPECT_FALSE(shows<NewAwardLayer>() || shows<GuideLayer>());

    // The award is back, so from here on an amount of zero cannot be what keeps the popup away.
    setRemoteSwitches("newuser_goldcoin=300");
    Player::setUserCaiLevelID(2);
    goHome();
    EXPECT_FALSE(shows<NewAwardLayer>() || shows<GuideLayer>());
}

TEST_F(Home, AfterTheFirstRunTheSigninComesUntilItIsDone) {
    boot(Cash::On);
    // Makes the next boot the second run, in which the sign-in takes the place of the award.
    restart();
    boot(Cash::On);
    goHome();
    tapPicture("signin/signin_btn.png");
    wait(5s);
    tapPicture("signin/signin_general_btn.png");
    wait(5s);
    EXPECT_TRUE(shows<SigninDoubleLayer>());
    // The reward's size is left open; what counts is that the shown balance equals the saved one.
    EXPECT_TRUE(showsText(std::to_string(Player::getUserGoldCoin())));

    goHome();
    EXPECT_FALSE(shows<SigninLayer>());
    clock.shiftWallTime(24h);
    goHome();
    EXPECT_TRUE(shows<SigninLayer>());
}

}  // namespace
}  // namespace cizora
