/*
 * Plays the picture game through its own screens. Each test boots the game on three known levels,
 * sets stored counts, rules or remote switches, opens a level and taps by picture name, text or
 * widget. It then compares what is on the stage with what was stored, sent to the server, logged
 * to analytics or called in Java. Rules and switches go in before the level that they concern is
 * opened or cleared. The later tests share a second fixture, which boots with the cash features on
 * and follows the coins paid after a cleared level.
 */
#include "game/app/UserDefaultUtil.h"
#include "game/cai/CaiGameManager.h"
#include "game/cai/GameCaiPlay.h"
#include "game/home/GameMain.h"
#include "game/jielong/CommentLayer.h"
#include "game/jielong/GuideLayer.h"
#include "game/jielong/JLReceiveCoinLayer.h"
#include "game/ui/BoxCursor.h"
#include "game/ui/VideoOffer.h"
#include "tests/rig/GameTest.h"
#include "tests/rig/PicturePlayer.h"

namespace cizora {
namespace {

using rig::Cash;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr auto kHome = "public_home_btn.png";
constexpr auto kTip = "caiplay_tip_btn.png";
constexpr auto kFilter = "caiplay_filter_btn.png";
constexpr auto kReset = "caiplay_reset_btn.png";
constexpr auto kNext = "caisuccess_next_btn.png";
constexpr auto kVideo = "public_receive_video_btn.png";
constexpr auto kBubble = "jlplay_coin.png";
// Tapped as text, unlike the pictures above. Its 10 is the amount in the coin events of a prize
// taken without a video.
constexpr auto kPlainCoins = "领取10金币";

/// A game of three levels, each with the answer 画蛇添足, and without rules.
class PictureMode : public rig::GameTest {
protected:
    // Has to run before anything else in a test, because the content is edited in a game that has
    // booted. Deleting the levels above 3 makes level 3 the last one, which the all-pass test
    // depends on.
    void start(Cash cash = Cash::Off) {
        boot(cash);
        editContent(
            "delete from app_config where type = 2; delete from chengyucai_level where id > 3;"
            "update chengyucai_level set resulttext = '画蛇添足', resulttext_split = '画|蛇|添|足'");
    }

    // The rule's startnum is the level it applies to. Coin rules use the form
    // "startnum=3&gold=300", which gives 300 coins at level 3.
    void selectLevel(const std::string& rule, int level, const std::string& coinRules = {}) {
        setRule({.name = rule, .startnum = level, .config_params = coinRules, .type = AppConfigInfo::kCaiRule});
    }

    // Leaves the cleared screen up, so a test can go on from there with the next or the home
    // button.
    void clear(int level) {
        player.open(level);
        player.clearLevel();
    }

    /// Each as "coins level mode event name".
    std::vector<std::string> coinEvents() const {
        // The lists run in parallel: index i stands for the same request in each. Every
        // saveGoldCoin request therefore has to carry all five fields, or values[i] would read
        // past the end.
        std::vector<std::string> events = sent("saveGoldCoin", "goldcoin");
        for (const char* field : {"levelid", "leveltype", "event_id", "event_name"}) {
            const auto values = sent("saveGoldCoin", field);
            for (std::size_t i = 0; i < events.size(); ++i) events[i] += " " + values[i];
        }
        return events;
    }

    const CaiWordBoxButton& box(std::size_t index) const { return player.board().box(index); }
    // The cast throws if the box's first child is not a label. Checking the word as well keeps a
    // test from reading the colour of some other character.
    Colour inkOf(const std::string& word, std::size_t index) const {
        const auto& letter = dynamic_cast<const Label&>(*box(index).children().front());
        EXPECT_EQ(letter.text(), word);
        return letter.colour();
    }
    // Answer boxes and candidates are the same widget type, so the four answer boxes are taken
    // off. This holds only for four-character answers.
    std::size_t candidatesShown() const { return all<CaiWordBoxButton>().size() - 4; }

    rig::PicturePlayer player{*this};
};

TEST_F(PictureMode, TheLastRuleOfANamePrevailsAndCoinsDefaultToAHundred) {
    start(Cash::On);
    // Both rows carry the same name, and the one with the higher sortby applies to level 3. That
    // is why level 2 is refused below although the first row names it, and why level 3 gives 300
    // and not 7.
    editContent(
        "insert into app_config (id, name, startnum, addnum, removenum, config_params, type, sortby, status) values"
        "(91, 'redPaper', 2, 0, 0, 'startnum=3&gold=7', 2, 1, 1),"
        "(92, 'redPaper', 3, 0, 0, 'startnum=3&gold=300', 2, 2, 1)");
    CaiGameManager& levels = *CaiGameManager::getInstance();
    levels.initGameData();
    EXPECT_FALSE(levels.isShowWithConfig("redPaper", 2));
    EXPECT_EQ(levels.getCoinWithConfig("redPaper", 3), 300);
    EXPECT_EQ(levels.getCoinWithConfig("redPaper", 2), 100);
    // With the all-pass flag set, level 3 gives the default 100 as well, although its rule still
    // says 300.
    UserDefaultUtil::setUserCaiIsAllpass(1);
    EXPECT_EQ(levels.getCoinWithConfig("redPaper", 3), 100);
}

TEST_F(PictureMode, TheFirstLevelGuidesTwoPlacements) {
    start();
    player.open(1);
    // Places nothing: after the first tap on the guide's hole the answer is 画___ and not 画蛇__.
    tapPicture(kTip);
    for (const char* expected : {"画___", "画蛇__"}) {
        tap(topmost<GuideLayer>().hole().centre());
        EXPECT_EQ(player.answerShown(), expected);
    }
    EXPECT_FALSE(shows<GuideLayer>());
}

TEST_F(PictureMode, AWrongAnswerTurnsRedAndIsGuidedOnlyOnce) {
    start();
    player.open(2);
    // The last two characters are swapped, so all four boxes are full but the answer is wrong.
    player.tapCandidates("画蛇足添");
    EXPECT_EQ(inkOf("画", 0), kRed);
    EXPECT_FALSE(shows<BoxCursor>());
    EXPECT_THAT(soundsPlayed(), Contains("sound/onError.mp3"));

    // The guide leads to the last box. Touching it there takes 添 back out, returns the ink to
    // normal and puts the cursor on the gap.
    tap(topmost<GuideLayer>().hole().centre());
    EXPECT_EQ(player.answerShown(), "画蛇足_");
    EXPECT_EQ(inkOf("画", 0), kInk);
    EXPECT_EQ(topmost<BoxCursor>().position(), box(3).position());

    // Completes the same wrong answer a second time, now without a guide.
    player.tapCandidates("添");
    EXPECT_FALSE(shows<GuideLayer>());
}

TEST_F(PictureMode, ATipsBoxOutlastsTouchesAndTheResetWhichLeavesOneBoxChecked) {
    start();
    player.open(2);
    tapPicture(kTip);
    player.tapCandidates("足");
    // The tip has locked 画 in box 0 and 足 sits in box 1. This touch must not empty box 0, and the
    // reset may clear only 足.
    tap(box(0));
    tapPicture(kReset);
    EXPECT_EQ(player.answerShown(), "画___");
    EXPECT_EQ(inkOf("画", 0), kWhite);
    EXPECT_EQ(box(0).pictureName(), "caiplay_box_red.png");
    EXPECT_EQ(box(1).pictureName(), "caiplay_box_checked.png");
    EXPECT_EQ(box(2).pictureName(), "caiplay_box_white.png");
    EXPECT_EQ(UserDefaultUtil::getUserCaiAnswerNum(), 2);
    EXPECT_TRUE(showsPicture("caiplay_num_2.png"));
    EXPECT_THAT(analytics.names, ElementsAre("cai_tip"));
}

TEST_F(PictureMode, AFilterIsSpentOnlyWhenItTakesSomethingAway) {
    start();
    UserDefaultUtil::addUserCaiFilterNum(2);
    player.open(2);
    tapPicture(kFilter);
    EXPECT_EQ(candidatesShown(), 14);
    // Of 21 candidates 17 are decoys. The four taps take 7, 7, 3 and then none, so three filters
    // are spent and 3 + 2 - 3 = 2 remain. Analytics counts the taps, including the one that took
    // nothing.
    for (int i = 0; i < 3; ++i) tapPicture(kFilter);
    EXPECT_EQ(UserDefaultUtil::getUserCaiFilterNum(), 2);
    EXPECT_THAT(analytics.names, Contains("cai_word_filter").Times(4));
    // Would fail if a filter had removed a character of the answer.
    player.solve();
}

TEST_F(PictureMode, AVideoRefillsTheToolThatRanOutEvenIfThePlayerLeavesAtOnce) {
    start();
    // Both tools start at 3, so this empties them and the next tap on either leads to a video
    // offer.
    UserDefaultUtil::addUserCaiAnswerNum(-3);
    UserDefaultUtil::addUserCaiFilterNum(-3);
    player.open(2);
    const auto refill = [this](const char* tool) {
        tapPicture(tool);
        tapPicture(kVideo);
        finishVideo();
    };
    refill(kFilter);
    wait(1.4s);
    EXPECT_EQ(UserDefaultUtil::getUserCaiFilterNum(), 3);
    EXPECT_EQ(UserDefaultUtil::getUserCaiAnswerNum(), 0);

    refill(kTip);
    // The player leaves 0.3 seconds after the video, where the first refill had 1.4 seconds to
    // arrive. The three tips must be stored all the same.
    wait(0.3s);
    tapPicture(kHome);
    EXPECT_TRUE(shows<GameMain>());
    EXPECT_EQ(UserDefaultUtil::getUserCaiAnswerNum(), 3);
}

TEST_F(PictureMode, OneSolvedLevelOpensOneClearedScreenAndCostsNothingMore) {
    start();
    // With no tips left, a tap on the tip button could still bring up an offer over the solved
    // level.
    UserDefaultUtil::addUserCaiAnswerNum(-3);
    player.open(2);
    player.solve();
    tap(box(3));
    for (const char* tool : {kTip, kFilter, kReset}) tapPicture(tool);
    EXPECT_EQ(player.answerShown(), "画蛇添足");
    wait(2s);
    EXPECT_EQ(all<CaiSuccessLayer>().size(), 1);
    EXPECT_FALSE(shows<AnswerTipLayer>());
    EXPECT_EQ(UserDefaultUtil::getUserCaiFilterNum(), 3);
}

TEST_F(PictureMode, TheBubbleComesOnceWithTwoCharactersToGo) {
    start(Cash::On);
    selectLevel("coinClick", 2);
    player.open(2);
    player.tapCandidates("画");
    EXPECT_FALSE(showsPicture(kBubble));
    // The second of four characters leaves two to go, which is the moment the bubble appears.
    player.tapCandidates("蛇");
    tapPicture(kBubble);
    wait(0.3s);
    EXPECT_TRUE(shows<JLReceiveCoinLayer>());
    EXPECT_THAT(coinEvents(), ElementsAre("25 2 2 2 vud领取金币奖励"));
    EXPECT_THAT(analytics.names, ElementsAre("cai_coinClick"));

    tapPicture("public_close_btn.png");
    wait(0.2s);
    // Brings the same level to two characters short once more, which must not earn a second
    // bubble.
    tapPicture(kReset);
    player.tapCandidates("画蛇");
    EXPECT_FALSE(showsPicture(kBubble));
}

TEST_F(PictureMode, WithoutTheCashFeaturesALevelBringsOnlyItsExplanationAndItsAds) {
    start();
    setRemoteSwitches("open_bud_banner=1&open_bud_interstitial=1");
    // The rules do apply to level 2, so a missing bubble or rating prompt is down to the cash
    // features being off, not to a missing rule.
    for (const char* rule : {"coinClick", "comment", "interstitial"}) selectLevel(rule, 2);
    clear(2);
    wait(1s);
    EXPECT_FALSE(showsPicture(kBubble) || shows<CommentLayer>());
    EXPECT_THAT(coinEvents(), IsEmpty());
    EXPECT_THAT(texts(), Contains(HasSubstr("【出处】")));
    EXPECT_THAT(soundsPlayed(), Contains("sound/pass.mp3"));
    EXPECT_THAT(java.calls, Contains(HasSubstr("requestBanner")));

    // Cleared so that the interstitial found below can only come from the tap on the next button.
    java.calls.clear();
    tapPicture(kNext);
    EXPECT_THAT(java.calls, Contains(testing::ContainsRegex("show.*Interstitial")));
    EXPECT_TRUE(showsText("第3关") && showsPicture("caiLevelImages/level_003.jpg"));
    EXPECT_EQ(player.answerShown(), "____");
    EXPECT_EQ(UserDefaultUtil::getUserCaiLevelID(), 3);
    EXPECT_EQ(http.tagged("saveUserLevel").size(), 1);
}

TEST_F(PictureMode, AnIdiomThatTheDictionaryLacksIsExplainedInTheLevelsWords) {
    start();
    // The split answer keeps its four characters, so the level can still be solved while its idiom
    // is one to look up in vain.
    editContent("update chengyucai_level set resulttext = '无', chenyu_pinyin = 'wú', chenyu_descr = '没有'");
    clear(2);
    EXPECT_TRUE(showsText("【拼音】：wú\n\n【解释】：没有"));
}

TEST_F(PictureMode, GoingHomeAfterTheLastLevelLeavesTheAllPassForTheNextVisit) {
    start();
    clear(3);
    tapPicture(kHome);
    tapPicture("main_btn/main_kuatucai_btn.png");
    // Past the last level the number goes on to 4 while the picture stays that of level 3. The
    // rest of the test needs this state, hence the ASSERT.
    ASSERT_TRUE(showsText("第4关") && showsPicture("caiLevelImages/level_003.jpg"));

    player.clearLevel();
    tapPicture(kNext);
    tapPicture("public_replay_btn.png");
    EXPECT_TRUE(showsText("第1关"));
    // The first level is guided on a first visit, but not when it is replayed after an all-pass.
    EXPECT_FALSE(shows<GuideLayer>());
    EXPECT_THAT(sent("saveUserAllPass", "allpass_type"), ElementsAre("2"));
    EXPECT_THAT(sent("saveUserAllPass", "allpass_levelid"), ElementsAre("3"));
    EXPECT_EQ(UserDefaultUtil::getUserCaiLevelID(), 1);
}

TEST_F(PictureMode, BrokenContentLeavesTheWayHomeOpen) {
    start();
    // Gives 3 + 20 = 23 tips, so none is refused for want of stock. The same 23 at the end shows
    // that broken levels cost nothing.
    UserDefaultUtil::addUserCaiAnswerNum(20);
    // The first damage leaves a missing picture and an answer whose first and last parts are
    // empty. The second leaves no level at all.
    for (const char* damage : {"update chengyucai_level set imagename = 'gone.jpg', resulttext_split = '|蛇|'",
                               "delete from chengyucai_level"}) {
        editContent(damage);
        player.open(1);
        for (const char* tool : {kTip, kFilter, kReset}) tapPicture(tool);
        for (std::size_t i = 0; i < 21; ++i) tap(player.board().candidate(i));
        wait(1s);
        EXPECT_FALSE(shows<CaiSuccessLayer>());
        // A touch may have put the cursor on the one character there is, and been guided to it.
        while (shows<GuideLayer>()) tap(topmost<GuideLayer>().hole().centre());
        tapPicture(kHome);
        EXPECT_TRUE(shows<GameMain>()) << damage;
    }
    EXPECT_EQ(UserDefaultUtil::getUserCaiAnswerNum(), 23);
    // The bare folder is what is asked for once there is no level to name a picture.
    expectedMissingPictures = {"caiLevelImages/", "caiLevelImages/gone.jpg"};
}

class PictureCoins : public PictureMode {
protected:
    // Boots here, so the tests of this fixture do not call start themselves. A video pays 300 at
    // level 3, and the prize without one is 10.
    PictureCoins() {
        start(Cash::On);
        selectLevel("redPaper", 3, "startnum=3&gold=300");
    }

    void openPrize(int level) {
        clear(level);
        wait(0.2s);
    }

    // ElementsAre with a single event also rules out a second payment. The wait gives the coins
    // time to be counted and the layer time to close.
    void expectPaidAndClosed(const std::string& event) {
        wait(2.5s);
        EXPECT_THAT(coinEvents(), ElementsAre(event));
        EXPECT_TRUE(showsText(std::to_string(UserDefaultUtil::getUserGoldCoin())));
        EXPECT_FALSE(shows<CaiSuccessCoinLayer>());
    }
};

TEST_F(PictureCoins, ComeByThemselvesOnceTheDaysVideosAreUsedUp) {
    setRemoteSwitches("max_videocount=0");
    // One video watched against a limit of none uses up the day, so neither button is offered and
    // the coins arrive without a tap.
    UserDefaultUtil::addWitchVideoCount();
    openPrize(3);
    EXPECT_FALSE(showsPicture(kVideo) || showsPicture("public_receive_btn.png"));
    expectPaidAndClosed("10 3 2 0 vud过关奖励");
}

TEST_F(PictureCoins, WaitBesideAFeedAdAndPayOnce) {
    setRemoteSwitches("open_cailevel_flow=1&open_bud_flow=1");
    openPrize(2);
    wait(1s);
    EXPECT_THAT(java.calls, Contains(HasSubstr("requestFlow")));
    EXPECT_THAT(coinEvents(), IsEmpty());
    tapPicture("public_receive_btn.png");
    tapPicture("public_receive_btn.png");
    expectPaidAndClosed("10 2 2 0 vud过关奖励");
    EXPECT_THAT(java.calls, Contains("hiddenFlow()"));
}

TEST_F(PictureCoins, AnUnfinishedVideoCanBeTriedAgain) {
    openPrize(3);
    tapPicture(kVideo);
    finishVideo(false);
    ASSERT_TRUE(showsText(kVideoUnfinished));
    // The message about the unfinished video lies on top and has to be dismissed before the button
    // can be reached again.
    tap(topmost<engine::Control>());
    wait(0.3s);

    tapPicture(kVideo);
    finishVideo();
    // The prize is already earned, so these two taps must add neither a payment nor a third
    // analytics event. Only the finished video counts as watched.
    tapPicture(kVideo);
    tapText(kPlainCoins);
    expectPaidAndClosed("300 3 2 1 vud看视频奖励");
    EXPECT_THAT(analytics.names, Contains("Watch_thevideo_to_get_caipassgold").Times(2));
    EXPECT_EQ(UserDefaultUtil::getWitchVideoCount(), 1);
}

TEST_F(PictureCoins, AStrayTouchBeforeOrAfterTheVideoDoesNotCostItsCoins) {
    openPrize(3);
    tapPicture(kVideo);
    tapText(kPlainCoins);
    wait(5s);
    // Five seconds are enough for the plain coins to be accepted when no video comes. A video that
    // finishes right after this touch still pays its 300 in place of the 10.
    tapText(kPlainCoins);
    finishVideo();
    expectPaidAndClosed("300 3 2 1 vud看视频奖励");
}

TEST_F(PictureCoins, ThePlainCoinsAreTheWayOutOfAVideoThatNeverComes) {
    openPrize(3);
    tapPicture(kVideo);
    wait(5s);
    tapText(kPlainCoins);
    expectPaidAndClosed("10 3 2 0 vud过关奖励");
}

TEST_F(PictureCoins, TheRatingPromptPrevailsOverTheEnjoyPrompt) {
    selectLevel("enjoy", 1);
    openPrize(1);
    wait(0.1s);
    EXPECT_TRUE(showsPicture("enjoy_bg.png"));

    // Both rules now apply to level 1, and only the rating prompt may show.
    selectLevel("comment", 1);
    openPrize(1);
    wait(0.1s);
    EXPECT_TRUE(shows<CommentLayer>() && !showsPicture("enjoy_bg.png"));
}

TEST_F(PictureCoins, TheSmallBannerStaysAwayAfterAVisitToTheAccountHub) {
    setRemoteSwitches("open_bud_small_banner=1");
    openPrize(2);
    wait(3s);
    // An empty scene is enough to cover the game as the hub would. The calls are cleared while it
    // is up, so only those made on the return are looked at.
    stage().push(std::make_shared<engine::Scene>());
    settle();
    java.calls.clear();
    stage().pop();
    settle();
    EXPECT_THAT(java.calls, Not(Contains(HasSubstr("requestSmallBanner"))));
    tapPicture(kNext);
    EXPECT_THAT(java.calls, Contains(HasSubstr("requestSmallBanner")));
}

}  // namespace
}  // namespace cizora
