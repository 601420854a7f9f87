/*
 * Plays the home scene's activities as a player would: the lucky draw, the daily sign-in, the
 * envelope rain and the ranking. A test usually sets the date or the random roll, taps its way
 * through, waits out the animations, and then compares the balance, the texts on show and the
 * reports sent to the server. Order matters throughout: a roll is arranged before the tap that
 * uses it, a video is finished after the tap that starts it, and a reply is given after the screen
 * has asked. The last test runs a whole day against a local server and compares both balances.
 */
#include <set>

#include "game/app/UserDefaultUtil.h"
#include "game/home/GameMain.h"
#include "game/home/luckdraw/Luckdraw.h"
#include "game/home/luckdraw/LuckdrawFuTipLayer.h"
#include "game/home/ranking/RankingLayer.h"
#include "game/home/redpaper/Redpaper.h"
#include "game/home/redpaper/RedpaperOpenLayer.h"
#include "game/home/signin/SigninLayer.h"
#include "game/net/HttpRequestUtil.h"
#include "tests/rig/Activities.h"
#include "tests/rig/Connection.h"
#include "tests/rig/GameTest.h"

namespace cizora {
namespace {

using rig::arrangeRoll;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;
using Player = UserDefaultUtil;

constexpr auto kFreeDraw = "luckdraw/luckdraw_free_btn.png";
constexpr auto kVideoDraw = "luckdraw/luckdraw_watch_btn.png";
constexpr auto kPaidDraw = "luckdraw/luckdraw_gold_spend_btn.png";
constexpr auto kCollect = "luckdraw/luckdraw_award_receive_btn.png";
constexpr auto kSign = "signin/signin_btn.png";
constexpr auto kGeneral = "signin/signin_general_btn.png";
constexpr auto kHigh = "signin/signin_high_btn.png";
constexpr auto kDouble = "signin/signin_double_btn.png";
constexpr auto kOpenEnvelope = "redpaperrain/redpaper_get_open_btn.png";
constexpr auto kTakeCoins = "redpaperrain/redpaper_over_receive_btn.png";
constexpr auto kClose = "public_close2_btn.png";
constexpr auto kUnfinished = "视频没有观看完成!";

// Rolls to pass to arrangeRoll() before a draw: they land on the cell of 888 coins, on a rain cell
// and on a blank one.
constexpr std::uint64_t kRollFor888 = 81;
constexpr std::uint64_t kRollForRain = 71;
constexpr std::uint64_t kRollForNothing = 99;
// Long enough for a draw to stop on its cell and show its prize, which takes about 5.5 seconds for
// the 888 coins.
constexpr Seconds kLongestDraw = 6.2s;

class Activities : public rig::GameTest {
protected:
    Activities() { boot(rig::Cash::On); }

    static int balance() { return Player::getUserGoldCoin(); }

    /// Each report of coins, as "amount event name".
    std::vector<std::string> coinReports() const {
        return reports("saveGoldCoin", {"goldcoin", "event_id", "event_name"});
    }

    // Each report of a prize, as "luck type, award type, value". The luck type is 1 for a free
    // draw, 2 for a video draw and 3 for the fu award; the award type is 0 for coins and 1 for
    // rain. "2 0 888" is thus 888 coins from a video draw.
    std::vector<std::string> drawReports() const {
        return reports("saveLuckDraw", {"luck_type", "award_type", "award_value"});
    }

    // The second touch falls while the first is still being acted on, to show that an impatient
    // player is not paid twice.
    void tapTwice(std::string_view picture) {
        tapPicture(picture);
        wait(0.1s);
        tapPicture(picture);
    }

    // Looks for the start of the name, because the full name depends on the frame on show. FAIL()
    // leaves just this helper, so the test itself runs on after it.
    void tapFlipbook(std::string_view stem) {
        for (const MenuItem* item : all<MenuItem>()) {
            if (item->pictureName().starts_with(stem)) return tap(*item);
        }
        FAIL() << stem;
    }

    void draw(std::string_view button, std::uint64_t roll) {
        arrangeRoll(*this, roll);
        tapPicture(button);
        wait(kLongestDraw);
    }

    void collect() {
        // The coins land, and are paid, nearly two seconds after the touch, hence the wait.
        tapTwice(kCollect);
        wait(2s);
    }

    // Starts again from the home scene, so it can be called several times in one test. The mode is
    // the button to touch on the board; kClose works as well as a way of signing.
    void signIn(std::string_view mode) {
        rig::returnHome(*this);
        tapPicture(kSign);
        tapPicture(mode);
    }

    /// Plays a rain to its end, and answers what the gains shown added up to.
    int catchEnvelopes(int wanted) {
        tapText("猛戳屏幕抢红包");
        int total = 0;
        // Looks for an envelope every 0.05 seconds until the layer with the reward ends the rain.
        // The wait is in the loop's header, so it also runs after a continue.
        for (int caught = 0; !shows<RedpaperOpenLayer>(); wait(0.05s)) {
            const auto envelopes = all<Button>();
            // New envelopes start above the top edge, where they cannot be touched yet.
            const auto inView = std::ranges::find_if(envelopes, [](auto* one) { return one->y() < screen().height; });
            if (caught == wanted || inView == envelopes.end()) continue;
            tap(**inView);
            // Read straight after the touch, while the label with this envelope's gain is the
            // topmost one.
            total += std::stoi(topmost<Label>().text());
            ++caught;
        }
        return total;
    }

    // The reward can be taken after the video has been watched to its end. The double touch checks
    // that it is paid and the scene left just once.
    void takeRainReward() {
        tapPicture(kOpenEnvelope);
        finishVideo();
        tapTwice(kTakeCoins);
        wait(2s);
    }

    void scrollToEnd() { stage().turnWheel(topmost<engine::TableView>().screenBounds().centre(), 1e9); }
    // Counts the rows that exist, not the entries in the list: a long table builds little more
    // than what is in view.
    std::size_t rowsBuilt() const { return topmost<engine::TableView>().content().children().size(); }

private:
    std::vector<std::string> reports(const char* tag, const std::array<const char*, 3>& fields) const {
        // The three lists run in step, with one value per report, so index i means the same report
        // in each. Fields 9, 888 and a name therefore join into one line.
        auto lines = sent(tag, fields[0]);
        for (const char* field : {fields[1], fields[2]}) {
            const auto values = sent(tag, field);
            for (std::size_t i = 0; i < lines.size(); ++i) lines[i] += " " + values[i];
        }
        return lines;
    }
};

class LuckyDraw : public Activities {
protected:
    LuckyDraw() { open(); }

    void open() { showScene(Luckdraw::createScene()); }
};

TEST_F(LuckyDraw, TheRollPicksTheCellByItsWeight) {
    std::array<int, kPrizeCells.size()> hits{};
    // Each possible roll is tried once, so the hits are the cells' weights themselves; they add up
    // to 99.
    for (std::uint64_t roll = 1; roll <= 99; ++roll) {
        arrangeRoll(*this, roll);
        ++hits.at(drawCell());
    }
    EXPECT_THAT(hits, ElementsAre(25, 1, 25, 10, 18, 5, 5, 10));
}

TEST_F(LuckyDraw, EachCellPaysTheRangeThatItShows) {
    for (const PrizeCell& cell : kPrizeCells) {
        if (cell.isBlank()) continue;
        std::set<int> amounts;
        // 600 draws at different seconds are enough to meet both ends of a range. The smallest and
        // largest amounts seen must then be the ones printed on the cell; a fixed prize has no
        // second number.
        for (int i = 0; i < 600; ++i, clock.shiftWallTime(1s)) amounts.insert(cell.drawAmount());
        const auto most = amounts.size() == 1 ? "" : fmt::format("-{}", *amounts.rbegin());
        const char* unit = cell.awardType == AwardType::Coins ? "金币" : "雨露";
        EXPECT_EQ(cell.words, fmt::format("{}{}{}", *amounts.begin(), most, unit));
    }
}

TEST_F(LuckyDraw, APrizeIsPaidOnceWhenItsLastCoinLands) {
    setRemoteSwitches("open_bud_flow=1");
    arrangeRoll(*this, kRollFor888);
    tapTwice(kFreeDraw);
    // Together with the next wait this pins the moment of the prize between 5.4 and 5.5 seconds.
    wait(5.4s);
    EXPECT_FALSE(shows<LuckdrawAwardLayer>());
    wait(0.1s);
    EXPECT_THAT(texts(), IsSupersetOf({"获得888金币", "剩余9次", "1/50"}));

    tapTwice(kCollect);
    wait(1.3s);
    // The coins are still flying, so nothing has been paid yet.
    EXPECT_EQ(balance(), 0);
    wait(0.6s);
    EXPECT_FALSE(shows<LuckdrawAwardLayer>());
    EXPECT_TRUE(showsText("888"));
    EXPECT_THAT(coinReports(), ElementsAre("888 9 抽奖奖励金币"));
    EXPECT_THAT(drawReports(), ElementsAre("1 0 888"));
    EXPECT_THAT(java.calls, IsSupersetOf({"requestFlow(bud)", "hiddenFlow()"}));
}

TEST_F(LuckyDraw, ADayHasTenDrawsOfWhichThreeNeedAVideo) {
    std::string kinds;
    for (int turn = 0; turn < 10; ++turn) {
        arrangeRoll(*this, kRollForNothing);
        const bool needsVideo = !showsPicture(kFreeDraw);
        kinds += needsVideo ? 'v' : 'f';
        tapPicture(needsVideo ? kVideoDraw : kFreeDraw);
        if (needsVideo) finishVideo();
        wait(kLongestDraw);
        if (shows<LuckdrawAwardLayer>()) collect();
    }
    // Every third draw asks for a video: the 3rd, the 6th and the 9th.
    EXPECT_EQ(kinds, "ffvffvffvf");

    // An eleventh draw is refused and earns no fu, which stays at the 10 that the ten blanks
    // brought.
    draw(kFreeDraw, kRollFor888);
    EXPECT_THAT(texts(), IsSupersetOf({"今日次数已用完", "10/50"}));

    clock.setLocalTime(2026, 3, 15, 0);
    tapPicture(kFreeDraw);
    EXPECT_TRUE(showsText("剩余9次"));
    // The count belongs to its date, so turning the clock back finds the old day still used up.
    clock.setLocalTime(2026, 3, 14, 23);
    open();
    EXPECT_TRUE(showsText("今日次数已用完"));
}

TEST_F(LuckyDraw, OnlyAWatchedVideoDrawsAndNoOtherDrawSlipsInBeforeIt) {
    // Eight left means two are done, so the next draw is the third and needs a video. The scene is
    // opened again to show it.
    Player::setFreeLuckDrawCount(GameCommentUtil::getCurrentDate(), 8);
    Player::setUserGoldCoin(100);
    open();
    tapPicture(kVideoDraw);
    finishVideo(false);
    EXPECT_TRUE(showsText(kUnfinished));
    // Breaking off the video uses up no draw.
    EXPECT_EQ(freeDrawsLeft(), 8);

    arrangeRoll(*this, kRollFor888);
    tapPicture(kVideoDraw);
    // The paid draw is touched while the video draw is pending and must be ignored: 100 + 888 =
    // 988, with no 100 taken off.
    tapPicture(kPaidDraw);
    finishVideo();
    wait(kLongestDraw);
    collect();
    EXPECT_EQ(balance(), 988);
    EXPECT_THAT(drawReports(), ElementsAre("2 0 888"));
    EXPECT_THAT(analytics.names, Contains("Watch_thevideo_to_luckdraw").Times(2));
}

TEST_F(LuckyDraw, APaidDrawCostsAHundredAndABlankOnlyEarnsFu) {
    Player::setUserGoldCoin(99);
    tapPicture(kPaidDraw);
    EXPECT_TRUE(showsText("金币不足!"));

    Player::setUserGoldCoin(100);
    draw(kPaidDraw, kRollForNothing);
    EXPECT_EQ(balance(), 0);
    EXPECT_THAT(coinReports(), ElementsAre("-100 8 花费金币抽奖"));
    EXPECT_THAT(drawReports(), IsEmpty());
    // A paid draw does not count against the ten free ones, and a blank still adds one fu.
    EXPECT_THAT(texts(), IsSupersetOf({"剩余10次", "1/50"}));
}

TEST_F(LuckyDraw, RainIsGivenWholeBelowThirtyAndRefusedFromThere) {
    // Brings the tokens to exactly 29, whatever the player started with.
    Player::addUserRainNum(29 - Player::getUserRainNum());
    draw(kFreeDraw, kRollForRain);
    collect();
    const int tokens = Player::getUserRainNum();
    // One below the limit the prize is still given in full, even though it ends above 30.
    EXPECT_GE(tokens, 36);
    EXPECT_THAT(drawReports(), ElementsAre(fmt::format("1 1 {}", tokens - 29)));
    wait(2s);
    EXPECT_TRUE(showsText(fmt::format("{}/15", tokens)));

    Player::addUserRainNum(30 - tokens);
    draw(kFreeDraw, kRollForRain);
    collect();
    EXPECT_TRUE(showsText("雨露值已达上限"));
    EXPECT_EQ(Player::getUserRainNum(), 30);
    EXPECT_THAT(drawReports(), SizeIs(1));
}

TEST_F(LuckyDraw, TheFuAwardTakenDuringADrawLeavesEachPrizeItsOwnType) {
    // One short of the 50 that the award costs, so the touch brings up an explanation instead.
    Player::setLuckDrawFuValue(49);
    tapPicture("luckdraw/luckdraw_good_award_disable.png");
    EXPECT_TRUE(shows<LuckdrawFuTipLayer>());
    tapPicture("luckdraw/luckdraw_continue_btn.png");
    wait(0.2s);

    // The draw adds one and the award takes 50: 73 + 1 - 50 = 24, as the last line expects.
    Player::setLuckDrawFuValue(73);
    arrangeRoll(*this, kRollFor888);
    tapPicture(kFreeDraw);
    tapPicture("luckdraw/luckdraw_good_award_enable.png");
    wait(kLongestDraw);
    // Two prizes are waiting, one on top of the other, and each is collected by itself.
    collect();
    collect();
    EXPECT_THAT(drawReports(), ElementsAre("1 0 888", "3 0 1000"));
    EXPECT_THAT(coinReports(), ElementsAre("888 9 抽奖奖励金币", "1000 9 福气大奖奖励金币"));
    EXPECT_TRUE(showsText("24/50"));
}

TEST_F(LuckyDraw, ACoveredDrawGoesOnAndOneLeftBehindIsLost) {
    arrangeRoll(*this, kRollForNothing);
    tapPicture(kFreeDraw);
    stage().push(std::make_shared<engine::Scene>());
    wait(kLongestDraw);
    stage().pop();
    // The draw resumes once its scene is back on top, and gives its one fu. The scene also asks
    // for the notices a second time.
    wait(kLongestDraw);
    EXPECT_EQ(Player::getLuckDrawFuValue(), 1);
    EXPECT_THAT(http.tagged("getLuckDrawNotice"), SizeIs(2));

    tapPicture(kFreeDraw);
    tapPicture("public_home_btn.png");
    wait(kLongestDraw);
    EXPECT_FALSE(shows<Luckdraw>());
    // Leaving for home ends the draw without a result, but it has been used up: two of the ten are
    // gone.
    EXPECT_EQ(Player::getLuckDrawFuValue(), 1);
    EXPECT_EQ(freeDrawsLeft(), 8);
}

TEST_F(LuckyDraw, TheHomeSceneItLeadsToHearsItsOwnReply) {
    tapPicture("public_home_btn.png");
    ASSERT_TRUE(shows<GameMain>());
    // The reply must reach the new scene, although the old one was listening until a moment ago.
    http.answer("saveUserInfo", R"({"userinfo":{"goldcoin":77}})");
    EXPECT_TRUE(showsText("77"));
}

TEST_F(LuckyDraw, TheRainDialogAddsThreeTokens) {
    setRemoteSwitches("open_rainadd=1");
    open();
    const int tokens = Player::getUserRainNum();
    tapPicture("main_add_btn.png");
    EXPECT_TRUE(showsText("观看视频获得雨露"));
    // The whole 300 is spent on three tokens, which is why the balance shows 0.
    Player::setUserGoldCoin(300);
    tapPicture("public_spendcoin_btn.png");
    wait(2s);
    EXPECT_THAT(texts(), IsSupersetOf({fmt::format("{}/15", tokens + 3), std::string("0")}));
}

TEST_F(LuckyDraw, ALongNoticeStaysOnItsLineAndLongRecordsBuildOnlyWhatShows) {
    http.answer("getLuckDrawNotice", R"({"luckdrawlist":[{"notice_text":"a\nb)" + std::string(5000, 'c') + "\"}]}");
    wait(3.2s);
    // The line break in the notice becomes a space, and the 5000 letters are cut off with an
    // ellipsis.
    EXPECT_THAT(topmost<NoticeTicker>().text(), AllOf(StartsWith("a bc"), EndsWith("…")));
    EXPECT_LT(topmost<NoticeTicker>().bounds().width, 600);

    tapPicture("luckdraw/luckdraw_prize_win_btn.png");
    http.answer("getLuckDrawRecord", rig::drawRecordsReply(10000));
    EXPECT_THAT(texts(), IsSupersetOf({"128金币", "2雨露", "2026-03-14 09:01:30"}));
    scrollToEnd();
    EXPECT_TRUE(showsText("10000雨露"));
    EXPECT_LE(rowsBuilt(), 7U);
}

using Signin = Activities;

TEST_F(Signin, TheStreakGoesOnOnlyFromYesterday) {
    const struct {
        const char* lastDate;
        int lastDay;
        int paid;
        const char* day;
    } cases[] = {
        {"", 0, 30, "1"},         {"20260228", 3, 70, "4"}, {"20260228", 6, 120, "7"}, {"20260228", 7, 30, "1"},
        {"20260227", 3, 30, "1"}, {"20260302", 3, 30, "1"}, {"20260228", -4, 30, "1"},
    };
    for (const auto& [lastDate, lastDay, paid, day] : cases) {
        SCOPED_TRACE(fmt::format("{} day {}", lastDate, lastDay));
        clock.setLocalTime(2026, 3, 1, 0);
        Player::setLastSigninDate(lastDate);
        Player::setSigninCount(lastDay);
        clearRecords();
        signIn(kGeneral);
        EXPECT_THAT(coinReports(), ElementsAre(fmt::format("{} 6 签到奖励", paid)));
        EXPECT_THAT(sent("saveSignin", "signin_value"), ElementsAre(day));
        EXPECT_THAT(sent("saveSignin", "last_signin_timer"), ElementsAre("20260301"));
    }
}

TEST_F(Signin, ADayIsSignedOnceUntilMidnight) {
    // The second board needs someone to report to, but this test ignores what it says.
    struct : SigninLayerDelegate {
        void signinLayerToDouble(int) override {}
        void signinLayerToNormal(int) override {}
    } deaf;
    clock.setLocalTime(2026, 12, 31, 23, 59, 50);
    signIn(kGeneral);
    tapPicture(kGeneral);
    stage().runningScene()->add(SigninLayer::create(deaf));
    tapPicture(kSign);
    EXPECT_THAT(texts(), IsSupersetOf({"已领取", "您已经签到过!"}));
    EXPECT_EQ(balance(), 30);

    // Crosses midnight, and here the new year as well. The streak goes on, so day two pays 40 on
    // top of the 30.
    wait(10s);
    signIn(kGeneral);
    EXPECT_EQ(balance(), 70);
}

TEST_F(Signin, EitherSigninIsStoredAndReportedOnceWhateverTheTouches) {
    struct : SigninLayerDelegate {
        // One list holds both answers: a plain sign-in calls the first method and is noted as it
        // is, a high one calls the second and is noted with a minus sign.
        std::vector<int> paid;
        void signinLayerToDouble(int coins) override { paid.push_back(coins); }
        void signinLayerToNormal(int coins) override { paid.push_back(-coins); }
    } opener;
    const auto screen = show(std::make_shared<engine::Layer>());
    screen->add(SigninLayer::create(opener));
    tapPicture(kSign);
    tapTwice(kGeneral);
    wait(0.2s);

    // Lets the player sign again on the same day. With no last date this is day one once more,
    // worth 30, and roll 1 doubles it to 60.
    Player::setLastSigninDate("");
    screen->add(SigninLayer::create(opener));
    arrangeRoll(*this, 1);
    tapPicture(kSign);
    tapPicture(kHigh);
    finishVideo();
    tapPicture(kHigh);
    finishVideo();
    wait(0.2s);
    EXPECT_THAT(opener.paid, ElementsAre(30, -60));
    EXPECT_THAT(coinReports(), ElementsAre("30 6 签到奖励", "60 6 高级签到翻倍奖励"));
    EXPECT_THAT(http.tagged("saveSignin"), SizeIs(2));
    EXPECT_FALSE(shows<SigninLayer>());
}

TEST_F(Signin, TheHighSigninPaysItsMultipleAloneAndOnlyForAWatchedVideo) {
    signIn(kHigh);
    finishVideo(false);
    EXPECT_TRUE(showsText(kUnfinished));
    // A video that was broken off must not count as signing, so the choice remains open.
    EXPECT_EQ(Player::getLastSigninDate(), "");

    // Roll 91 means three times the 30 coins of day one.
    arrangeRoll(*this, 91);
    tapPicture(kHigh);
    // The plain sign-in is touched before and after the video ends, and must not add its own 30
    // coins or a second report.
    tapPicture(kGeneral);
    finishVideo();
    tapPicture(kGeneral);
    wait(0.2s);
    EXPECT_THAT(coinReports(), ElementsAre("90 6 高级签到翻倍奖励"));
    EXPECT_THAT(http.tagged("saveSignin"), SizeIs(1));
    EXPECT_TRUE(showsText("获得签到奖励90金币"));
    EXPECT_FALSE(showsPicture(kDouble));
    EXPECT_FALSE(shows<SigninLayer>());
}

TEST_F(Signin, TheDoubleUpPaysTheMultiplierShownOnce) {
    // These rolls lie on the edges between multipliers: 90 still gives two, 91 to 97 give three,
    // and 98 gives four.
    for (const auto& [roll, times] : {std::pair{90U, 2}, {91U, 3}, {97U, 3}, {98U, 4}}) {
        Player::setLastSigninDate("");
        signIn(kGeneral);
        wait(0.3s);
        // Drops the records of the sign-in itself, so that what follows is the doubling alone.
        clearRecords();
        arrangeRoll(*this, roll);
        tapPicture(kDouble);
        // Touches again and again while the video is coming; the single analytics entry below
        // proves that one video was started.
        for (int impatient = 0; impatient < 4; ++impatient) {
            wait(0.4s);
            tapPicture(kDouble);
        }
        finishVideo();
        tapPicture(kDouble);
        wait(1s);
        EXPECT_THAT(coinReports(), ElementsAre(fmt::format("{} 6 超级签到翻倍奖励", 30 * times)));
        EXPECT_THAT(analytics.names, ElementsAre("Watch_thevideo_to_get_signingold"));
        EXPECT_TRUE(showsText("您已领取过签到翻倍奖励!"));
        EXPECT_THAT(texts(), IsSupersetOf({std::to_string(times), std::to_string(balance())}));
    }
}

TEST_F(Signin, ClosingStoresNothingAndStartsNoVideo) {
    signIn(kClose);
    wait(0.2s);
    EXPECT_FALSE(shows<SigninLayer>());
    EXPECT_THAT(coinReports(), IsEmpty());
    EXPECT_EQ(Player::getLastSigninDate(), "");

    signIn(kGeneral);
    tapPicture(kDouble);
    wait(0.4s);
    // Closes the offer between the touch and the start of the video, which must then be called
    // off.
    tapPicture("public_close_btn.png");
    wait(1s);
    EXPECT_THAT(java.calls, Not(Contains(EndsWith("RewardVideo()"))));
}

TEST_F(Signin, TheBoardsFeedAdNeedsItsSwitchAndOutlastsTheChoice) {
    setRemoteSwitches("open_bud_flow=1");
    rig::returnHome(*this);
    wait(1s);
    EXPECT_THAT(java.calls, Not(Contains(StartsWith("requestFlow"))));

    setRemoteSwitches("open_sign_flow=1&open_bud_flow=1");
    rig::returnHome(*this);
    clearRecords();
    tapPicture(kSign);
    wait(0.2s);
    // The list is exact: one request, and no call that hides the ad once the player has been
    // offered the choice.
    EXPECT_THAT(java.calls, ElementsAre("requestFlow(bud)"));
}

using EnvelopeRain = Activities;

TEST_F(EnvelopeRain, PaysTheCatchWithinItsBoundsOnceAndPopsOnce) {
    // Gives the rain a scene to return to. If it popped twice, the depth checked below would be 1.
    stage().push(std::make_shared<engine::Scene>());
    for (const int envelopes : {0, 10, 40}) {
        clearRecords();
        stage().push(Redpaper::createScene());
        settle();
        const int caught = catchEnvelopes(envelopes);
        EXPECT_THAT(caught, AllOf(testing::Ge(5 * envelopes), testing::Le(10 * envelopes)));
        takeRainReward();
        // A rain pays at least 30 coins and at most 150. Each envelope brings 5 to 10, so a catch
        // of none is raised to 30, ten are paid as caught, and forty, worth 200 or more, are cut
        // to 150.
        EXPECT_THAT(coinReports(), ElementsAre(fmt::format("{} 7 红包雨视频奖励", std::clamp(caught, 30, 150))));
        EXPECT_THAT(analytics.names, ElementsAre("Watch_thevideo_to_get_redpraingold"));
        EXPECT_EQ(stage().depth(), 2U);
    }
    EXPECT_EQ(Player::getRedPaperRainVideoCount(GameCommentUtil::getCurrentDate()), 3);
    EXPECT_EQ(Player::getWitchVideoCount(), 3);
    EXPECT_LT(GameCommentUtil::getCurrentTime() - Player::getRedPaperRainLastTime(), 3000);
}

TEST_F(EnvelopeRain, WaitsForATouchLastsTenSecondsAndGivingUpStoresNothing) {
    stage().push(std::make_shared<engine::Scene>());
    stage().push(Redpaper::createScene());
    wait(11s);
    // The rain does not start by itself, however long the player waits.
    EXPECT_FALSE(shows<Button>());
    tap(screen().centre());
    wait(9.9s);
    EXPECT_FALSE(shows<RedpaperOpenLayer>());
    wait(2s);
    // The two buttons belong to the reward layer.
    EXPECT_THAT(all<Button>(), SizeIs(2)) << "every envelope has left";

    tapPicture(kOpenEnvelope);
    finishVideo(false);
    EXPECT_TRUE(showsText(kUnfinished));
    tapText("放弃奖励");
    tapText("放弃奖励");
    wait(1s);
    EXPECT_EQ(stage().depth(), 2U);
    // Giving up sends nothing and leaves the time of the last rain unset.
    EXPECT_THAT(http.requests, IsEmpty());
    EXPECT_EQ(Player::getRedPaperRainLastTime(), 0);
}

TEST_F(EnvelopeRain, TheEnvelopesOfOneSecondFallAsOneColumnClearOfTheEdges) {
    stage().push(std::make_shared<engine::Scene>());
    stage().push(Redpaper::createScene());
    settle();
    tap(screen().centre());
    std::set<std::pair<double, std::string>> columns;
    int envelopes = 0;
    // Forty ticks of 0.3 seconds are 12 seconds, enough for the whole rain; the limit also ends
    // the loop if it should not stop.
    for (int tick = 0; tick < 40 && !shows<RedpaperOpenLayer>(); ++tick) {
        wait(0.3s);
        for (const Button* envelope : all<Button>()) {
            // Looks at envelopes still above the screen. One may be met at several ticks, so this
            // counts sightings.
            if (envelope->y() <= screen().height) continue;
            ++envelopes;
            columns.emplace(envelope->x(), envelope->pictureName());
            // Six tenths of its width keep an envelope off the edge; the tiny allowance is for
            // rounding.
            const double margin = 0.6 * envelope->width() - 1e-9;
            EXPECT_THAT(envelope->x(), AllOf(testing::Ge(margin), testing::Le(screen().width - margin)));
        }
    }
    EXPECT_GE(envelopes, 90);
    // Envelopes with the same place and picture share one entry in the set, so many sightings
    // shrink to about one column for each second of rain.
    EXPECT_THAT(columns.size(), AllOf(testing::Ge(2U), testing::Le(11U)));
}

class Ranking : public Activities {
protected:
    Ranking() {
        // Must be set before the layer is created, which shows these figures until the server has
        // replied.
        Player::setUserJLLevelID(12);
        Player::setUserCaiLevelID(7);
        Player::setUserInvitationCode("A1");
        show(RankingLayer::create());
    }

    void answer(int rows, const std::string& name = "阿福") {
        http.answer("getRanking", rig::rankingReply(rows, {name}));
    }
};

TEST_F(Ranking, EachTabAsksForItsOwnAndShowsLocalFiguresUntilTheReply) {
    EXPECT_THAT(texts(), IsSupersetOf({"未上榜", "本人A1", "第12关"}));
    answer(4);
    EXPECT_THAT(texts(), IsSupersetOf({"第5名", "第180关", "第900关", "4"}));
    EXPECT_TRUE(showsPicture("ranking/ranking_num3.png"));

    tapText("通关排行");
    // Passing the ranking that is already open makes no sound and sends no request.
    EXPECT_THAT(soundsPlayed(), IsEmpty());
    tapText("成语接龙");
    tapText("看图成语");
    // The rows of the previous tab are gone before the new reply has come.
    EXPECT_THAT(texts(), AllOf(Contains("未上榜"), Not(Contains("阿福"))));
    answer(4);
    EXPECT_THAT(texts(), IsSupersetOf({"第5名", "第7关", "第300关"}));

    tapText("财富排行");
    answer(20);
    EXPECT_THAT(texts(), AllOf(Contains("120000金币"), Not(Contains("看图成语"))));
    EXPECT_EQ(rowsBuilt(), 8U);
    tapText("通关排行");
    // One request for opening and one for each real change of tab.
    EXPECT_THAT(sent("getRanking", "ranktype"), ElementsAre("0", "1", "2", "0"));
}

TEST_F(Ranking, WithoutTheCashFeaturesThereIsNoWealthTab) {
    RewardVideoUtil::getInstance()->setFixedSwitches({});
    // The tabs are chosen when the layer is created, so a new one is needed after the switches
    // change.
    show(RankingLayer::create());
    tapText("看图成语");
    EXPECT_THAT(texts(), AllOf(Contains("排行榜"), Not(Contains("财富排行"))));
}

TEST_F(Ranking, AHeadReplacesTheDefaultUnlessItIsBroken) {
    const auto defaultHeads = [this] {
        return std::ranges::count(all<Sprite>(), "main_head_samll.png", &Sprite::pictureName);
    };
    answer(3);
    EXPECT_THAT(http.requests, SizeIs(3)) << "the third player has no picture to fetch";
    EXPECT_EQ(defaultHeads(), 4);
    http.answer("loadNetImage#1#0", headJpeg(1));
    http.answer("loadNetImage#2#1", "<html>404</html>");
    EXPECT_EQ(defaultHeads(), 3);
    // A head that turns out to be no picture keeps the default and is not asked for again.
    EXPECT_THAT(http.requests, SizeIs(3));
}

TEST_F(Ranking, HostileAndHugeRepliesLeaveItUsable) {
    // These go straight to the parser: an empty body, an empty list, and entries of the wrong type
    // with a rank at the bottom of the int range.
    for (const char* body : {"", R"({"rankinglist":[]})", R"({"usertop":-2147483648,"rankinglist":[7,{"id":"x"}]})"}) {
        HttpRequestUtil::getInstance()->jsonDataParse("getRanking", body);
    }
    answer(1, std::string(9000, 'W'));
    for (const Label* label : all<Label>()) EXPECT_LE(label->width(), 210) << label->text();

    tapText("看图成语");
    answer(10000);
    scrollToEnd();
    EXPECT_TRUE(showsText("10000"));
    EXPECT_LE(rowsBuilt(), 8U);
    // Heads are fetched for the rows that are built, not for all ten thousand players.
    EXPECT_LT(http.requests.size(), 20U);

    tapPicture(kClose);
    wait(0.2s);
    EXPECT_FALSE(shows<RankingLayer>());
    // A head that arrives after the layer has closed must be dropped quietly.
    http.answer("loadNetImage#1#0", headJpeg(1));
}

TEST_F(Ranking, LeavingKeepsALaterListenersPlace) {
    HttpRequestUtilDelegate later;
    const Listening listening = HttpRequestUtil::getInstance()->setDelegate(later);
    tapPicture(kClose);
    wait(0.2s);
    // Closing the ranking may give up its own place as listener, but not that of one who came
    // after it.
    EXPECT_EQ(HttpRequestUtil::getInstance()->getDelegate(), &later);
}

TEST_F(Activities, ADayAgainstTheStandInEndsWithTheLedgerEqualToTheBalance) {
    rig::LocalServer server;
    const rig::Connection connection{*this, server};
    // The connection has to exist by now, because the home scene sends its first requests as it
    // opens.
    rig::returnHome(*this);
    awaitReplies();
    // Logs the player in, which gives the ranking a head to show in place of the default.
    HttpRequestUtil::getInstance()->getWeiXinAccessToken("code");
    awaitReplies();

    signIn(kGeneral);
    // Roll 1 doubles the 30 coins of the first day, which adds 60 and makes 90.
    arrangeRoll(*this, 1);
    tapPicture(kDouble);
    wait(0.5s);
    finishVideo();
    tapPicture("public_close_btn.png");
    wait(0.2s);
    EXPECT_TRUE(showsText("90")) << "the home scene shows the new balance";

    tapFlipbook("main_btn/main_free_luck");
    draw(kFreeDraw, kRollFor888);
    collect();
    draw(kPaidDraw, kRollForNothing);
    tapPicture("luckdraw/luckdraw_prize_win_btn.png");
    awaitReplies();
    EXPECT_THAT(texts(), Contains("免费抽奖"));
    tapPicture(kClose);
    wait(0.2s);
    tapPicture("public_home_btn.png");

    tapFlipbook("main_btn/main_redp_rain");
    // Catching nothing still earns the smallest reward, 30 coins.
    catchEnvelopes(0);
    takeRainReward();

    tapPicture("main_btn/main_ranking_btn.png");
    tapText("财富排行");
    awaitReplies();
    // The player is the only one on this server, so the amount appears twice: in their own line
    // and in the list.
    EXPECT_THAT(texts(), AllOf(Contains("第1名"), Contains("908金币").Times(2)));
    EXPECT_FALSE(showsPicture("main_head_samll.png"));
    // Sign-in, doubling, free draw, paid blank and rain, in this order, come to 908.
    EXPECT_EQ(balance(), 30 + 60 + 888 - 100 + 30);
    EXPECT_EQ(server.balanceOf(), balance());
}

}  // namespace
}  // namespace cizora
