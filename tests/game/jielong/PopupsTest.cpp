/*
 * Opens the popups around a level one at a time and checks what they pay, report and tell their
 * opener. Popups supplies the opener, the ways to watch a video and a readable form of the coin
 * reports. LevelCleared builds on it: start() boots and sets switches, schedule() adds rules, and
 * clear() loads them and shows the cleared screen. A recurring concern is that double taps, late
 * video results and changes of scene neither pay twice nor lose a reward.
 */
#include <fmt/core.h>

#include "game/app/GameCommentUtil.h"
#include "game/app/GameConstants.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/JniTestHelper.h"
#include "game/jielong/ClearingRules.h"
#include "game/jielong/CommentLayer.h"
#include "game/jielong/GameManager.h"
#include "game/jielong/GuideLayer.h"
#include "game/jielong/JLCoinLayer.h"
#include "game/jielong/JLExplainLayer.h"
#include "game/jielong/JLReceiveCoinLayer.h"
#include "tests/game/jielong/Opener.h"
#include "tests/rig/GameTest.h"

namespace cizora {
namespace {

using rig::Cash;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

constexpr auto kUnfinished = "视频没有观看完成";
constexpr auto kVideoButton = "public_receive_video_btn.png";
constexpr auto kPayButton = "public_spendcoin_btn.png";
constexpr auto kNextButton = "jlsuccess_next_btn.png";

class Popups : public rig::GameTest {
protected:
    void tapTwice(std::string_view name) {
        tapPicture(name);
        tapPicture(name);
    }

    /// Leaves the video early, dismisses the complaint, and then watches it whole.
    void watchAtSecondTry(std::string_view videoButton) {
        tapPicture(videoButton);
        finishVideo(false);
        EXPECT_TRUE(showsText(kUnfinished));
        // The complaint has a button in some popups and none in others, so it is dismissed only
        // where there is one.
        if (showsPicture("popwin_ok_btn.png")) tapPicture("popwin_ok_btn.png");
        // The second tap must not start another video, so a popup counts two attempts in all.
        tapTwice(videoButton);
        finishVideo();
    }

    /// The video is over, but the screen will hear of it only in a moment.
    static void endVideo() { JniTestHelper::budRewardVideoFinished("1"); }

    /// Each as "coins level leveltype event_id event_name".
    std::vector<std::string> coinReports() const {
        std::vector<std::string> reports = sent("saveGoldCoin", "goldcoin");
        for (const char* field : {"levelid", "leveltype", "event_id", "event_name"}) {
            const auto values = sent("saveGoldCoin", field);
            // Values are joined by position, which needs every saveGoldCoin request to carry all
            // five fields. One missing field would shift the later values to the wrong report.
            for (std::size_t i = 0; i < values.size(); ++i) reports[i] += " " + values[i];
        }
        return reports;
    }

    static int balance() { return UserDefaultUtil::getUserGoldCoin(); }

    Opener opener;
};

TEST_F(Popups, TheGuideLetsOnlyATouchInItsHoleThrough) {
    boot();
    int touches = 0;
    const auto layer = show(std::make_shared<engine::Layer>());
    layer->add(touchArea(screen(), [&] { ++touches; }), screen().centre());
    // The hole spans x 100 to 150 and y 200 to 260. The first two taps miss it by one unit, left
    // and above, while the corner itself at 150, 260 still counts as inside.
    layer->add(GuideLayer::create(Rect{100, 200, 50, 60}), kPopupZ);
    EXPECT_EQ(findPicture("main_hand_1.png")->position(), (Vec2{150, 200}));
    tap({99, 230});
    tap({120, 261});
    wait(1.1s);
    EXPECT_TRUE(showsPicture("main_hand_2.png"));
    EXPECT_EQ(touches, 0);

    tap({150, 260});
    EXPECT_EQ(touches, 1);
    EXPECT_FALSE(shows<GuideLayer>());
}

TEST_F(Popups, RainComesOnceForAWholeVideoWhichIsNotCounted) {
    boot();
    show(JLRainLayer::create(opener));
    EXPECT_FALSE(showsPicture(kPayButton));
    watchAtSecondTry("jlrain_gain_btn.png");
    tapPicture("jlrain_gain_btn.png");
    wait(0.2s);
    EXPECT_THAT(opener.heard, ElementsAre("rain"));
    // One event for the video broken off and one for the video watched. The extra taps add none.
    EXPECT_THAT(analytics.names, ElementsAre("Watch_thevideo_to_get_rains", "Watch_thevideo_to_get_rains"));
    EXPECT_EQ(UserDefaultUtil::getWitchVideoCount(), 0);
    EXPECT_FALSE(shows<JLRainLayer>());
}

TEST_F(Popups, ARefillCostsThreeHundredCoinsOnce) {
    boot(Cash::On);
    // One coin short of the price of 300.
    UserDefaultUtil::setUserGoldCoin(299);
    show(AnswerTipLayer::create(opener, AnswerTipLayer::kFilters));
    tapPicture(kPayButton);
    EXPECT_THAT(texts(), IsSupersetOf({"筛选用完了!", "金币不足！"}));
    tapPicture("popwin_ok_btn.png");

    // Enough for two refills. If a double tap charged twice, the first popup would use up
    // everything and the second could not be paid.
    UserDefaultUtil::setUserGoldCoin(600);
    tapTwice(kPayButton);
    show(JLRainLayer::create(opener));
    tapTwice(kPayButton);
    EXPECT_EQ(balance(), 0);
    EXPECT_THAT(opener.heard, ElementsAre("tips 2", "rain"));
    EXPECT_THAT(coinReports(), ElementsAre("-300 0 0 3 花费金币得到提示", "-300 0 0 3 花费金币得到雨露"));
}

TEST_F(Popups, AVideoThatHasJustEndedPaysWhateverIsTappedNext) {
    boot(Cash::On);
    UserDefaultUtil::setUserGoldCoin(300);
    setRemoteSwitches("open_bud_rewardvideo=1");
    show(AnswerTipLayer::create(opener, AnswerTipLayer::kTips));
    tapPicture("public_receive_video_small_btn.png");
    endVideo();
    // The result is still on its way, so neither this tap nor the close button may charge coins or
    // cancel the tips.
    tapPicture(kPayButton);
    tapPicture("answertip_colse_btn.png");
    wait(1s);
    EXPECT_EQ(balance(), 300);

    show(GradeAwardLayer::create(opener, GradeInfo{.gold_coin = 80, .watch_video = 1}));
    tapPicture(kVideoButton);
    endVideo();
    tapPicture("public_close_btn.png");
    wait(1s);
    // Closing the award does not stop a reward already earned: the opener hears "no award" first
    // and "award 80" afterwards.
    EXPECT_THAT(opener.heard, ElementsAre("tips 1", "no award", "award 80"));
}

TEST_F(Popups, AGradeAwardPaysOnceAtOnceOrForAVideo) {
    boot(Cash::On);
    // A watch_video of 2 lets the award be taken at once. With 1, as further down, it takes a
    // video. The report gives beginnum as the level.
    show(GradeAwardLayer::create(opener, GradeInfo{.beginnum = 6, .gold_coin = 100, .watch_video = 2}));
    tapTwice("public_receive_btn.png");
    tapPicture("public_close_btn.png");
    wait(0.2s);
    EXPECT_FALSE(shows<GradeAwardLayer>());

    show(GradeAwardLayer::create(opener, GradeInfo{.beginnum = 71, .gold_coin = 300, .watch_video = 1}));
    watchAtSecondTry(kVideoButton);
    wait(0.2s);
    EXPECT_THAT(opener.heard, ElementsAre("award 100", "award 300"));
    EXPECT_THAT(coinReports(), ElementsAre("100 6 1 5 晋级奖励", "300 71 1 5 看视频获得晋级奖励"));
    EXPECT_THAT(analytics.names, Contains("Watch_thevideo_to_get_gradegold").Times(2));
    EXPECT_EQ(UserDefaultUtil::getWitchVideoCount(), 1);
}

TEST_F(Popups, AGradeAwardCanBeDeclinedEvenIfItsVideoNeverAnswers) {
    boot(Cash::On);
    // The second round asks for a video that sends no result. The close button must work all the
    // same.
    for (const bool asksForVideo : {false, true}) {
        show(GradeAwardLayer::create(opener, GradeInfo{.gold_coin = 300, .watch_video = 1}));
        if (asksForVideo) tapPicture(kVideoButton);
        tapTwice("public_close_btn.png");
        wait(0.2s);
        EXPECT_FALSE(shows<GradeAwardLayer>());
    }
    EXPECT_THAT(opener.heard, ElementsAre("no award", "no award"));
    EXPECT_EQ(balance(), 0);
}

TEST_F(Popups, TheBubblesBonusIsPaidOnceAndReportedForItsMode) {
    boot(Cash::On);
    UserDefaultUtil::setUserGoldCoin(10000);
    for (const auto mode : {JLReceiveCoinLayer::Mode::JieLong, JLReceiveCoinLayer::Mode::Cai}) {
        show(JLReceiveCoinLayer::create(90, mode, 7));
        watchAtSecondTry("public_double_receive_btn.png");
        tapPicture("public_double_receive_btn.png");
        EXPECT_THAT(texts(), IsSupersetOf({"获得90金币", "您已获得50金币", "您已经领取过翻倍奖励"}));
    }
    // The 90 coins are merely displayed here: 10000 plus two bonuses of 50 gives 10100, worth 1.01
    // at 10000 coins to the yuan. The comparison keeps the longer number from running into the
    // text beside it.
    EXPECT_LT(findText("10100")->bounds().right(), findText("（1.01元红包券）")->bounds().x);
    EXPECT_THAT(coinReports(), ElementsAre("50 7 1 1 成语接龙看视频双倍奖励", "50 7 2 1 vud看视频双倍奖励"));
    EXPECT_THAT(analytics.names, IsSupersetOf({"Watch_thevideo_to_get_jldobgold", "Watch_thevideo_to_get_caidobgold"}));
    EXPECT_EQ(UserDefaultUtil::getWitchVideoCount(), 2);
}

TEST_F(Popups, TheBubblesPopupSwapsTheSmallBannerForAFeedAdAndHeedsTheVideoCap) {
    boot(Cash::On);
    setRemoteSwitches("open_coindouble=1&max_videocount=0&open_bud_flow=1&open_bud_small_banner=1");
    // One video watched exceeds the cap of 0, so no doubling is offered.
    UserDefaultUtil::addWitchVideoCount();
    clearRecords();
    show(JLReceiveCoinLayer::create(90, JLReceiveCoinLayer::Mode::JieLong, 7));
    EXPECT_FALSE(showsPicture("public_double_receive_btn.png"));
    wait(0.2s);
    tapPicture("public_close_btn.png");
    wait(0.2s);
    EXPECT_THAT(java.calls,
                ElementsAre("hiddenSmallBanner()", "requestFlow(bud)", "hiddenFlow()", "requestSmallBanner(bud)"));
}

TEST_F(Popups, APromotionContinuesAndAnAllPassPlaysAgain) {
    boot();
    const auto promotion = show(JLGradeLayer::create(opener, GradeInfo{.grade = 3, .grade_name = "秀才"}));
    EXPECT_THAT(texts(), ElementsAre("您已经普级到", "级别3 秀才"));
    EXPECT_EQ(promotion->getShareText(), "我晋级为【秀才】\n跟我一起玩vud吧");
    EXPECT_THAT(soundsPlayed(), ElementsAre("sound/gradeup.mp3"));
    tapPicture("public_continue_btn.png");
    EXPECT_FALSE(shows<JLGradeLayer>());

    // Without a grade the same layer announces the all-pass and offers a replay.
    show(JLGradeLayer::create(opener));
    tapPicture("public_replay_btn.png");
    EXPECT_THAT(opener.heard, ElementsAre("continue", "again"));

    // A name of 80 wide letters has to be shrunk to stay within the background.
    show(JLGradeLayer::create(opener, GradeInfo{.grade_name = std::string(80, 'w')}));
    EXPECT_LT(topmost<Label>().bounds().width, findPicture("jlgrade_bg.png")->width());
    tapPicture("public_share_btn.png");
    EXPECT_THAT(java.calls, IsSupersetOf({"hiddenBanner()", "hiddenFlow()"}));
    EXPECT_TRUE(shows<JLGradeLayer>());
}

TEST_F(Popups, OnlyTheRatingPromptsOkOpensTheStore) {
    boot();
    for (const char* answer : {"enjoy_next_btn.png", "enjoy_ok_btn.png"}) {
        show(CommentLayer::create(false));
        tapPicture(answer);
        EXPECT_FALSE(shows<CommentLayer>());
    }
    EXPECT_THAT(display.openedUrls, ElementsAre(GameConstants::MARKET_URL));
}

TEST_F(Popups, AnExplanationIsTheLevelsOwnOrElseTheDictionarys) {
    boot();
    // The characters shown come from name_split and the dictionary is searched by name, so the two
    // are kept different to show which one is used. A name the dictionary lacks leaves the text
    // empty.
    const auto explain = [&](const std::string& name, const std::string& description) {
        show(JLExplainLayer::create(
            ChengyuLevelItemInfo{.name = name, .name_split = "甲|乙", .chenyu_descr = description}));
        return texts();
    };
    EXPECT_THAT(explain("画蛇添足", "多此一举"), ElementsAre("甲", "乙", "多此一举"));
    EXPECT_THAT(explain("画蛇添足", "").back(), StartsWith("\n【拼音】：huà shé tiān zú\n\n【解释】："));
    EXPECT_THAT(explain("不是成语", "").back(), IsEmpty());
    tapPicture("public_learned_btn.png");
    wait(0.2s);
    EXPECT_FALSE(shows<JLExplainLayer>());
}

TEST(Milestones, NoneIsShownPastTheLastLevelAndTheLastFillsTheBar) {
    EXPECT_TRUE(Milestones::after(19, 5, 20).nextExists);
    // The next multiple of 5 after 20 is 25, past the last level. The bar has length 2 and is
    // full.
    const auto marks = Milestones::after(20, 5, 20);
    EXPECT_FALSE(marks.nextExists);
    EXPECT_FALSE(marks.hasSecond);
    EXPECT_EQ(marks.progress, 2);
    // The next multiple of 7 after 17 is 21, which is also too far.
    EXPECT_FALSE(Milestones::after(17, 7, 20).nextExists);
}

TEST(Milestones, LieAStepApartAndNeverDivideByZero) {
    constexpr int kHuge = std::numeric_limits<int>::max();
    // With a second milestone the next one sits at 1, so level 12 of 15 gives 0.8. Without one it
    // sits at the end of the bar, so 17 of 20 gives 2 * 0.85 = 1.7. A step below 1 counts as 5,
    // and a huge step must not overflow when added up.
    const struct {
        int level, step, next;
        bool hasSecond;
        double progress;
    } cases[] = {{4, 5, 5, true, 0.8}, {5, 5, 10, true, 0.5}, {12, 5, 15, true, 0.8},     {17, 5, 20, false, 1.7},
                 {4, 0, 5, true, 0.8}, {4, -1, 5, true, 0.8}, {4, kHuge, kHuge, false, 0}};
    for (const auto& [level, step, next, hasSecond, progress] : cases) {
        SCOPED_TRACE(fmt::format("level {}, step {}", level, step));
        const auto marks = Milestones::after(level, step, 20);
        EXPECT_EQ(marks.next, next);
        EXPECT_EQ(marks.hasSecond, hasSecond);
        EXPECT_NEAR(marks.progress, progress, 1e-6);
    }
}

class LevelCleared : public Popups {
protected:
    /// For a player who has seen the guide, with banners on.
    void start(Cash cash, const std::string& switches = {}) {
        boot(cash);
        UserDefaultUtil::setIsHavaShowGuiderTip(3, true);
        setRemoteSwitches("open_rainadd=1&open_bud_banner=1&" + switches);
    }

    void schedule(const char* rule, int first, int step, const std::string& coinRules = {}) {
        setRule({.name = rule, .startnum = first, .addnum = step, .config_params = coinRules, .type = 1});
    }

    /// Until the follow-up popup is there.
    void clear(int level) {
        // Rules and switches have to be set before this, because initGameData reads the rules in.
        // Records are cleared after loading, so they hold just what the cleared screen does.
        GameManager::getInstance()->initGameData();
        GameManager::getInstance()->initCurrLevelData(level);
        clearRecords();
        show(JLSuccessLayer::create(opener));
        wait(0.2s);
    }

    static int rain() { return UserDefaultUtil::getUserRainNum(); }
    auto banners() const { return std::ranges::count(java.calls, "requestBanner(bud)"); }
};

TEST_F(LevelCleared, WithoutCashThereIsNoRewardAndTheNextLevelCostsOneToken) {
    start(Cash::Off);
    const int tokens = rain();
    clear(1);
    EXPECT_THAT(soundsPlayed(), ElementsAre("sound/pass.mp3"));
    EXPECT_THAT(coinReports(), IsEmpty());
    EXPECT_FALSE(showsPicture("jlsuccess_bar_bg.png"));
    EXPECT_EQ(banners(), 1);

    // After the first tap the level is already being left, so neither the second tap nor the home
    // button may act. The token is taken a good second later, and only once.
    tapTwice(kNextButton);
    tapPicture("public_home_btn.png");
    wait(1.2s);
    EXPECT_EQ(rain(), tokens);
    wait(2s);
    EXPECT_EQ(rain(), tokens - 1);
    EXPECT_THAT(opener.heard, ElementsAre("next"));
    EXPECT_THAT(http.tagged("saveUserLevel"), IsEmpty());
    EXPECT_EQ(java.calls.back(), "hiddenBanner()");
}

TEST_F(LevelCleared, TheFirstRuleThatSelectsTheLevelWins) {
    start(Cash::On, "max_videocount=0");
    // These select 1, 6, 11; the odd levels; 1, 4, 7, 10; and 2, 8. Levels 1 and 2 pay their own
    // 90 and 60 before any rule is asked. Level 11 fits two rules and gets the envelope, and level
    // 7 gets coins rather than the comment prompt.
    schedule("redPaper", 1, 5);
    schedule("successCoin", 1, 2);
    schedule("comment", 1, 3);
    schedule("enjoy", 2, 6);
    const auto expect = [&](int level, const char* shown, int coins) {
        SCOPED_TRACE(level);
        clear(level);
        EXPECT_TRUE(showsPicture(shown) || showsText(shown));
        EXPECT_EQ(banners(), 0);
        std::vector<std::string> reports;
        // The envelope pays nothing until its video is watched, so 0 stands for no report.
        if (coins > 0) reports.push_back(fmt::format("{} {} 1 0 成语接龙过关奖励", coins, level));
        EXPECT_EQ(coinReports(), reports);
    };
    expect(1, "+90金币", 90);
    expect(2, "+60金币", 60);
    expect(11, "public_money_bg.png", 0);
    expect(7, "+18金币", 18);
    expect(4, "comment_bg.png", 0);
    expect(8, "enjoy_bg.png", 0);
    // The count of 1 is now above the cap of 0. Level 11 loses its envelope and falls through to
    // the coins.
    UserDefaultUtil::addWitchVideoCount();
    expect(11, "+18金币", 18);
    EXPECT_FALSE(showsPicture("jlsuccess_bar_bg.png"));

    clear(12);
    EXPECT_EQ(banners(), 1);
    // 90 + 60 + 18 + 18 coins from levels 1, 2, 7 and 11.
    EXPECT_TRUE(showsText("186"));
}

TEST_F(LevelCleared, TheLastLevelPromisesNoEnvelopeBeyondIt) {
    start(Cash::On);
    schedule("redPaper", 5, 5);
    GameManager::getInstance()->initGameData();
    // The check of one level to go relies on the last level being a multiple of 5, like the
    // envelopes.
    const int last = GameManager::getInstance()->getMaxLevelNum();
    clear(last - 1);
    EXPECT_TRUE(showsText(fmt::format("第{}关", last)));
    EXPECT_TRUE(showsText("还差1关解锁大红包"));

    clear(last);
    EXPECT_FALSE(showsText(fmt::format("第{}关", last + 5)));
    EXPECT_THAT(texts(), Not(Contains(StartsWith("还差"))));
    EXPECT_TRUE(showsPicture("jlsuccess_bar_bg.png"));
    EXPECT_FALSE(showsPicture("public_money_small.png"));
}

TEST_F(LevelCleared, BesideAFeedAdTheBagWaitsAndEmptiesOnce) {
    start(Cash::On, "open_jllevel_flow=1&open_bud_flow=1");
    clear(1);
    // Beside the ad the bag does not open by itself, however long the wait.
    wait(5s);
    EXPECT_THAT(java.calls, Contains("requestFlow(bud)"));
    tapPicture("public_receive_btn.png");
    // Counted after the first tap: a second one must not add another set of flying coins.
    const auto nodes = topmost<JLCoinLayer>().children().size();
    tapPicture("public_receive_btn.png");
    EXPECT_EQ(topmost<JLCoinLayer>().children().size(), nodes);
    wait(1.9s);
    EXPECT_EQ(banners(), 0);
    wait(0.2s);
    EXPECT_FALSE(shows<JLCoinLayer>());
    // The banner is held back until the bag has closed.
    EXPECT_EQ(banners(), 1);
    EXPECT_EQ(balance(), 90);
}

TEST_F(LevelCleared, TheRedEnvelopePaysOnceForAVideoAndNothingIfGivenUp) {
    start(Cash::On);
    // The step of 0 limits the envelope to level 5, while the milestones count it as 5. From 5 the
    // next one is 10, hence five levels to go.
    schedule("redPaper", 5, 0, "startnum=5&addnum=5&gold=200");
    clear(5);
    EXPECT_TRUE(showsText("还差5关解锁大红包"));
    tapText("放弃奖励");
    wait(0.2s);
    EXPECT_EQ(banners(), 1);

    clear(5);
    watchAtSecondTry(kVideoButton);
    // A third attempt after the reward has been earned must pay and count nothing.
    tapPicture(kVideoButton);
    finishVideo();
    EXPECT_TRUE(showsText("200"));
    wait(2s);
    EXPECT_FALSE(shows<JLRedPaperLayer>());
    EXPECT_THAT(coinReports(), ElementsAre("200 5 1 1 成语接龙看视频奖励"));
    EXPECT_THAT(analytics.names, Contains("Watch_thevideo_to_get_jlpassgold").Times(2));
    EXPECT_EQ(UserDefaultUtil::getWitchVideoCount(), 1);
}

TEST_F(LevelCleared, WithoutRainTheNextButtonOffersSomeAndTheCountdownSurvivesAnotherScene) {
    start(Cash::Off);
    UserDefaultUtil::addUserRainNum(-rain());
    UserDefaultUtil::setUserRainLastTime(GameCommentUtil::getCurrentTime());
    clear(3);
    tapPicture(kNextButton);
    EXPECT_TRUE(showsText("雨露用完了"));
    tapPicture("jlrain_gain_btn.png");
    finishVideo();
    wait(2s);
    EXPECT_THAT(texts(), IsSupersetOf({"3/15", "2:58"}));
    // Gaining rain does not carry out the earlier tap on the next button; the player has to tap
    // again.
    EXPECT_THAT(opener.heard, IsEmpty());

    // Five seconds away and five back take 2:58 down to 2:48, so the countdown goes by the clock
    // and resumes when the scene returns.
    stage().push(std::make_shared<engine::Scene>());
    wait(5s);
    stage().pop();
    wait(5s);
    tapPicture("main_add_btn.png");
    EXPECT_THAT(texts(), IsSupersetOf({"2:48", "观看视频获得雨露"}));
}

TEST_F(LevelCleared, TheGuideLeadsToTheFirstIdiomsExplanationOnce) {
    start(Cash::Off);
    UserDefaultUtil::setIsHavaShowGuiderTip(3, false);
    clear(1);
    EXPECT_EQ(banners(), 0);
    // The guide swallows this tap, as its hole is over the idiom's name. The opener hearing
    // nothing two seconds later confirms it.
    tapPicture(kNextButton);
    tapText(GameManager::getInstance()->getCurrLevelItemList().front().name);
    EXPECT_TRUE(shows<JLExplainLayer>());
    wait(2s);
    EXPECT_THAT(opener.heard, IsEmpty());
    clear(2);
    EXPECT_FALSE(shows<GuideLayer>());
}

TEST_F(LevelCleared, GoingHomeStoresOnlyNewProgress) {
    start(Cash::Off);
    UserDefaultUtil::setUserJLLevelID(7);
    // Clearing 3 leaves the stored 7 alone and sends nothing. Clearing 7 opens 8, which is stored
    // and reported once.
    for (const auto& [level, stored, reports] : {std::tuple{3, 7, 0U}, {7, 8, 1U}}) {
        clear(level);
        tapPicture("public_home_btn.png");
        EXPECT_EQ(UserDefaultUtil::getUserJLLevelID(), stored);
        EXPECT_EQ(http.tagged("saveUserLevel").size(), reports);
    }
}

}  // namespace
}  // namespace cizora
