/*
 * Drives the idiom crossword from its bare rules up to whole levels on screen. The first tests
 * hand idioms straight to the puzzle and the layout. The rest use CrosswordPlay: open() writes a
 * level into the content database, the player opens it, and taps on candidates, cells and buttons
 * are followed by checks of pictures, sounds, stored counts and reports. Content, rules and
 * switches are set before the level they concern is opened. CrosswordWithCash plays the same board
 * with the cash features on.
 */
#include <fmt/core.h>

#include "game/app/UserDefaultUtil.h"
#include "game/bridge/JniTestHelper.h"
#include "game/jielong/CrosswordLayout.h"
#include "game/jielong/GameJLPlay.h"
#include "game/jielong/GuideLayer.h"
#include "game/jielong/JLPlayGridLayer.h"
#include "game/jielong/JLReceiveCoinLayer.h"
#include "game/ui/CountBadge.h"
#include "tests/rig/CrosswordPlayer.h"
#include "tests/rig/GameTest.h"

namespace cizora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

constexpr auto kTip = "jlplay_tip_btn.png";
constexpr auto kReset = "jlplay_reset_btn.png";
constexpr auto kBubble = "jlplay_coin.png";

// Both blank numbers count characters from one. Zero or a number past the last character hides
// nothing, and two equal numbers hide one character.
ChengyuLevelItemInfo idiom(const char* characters, int isVertical, int row, int col, int blank, int otherBlank) {
    return {.name_split = characters,
            .isvertical = isVertical,
            .fromrow = row,
            .fromcol = col,
            .sourcword_index = blank,
            .invisible_index = otherBlank};
}

ChengyuLevelItemInfo across(const char* characters, int row, int col, int blank, int otherBlank = 0) {
    return idiom(characters, 0, row, col, blank, otherBlank);
}

ChengyuLevelItemInfo down(const char* characters, int row, int col, int blank, int otherBlank = 0) {
    return idiom(characters, 1, row, col, blank, otherBlank);
}

/// Three idioms, whose blanks are 蛇足智谋事 in the order of the cursor.
ChengyuLevelItemList chain() {
    // The third idiom does not hide its 谋 itself. The cell at row 6, column 5 is blank because the
    // second idiom, listed earlier, hides it.
    return {across("画|蛇|添|足", 3, 2, 2, 4), down("足|智|多|谋", 3, 5, 2, 4), across("谋|事|在|人", 6, 5, 2)};
}

std::string wordsOf(const JieLongWordBoxList& boxes) {
    std::string words;
    for (const auto& box : boxes) words += box.word;
    return words;
}

TEST(CrosswordPuzzle, TheEarlierIdiomDecidesWhetherACrossingIsBlank) {
    // The crossing is blank 4 of the first idiom. The second hides nothing with 0 and 5, yet the
    // cell stays blank, and 足 is offered once.
    const auto blank = CrosswordPuzzle::from({across("画|蛇|添|足", 1, 1, 4, 4), down("足|智|多|谋", 1, 4, 0, 5)});
    EXPECT_EQ(wordsOf(blank.cells), "画蛇添足智多谋");
    EXPECT_EQ(wordsOf(blank.candidates), "足");

    // The second idiom hides its first character, but the first has already given 足 in that cell,
    // so it is no candidate.
    const auto given = CrosswordPuzzle::from({across("画|蛇|添|足", 1, 1, 2), down("足|智|多|谋", 1, 4, 1, 3)});
    EXPECT_EQ(wordsOf(given.candidates), "蛇多");

    // The idioms disagree about row 1, column 4. Neither character replaces the other: both become
    // candidates.
    const auto clash = CrosswordPuzzle::from({across("画|蛇|添|足", 1, 1, 4), down("一|心|一|意", 1, 4, 1)});
    EXPECT_EQ(wordsOf(clash.candidates), "足一");
}

TEST(CrosswordLayout, CentresTheBoardAndWrapsTheCandidates) {
    const auto place = [](const JieLongWordBoxPos& pos) { return std::pair(pos.x, pos.y); };
    // Boxes 76 wide lie 78 apart. Five columns take 390 of 768, which leaves 189 on the left, and
    // half a box more gives 227. Rows count downwards while y grows upwards, so row 7 is 4 * 78 =
    // 312 below row 3.
    const CrosswordLayout small{{768, 1365}, {76, 76}, {.minRow = 3, .maxRow = 7, .minCol = 3, .maxCol = 7}};
    EXPECT_EQ(place(small.cell({.row = 3, .col = 3})), std::pair(227, 1083));
    EXPECT_EQ(place(small.cell({.row = 7, .col = 4})), std::pair(305, 771));
    // A row holds eight candidates: the last is at 76 + 7 * 78 = 622, and index 8 starts again at
    // 76, 80 lower.
    EXPECT_EQ(place(small.candidate(7)), std::pair(622, 327));
    EXPECT_EQ(place(small.candidate(8)), std::pair(76, 247));

    const CrosswordLayout full{{768, 1365}, {76, 76}, {1, 9, 1, 9}};
    EXPECT_EQ(place(full.cell({.row = 1, .col = 1})), std::pair(71, 1204));
}

class CrosswordPlay : public rig::GameTest {
protected:
    explicit CrosswordPlay(rig::Cash cash = rig::Cash::Off) {
        boot(cash);
        // Guide 2 belongs to the first wrong idiom and guide 3 to the cleared screen. Unless
        // marked as seen they would cover the screen and swallow taps.
        for (const int guide : {2, 3}) UserDefaultUtil::setIsHavaShowGuiderTip(guide, true);
    }

    // Replaces the rows of one level and opens it. The default is level 4 because level 1 has
    // guided placements. An empty list leaves the level without rows.
    void open(const ChengyuLevelItemList& idioms = chain(), int level = 4) {
        std::string sql = fmt::format("delete from chengyu_level_item where level_num = {};", level);
        for (int seq = 0; const auto& item : idioms) {
            // The characters go into the statement unescaped, so an idiom must not contain a
            // single quote.
            sql += fmt::format(
                "insert into chengyu_level_item (level_num, seq_num, name_split, isvertical, fromrow, fromcol,"
                " sourcword_index, invisible_index) values ({}, {}, '{}', {}, {}, {}, {}, {});",
                level, ++seq, item.name_split, item.isvertical, item.fromrow, item.fromcol, item.sourcword_index,
                item.invisible_index);
        }
        editContent(sql);
        player.open(level);
    }

    /// The cell for which that character is right.
    const WordBoxButton& cell(std::string_view answer) const {
        // The puzzle's cells and the board's buttons share one index. The first match counts, and
        // a character that is not on the board would give an index past the end.
        const auto& cells = player.board().crossword().puzzle().cells;
        return player.board().cell(std::ranges::find(cells, answer, &JieLongWordBoxInfo::word) - cells.begin());
    }
    bool cursorIsOn(std::string_view answer) const {
        return topmost<BoxCursor>().position() == cell(answer).position();
    }
    std::vector<std::string> pool() const {
        std::vector<std::string> words;
        // Cells and candidates are both WordBoxButton, so the status has to tell them apart.
        for (const WordBoxButton* box : all<WordBoxButton>()) {
            const auto& info = box->getWordBoxInfo();
            if (info.status == JieLongWordBoxInfo::Status::Candidate) words.push_back(box->getWordText());
        }
        return words;
    }
    // Adds the difference to reach the wanted count: going from 3 to 0 adds -3.
    static void setTips(int count) { UserDefaultUtil::addUserAnswerNum(count - UserDefaultUtil::getUserAnswerNum()); }

    void clearAndGoOn() {
        player.clearLevel();
        tapPicture("jlsuccess_next_btn.png");
        // Callers look at the next screen right away, so the change to it must be over by the end
        // of this wait.
        wait(1.4s);
    }

    rig::CrosswordPlayer player{*this};
};

TEST_F(CrosswordPlay, ARightIdiomLocksAndTheCursorGoesOn) {
    open();
    EXPECT_THAT(pool(), UnorderedElementsAre("蛇", "足", "智", "谋", "事"));
    EXPECT_TRUE(cursorIsOn("蛇"));
    player.tapCandidates("蛇");
    EXPECT_EQ(cell("蛇").pictureName(), "jlplay_box_white_red.png");
    EXPECT_EQ(cell("足").pictureName(), "jlplay_box_checked.png");

    player.tapCandidates("足");
    // Both taps must do nothing: 蛇 is part of a solved idiom and 多 was given from the start. The
    // two sounds below come from the candidates alone.
    tap(cell("蛇"));
    tap(cell("多"));
    EXPECT_EQ(cell("画").pictureName(), "jlplay_box_red.png");
    EXPECT_EQ(cell("蛇").getWordText(), "蛇");
    EXPECT_TRUE(cursorIsOn("智"));
    EXPECT_THAT(soundsPlayed(), ElementsAre("sound/onclick.mp3", "sound/onclick.mp3"));
}

TEST_F(CrosswordPlay, ATouchedCellGivesItsCharacterBackAndTheCursorTurnsRoundAtTheEnd) {
    open();
    player.tapCandidates("智");
    // 智 went into 蛇, the first blank. Touching the cell returns it to the pool and brings the
    // cursor back from 足.
    tap(cell("蛇"));
    EXPECT_EQ(pool().size(), 5);
    EXPECT_EQ(cell("足").pictureName(), "jlplay_box_white.png");

    // Nothing is empty after 事, the last blank, so the cursor goes back to the nearest empty cell,
    // 谋, and not round to 蛇, which is empty too.
    tap(cell("事"));
    player.tapCandidates("事");
    EXPECT_TRUE(cursorIsOn("谋"));
}

TEST_F(CrosswordPlay, AWrongIdiomHoldsTheCursorUntilItIsMended) {
    open();
    // 智 lands in 蛇 and 足 in its own cell, so the idiom is complete but wrong. The cursor returns
    // to the first wrong cell.
    player.tapCandidates("智足");
    EXPECT_THAT(soundsPlayed(), Contains("sound/onError.mp3"));
    EXPECT_EQ(cell("蛇").pictureName(), "jlplay_box_error.png");
    EXPECT_TRUE(cursorIsOn("蛇"));

    // Solving another idiom meanwhile does not free the cursor.
    tap(cell("事"));
    EXPECT_EQ(cell("蛇").pictureName(), "jlplay_box_error.png");
    player.tapCandidates("事");
    tap(cell("谋"));
    player.tapCandidates("谋");
    EXPECT_EQ(cell("人").pictureName(), "jlplay_box_red.png");
    EXPECT_TRUE(cursorIsOn("蛇"));

    // A candidate set on a filled wrong cell replaces its character, and 智 falls back into the
    // pool.
    player.tapCandidates("蛇");
    EXPECT_THAT(pool(), ElementsAre("智"));
    EXPECT_TRUE(cursorIsOn("智"));
}

TEST_F(CrosswordPlay, OnlyTheFirstAndTheLastWrongCharacterAreMarked) {
    // The cursor goes from 画 to 蛇 and then turns back to 足, so these three taps leave all three
    // cells wrong. The middle one keeps its usual picture.
    open({down("足|智|多|谋", 1, 4, 1), across("画|蛇|添|足", 1, 1, 1, 2)});
    tap(cell("画"));
    player.tapCandidates("蛇足画");
    EXPECT_EQ(cell("画").pictureName(), "jlplay_box_error.png");
    EXPECT_EQ(cell("蛇").pictureName(), "jlplay_box_white_red.png");
    EXPECT_EQ(cell("足").pictureName(), "jlplay_box_error.png");
    EXPECT_TRUE(cursorIsOn("足"));
}

TEST_F(CrosswordPlay, ResetBringsBackTheSameBoard) {
    open();
    // Kept as a list, so the comparison after the reset covers the order of the candidates too.
    const auto atFirst = pool();
    player.tapCandidates("蛇足事");
    tapPicture(kReset);
    EXPECT_EQ(pool(), atFirst);
    EXPECT_TRUE(cursorIsOn("蛇"));
    EXPECT_FALSE(showsPicture("jlplay_box_red.png"));
}

TEST_F(CrosswordPlay, OneSolvedLevelOpensOneClearedScreen) {
    // With no tips left, the tip button would open a popup. Once the level is solved, neither it
    // nor the reset may act before the cleared screen comes at two seconds.
    setTips(0);
    open();
    player.solve();
    tapPicture(kReset);
    tapPicture(kTip);
    wait(1.9s);
    EXPECT_THAT(pool(), IsEmpty());
    EXPECT_FALSE(shows<Modal>());
    wait(0.1s);
    EXPECT_TRUE(shows<JLSuccessLayer>());
    wait(5s);
    EXPECT_EQ(all<JLSuccessLayer>().size(), 1);
}

TEST_F(CrosswordPlay, TheFirstLevelGuidesTwoPlacements) {
    // The guide lets through just the candidate that is due: 足 is swallowed while 蛇 is due, and 智
    // while 足 is due.
    open(chain(), 1);
    player.tapCandidates("足");
    EXPECT_TRUE(cell("蛇").isEmpty());
    player.tapCandidates("蛇智");
    EXPECT_TRUE(cell("足").isEmpty());
    player.tapCandidates("足");
    EXPECT_FALSE(shows<GuideLayer>());
    EXPECT_TRUE(cursorIsOn("智"));
}

TEST_F(CrosswordPlay, TheFirstWrongIdiomEverIsPointedAt) {
    UserDefaultUtil::setIsHavaShowGuiderTip(2, false);
    open();
    // Both cells are wrong. The hole lies over the last of them, although the cursor goes to the
    // first.
    player.tapCandidates("足蛇");
    EXPECT_EQ(topmost<GuideLayer>().hole(), cell("足").bounds());
    tap(cell("足"));
    EXPECT_TRUE(cell("足").isEmpty());

    open();
    player.tapCandidates("足蛇");
    EXPECT_FALSE(shows<GuideLayer>());
}

TEST_F(CrosswordPlay, ATipTakesTheAnswerFromThePoolOrFromAWrongCell) {
    setTips(4);
    open();
    // Four tips show no badge. It appears once the count is down to three.
    EXPECT_FALSE(shows<CountBadge>());
    tapPicture(kTip);
    EXPECT_EQ(cell("蛇").getWordText(), "蛇");
    EXPECT_TRUE(showsPicture("public_num_3.png"));
    EXPECT_THAT(analytics.names, ElementsAre("jielong_tip"));

    // Puts 足 into 事 and 智 into 足, so the answer for 足 is no longer in the pool. The tip takes it
    // out of 事, leaves that cell empty and sends 智 back.
    tap(cell("事"));
    player.tapCandidates("足");
    tap(cell("足"));
    player.tapCandidates("智");
    tapPicture(kTip);
    EXPECT_EQ(cell("足").getWordText(), "足");
    EXPECT_TRUE(cell("事").isEmpty());
    EXPECT_THAT(pool(), UnorderedElementsAre("智", "谋", "事"));
    EXPECT_EQ(UserDefaultUtil::getUserAnswerNum(), 2);
}

TEST_F(CrosswordPlay, AVideoEarnsThreeTipsEvenIfThePlayerLeavesAtOnce) {
    const auto watchVideo = [this] {
        setTips(0);
        open();
        tapPicture(kTip);
        tapPicture("public_receive_video_btn.png");
        finishVideo();
        wait(1s);
        // The tips arrive between 1 and 1.4 seconds after the video, which leaves the player time
        // to go home first.
        EXPECT_EQ(UserDefaultUtil::getUserAnswerNum(), 0);
    };
    watchVideo();
    wait(0.4s);
    EXPECT_EQ(UserDefaultUtil::getUserAnswerNum(), 3);
    EXPECT_TRUE(shows<CountBadge>());

    watchVideo();
    tapPicture("public_home_btn.png");
    wait(2s);
    EXPECT_EQ(UserDefaultUtil::getUserAnswerNum(), 3);
}

TEST_F(CrosswordPlay, ABrokenLevelCostsNothingAndLetsThePlayerGoHome) {
    // The cases are no rows, too few characters, empty characters, and positions at the limits of
    // int, where stepping from INT_MAX to the next cell would overflow.
    const ChengyuLevelItemList levels[] = {
        {},
        {across("画|蛇|添", 1, 1, 2), across("", 2, 1, 1)},
        {across("|||", 1, 1, 1, 2)},
        {across("画|蛇|添|足", INT_MIN, INT_MAX, 0), down("足|智|多|谋", INT_MAX, INT_MIN, 0)},
    };
    for (const auto& level : levels) {
        open(level, 1);
        tapPicture(kTip);
        tapPicture(kReset);
        wait(3s);
        screenshot();
        EXPECT_EQ(UserDefaultUtil::getUserAnswerNum(), 3);
        tapPicture("public_home_btn.png");
        EXPECT_FALSE(shows<GameJLPlay>());
    }
}

TEST_F(CrosswordPlay, TheSmallBannerAndTheInterstitialComeOnTheirCues) {
    setRemoteSwitches("open_bud_small_banner=1&open_gdt_interstitial=1&gdt_mod_interstitial=1");
    setRule({.name = "interstitial", .startnum = 4, .type = AppConfigInfo::kJieLongRule});
    clearRecords();
    player.open(3);
    EXPECT_THAT(java.calls, ElementsAre("requestSmallBanner(bud)"));
    clearAndGoOn();
    // The rule starts at 4: reaching that level requests the interstitial, and going on from it
    // shows it.
    EXPECT_THAT(java.calls, Contains("requestGDTInterstitial()"));
    EXPECT_THAT(java.calls, Not(Contains("showGDTInterstitial()")));

    clearAndGoOn();
    EXPECT_THAT(java.calls, Contains("showGDTInterstitial()"));
    EXPECT_TRUE(showsText("第5关"));

    showScene(std::make_shared<engine::Scene>());
    EXPECT_EQ(java.calls.back(), "removeSmallBanner()");
    // The ad answers after its screen is gone. No check follows, because the late callbacks only
    // have to be survived.
    JniTestHelper::gdtInterstitialWillShow();
    JniTestHelper::gdtInterstitialFinished();
    wait(1s);
}

TEST_F(CrosswordPlay, TheSmallBannerStaysOffTheClearedScreenAfterAnotherScene) {
    setRemoteSwitches("open_bud_small_banner=1");
    player.open(3);
    player.solve();
    wait(2s);
    stage().push(std::make_shared<engine::Scene>());
    settle();
    // Cleared just before the return, so that only calls made on coming back count.
    clearRecords();
    stage().pop();
    settle();
    EXPECT_THAT(java.calls, Not(Contains("requestSmallBanner(bud)")));
}

TEST_F(CrosswordPlay, ALevelNumberPastTheLastLeadsToTheAllPassAndTheReplay) {
    editContent("delete from chengyu_level_item where level_num > 7");
    // Level 8 has no rows but can still be shown and cleared. The all-pass report below names 7,
    // the last level that exists.
    player.open(8);
    EXPECT_TRUE(showsText("第8关"));
    clearAndGoOn();
    EXPECT_EQ(UserDefaultUtil::getUserJLLevelID(), 8);

    tapPicture("public_replay_btn.png");
    EXPECT_TRUE(showsText("第1关"));
    EXPECT_FALSE(shows<GuideLayer>());
    EXPECT_EQ(UserDefaultUtil::getUserJLLevelID(), 1);
    EXPECT_EQ(UserDefaultUtil::getUserJLIsAllpass(), 1);
    EXPECT_THAT(sent("saveUserAllPass", "allpass_type"), ElementsAre("1"));
    EXPECT_THAT(sent("saveUserAllPass", "allpass_levelid"), ElementsAre("7"));
}

TEST_F(CrosswordPlay, AMistakeInTheReplayedFirstLevelShowsOneGuideOnly) {
    UserDefaultUtil::setIsHavaShowGuiderTip(2, false);
    // With level 1 as the only level, clearing it leads straight to the all-pass. It is solved
    // without a mistake, so guide 2 is still unseen in the replay.
    editContent("delete from chengyu_level_item");
    open({across("画|蛇|添|足", 1, 1, 2), down("足|智|多|谋", 1, 4, 2)}, 1);
    clearAndGoOn();
    tapPicture("public_replay_btn.png");
    player.tapCandidates("智");
    ASSERT_EQ(all<GuideLayer>().size(), 1);
    EXPECT_EQ(topmost<GuideLayer>().hole(), cell("蛇").bounds());
}

TEST_F(CrosswordPlay, NothingOfTheCashFeaturesShowsWhileTheyAreOff) {
    open();
    player.tapCandidates("蛇足");
    wait(0.3s);
    for (const auto* name : {kBubble, "jlplay_lucky_coin.png", "jlplay_lucky_bag.png"}) {
        EXPECT_FALSE(showsPicture(name)) << name;
    }
}

class CrosswordWithCash : public CrosswordPlay {
protected:
    CrosswordWithCash() : CrosswordPlay(rig::Cash::On) {
        editContent("delete from app_config where type = 1");
        setRule({.name = "coinClick", .startnum = 4, .type = AppConfigInfo::kJieLongRule});
    }
};

TEST_F(CrosswordWithCash, TheBubblePaysOnceALevel) {
    open();
    player.tapCandidates("蛇足");
    wait(1.5s);
    EXPECT_THAT(soundsPlayed(), Contains("sound/coin.mp3").Times(5));
    // The position is kept because the second tap must hit the same spot even if the bubble has
    // gone.
    const Vec2 bubble = findPicture(kBubble)->position();
    tap(bubble);
    tap(bubble);
    tapPicture(kReset);
    player.tapCandidates("蛇足");
    EXPECT_FALSE(showsPicture(kBubble));

    wait(0.3s);
    EXPECT_TRUE(shows<JLReceiveCoinLayer>());
    EXPECT_EQ(UserDefaultUtil::getUserGoldCoin(), 25);
    EXPECT_THAT(sent("saveGoldCoin", "event_name"), ElementsAre("成语接龙领取金币奖励"));
    EXPECT_THAT(sent("saveGoldCoin", "levelid"), ElementsAre("4"));
    EXPECT_THAT(analytics.names, ElementsAre("jielong_coinClick"));
}

TEST_F(CrosswordWithCash, TheBubbleGoesWithItsBoard) {
    open();
    player.tapCandidates("蛇足");
    tapPicture(kReset);
    EXPECT_FALSE(showsPicture(kBubble));

    open();
    player.tapCandidates("蛇足");
    EXPECT_TRUE(showsPicture(kBubble));
    // The bubble of level 4 is left untapped here, and level 5 must not inherit it.
    clearAndGoOn();
    player.solve();
    EXPECT_FALSE(showsPicture(kBubble));
}

TEST_F(CrosswordWithCash, APromotionPaysOnlyOnTheFirstWayThrough) {
    editContent("update grade_config set gold_coin = 70, watch_video = 0");
    const auto getPromoted = [this] {
        player.open(5);
        clearAndGoOn();
        tapPicture("public_continue_btn.png");
    };
    getPromoted();
    tapPicture("public_receive_btn.png");
    EXPECT_TRUE(showsText("您已获得70金币奖励"));

    // After an all-pass the promotion itself still shows, since its continue button is tapped
    // again, but no award follows.
    UserDefaultUtil::setUserJLIsAllpass(1);
    getPromoted();
    EXPECT_FALSE(shows<Modal>());
}

}  // namespace
}  // namespace cizora
