/*
 * Checks the layer between the game and the Java side: remote switches, the choice of ad network,
 * the callbacks of ads and the WeChat login. Switches are written to the app_config table and take
 * effect when they are loaded. A test then asks for an ad, plays the Java side by calling
 * JniTestHelper, and compares the recorded Java calls, the music's state and what the listening
 * screen has heard. Positions in the networks' turns are stored with the player's state, so tests
 * that depend on one set it first.
 */
#include <climits>

#include "game/app/GameSoundUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/BannerAdapter.h"
#include "game/bridge/BannerSmallAdapter.h"
#include "game/bridge/FlowAdapter.h"
#include "game/bridge/InterstitialUtil.h"
#include "game/bridge/JniTestHelper.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/bridge/WeiXinLoginAdapter.h"
#include "tests/game/data/ContentFixture.h"

namespace cizora {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using Music = rig::AudioRecorder::Music;
using Player = UserDefaultUtil;

// One recorder serves all three delegates, so a single list shows the order of events across them.
struct AdScreen : RewardVideoUtilDelegate, InterstitialUtilDelegate, WeiXinLoginAdapterDelegate {
    void rewardVideoWillShow() override { heard.emplace_back("video"); }
    void rewardVideoFinished(bool watched, bool rewarded) override {
        // A reward counts as earned only when both flags are set.
        heard.emplace_back(watched && rewarded ? "earned" : "skipped");
    }
    void interstitialWillShow() override { heard.emplace_back("interstitial"); }
    void interstitialFinished() override { heard.emplace_back("closed"); }
    void weiXinLoginFinished(bool ok) override { heard.emplace_back(ok ? "bound" : "not bound"); }

    std::vector<std::string> heard;
};

class Bridge : public ContentFixture {
protected:
    static RewardVideoUtil& videos() { return *RewardVideoUtil::getInstance(); }
    static InterstitialUtil& interstitials() { return *InterstitialUtil::getInstance(); }

    // Replaces the whole table with one row. The text goes into the SQL literal as it is, so it
    // must hold no single quote. Nothing is reloaded here, which lets a test choose when the
    // switches are read.
    void storeSwitches(const std::string& text) {
        execute(
            "delete from app_config;"
            "insert into app_config (name, type, config_params) values ('params_config', 3, '" +
            text + "')");
    }

    void loadSwitches(const std::string& text) {
        storeSwitches(text);
        videos().initAppConfigInfo();
        // Loading the switches makes a Java call of its own about the splash ads. Dropping it
        // leaves only the calls that the test causes.
        java.calls.clear();
    }

    // Empties the record as it returns it, so each call gives only what has happened since the
    // last.
    std::vector<std::string> takeCalls() { return std::exchange(java.calls, {}); }

    /// One letter a Java call: "b" or "g" for a preload of that network, and its capital for a show.
    std::string takeNetworks() {
        // For example, "requestBudRewardVideo()" followed by "showBudRewardVideo()" gives "bB". A
        // call without "Bud" in it counts as the other network's, so the record must hold nothing
        // but ad calls.
        std::string letters;
        for (const auto& call : takeCalls()) {
            const bool isBud = call.find("Bud") != std::string::npos;
            letters += call.starts_with("show") ? (isBud ? 'B' : 'G') : (isBud ? 'b' : 'g');
        }
        return letters;
    }

    AdScreen screen;
};

TEST_F(Bridge, AFlagIsOnOnlyForExactlyOne) {
    for (const std::string value : {"1", "", "0", "true", " 1", "11"}) {
        loadSwitches("open_rainadd=" + value);
        EXPECT_EQ(videos().isOpenRainAdd(), value == "1") << value;
    }
}

// The value must be a number as a whole, and then its leading digits are taken. So "1e3" passes
// and gives 1, while "9x" fails and gives the default of 180. Values beyond an int stop at its
// ends.
TEST_F(Bridge, ANumberIsItsWholePartOrElseTheDefault) {
    const std::pair<std::string, int> cases[]{
        {"90.5", 90},
        {" 60 ", 60},
        {"1e3", 1},
        {"-3", -3},
        {"", 180},
        {"9x", 180},
        {"4294967297", INT_MAX},
        {"-4294967297", INT_MIN},
        {"99999999999999999999999", INT_MAX},
    };
    for (const auto& [value, seconds] : cases) {
        loadSwitches("rain_recovery_timer=" + value);
        EXPECT_EQ(videos().getRainnumRecoveryTimer(), seconds) << value;
    }
}

// The row with the highest sortby among those named 'params_config' wins, although it is inserted
// first here. The row named 'other' sorts higher still and is ignored.
TEST_F(Bridge, TheLastSwitchRowCountsAndAReloadForgetsARemovedOne) {
    execute(R"(insert into app_config (name, type, sortby, config_params) values
        ('params_config', 3, 2, 'newuser_goldcoin=2&open_gdt_splash=1'), ('params_config', 3, 1, 'newuser_goldcoin=1'),
        ('other', 3, 3, 'newuser_goldcoin=3'))");
    EXPECT_EQ(videos().getNewUserGoldCoin(), 500);
    videos().initAppConfigInfo();
    EXPECT_EQ(videos().getNewUserGoldCoin(), 2);

    // With the row gone, the value must return to its default and not stay at 2. The splash switch
    // is reported again as off.
    execute("delete from app_config");
    videos().initAppConfigInfo();
    EXPECT_EQ(videos().getNewUserGoldCoin(), 500);
    EXPECT_THAT(java.calls, ElementsAre("isOpenGDTAndBudSplash(1,0)", "isOpenGDTAndBudSplash(0,0)"));
}

// The remote text has no say over these switches: "open_cash=1" doesn't open one, and
// "open_cash=0" doesn't close one that the host has opened.
TEST_F(Bridge, OnlyTheHostOpensTheFixedSwitches) {
    const auto fixed = [] {
        return std::vector{videos().isOpenCash(), videos().isOpenCashBtn(), videos().isOpenSpendCoin(),
                           videos().isOpenShareCoin()};
    };
    loadSwitches("open_cash=1");
    EXPECT_THAT(fixed(), Each(false));
    videos().setFixedSwitches(FixedSwitches::allOn());
    loadSwitches("open_cash=0");
    EXPECT_THAT(fixed(), Each(true));
}

// A video is allowed while the count is not above the cap. With a cap of 1, one watched video
// leaves the way open and the second closes it. With a cap of 0, the first closes it, yet a fresh
// day with a count of 0 is open.
TEST_F(Bridge, ADailyCapLetsOneMoreVideoThroughAndLiftsTheNextDay) {
    const auto open = [] {
        return std::vector{videos().isShowRewardVideo(), videos().isOpenMainRewardVideo(),
                           videos().isOpenRedPaperRainVideo()};
    };
    const auto watchOneOfEach = [] {
        Player::addWitchVideoCount();
        Player::addMainVideoOneCount();
        Player::addRedPaperRainVideoOneCount();
    };
    loadSwitches("max_videocount=1&main_rewardvideo_count=1&redpaperrain_video_count=0");
    watchOneOfEach();
    EXPECT_THAT(open(), ElementsAre(true, true, false));
    watchOneOfEach();
    EXPECT_THAT(open(), Each(false));
    clock.shiftWallTime(24h);
    EXPECT_THAT(open(), Each(true));

    loadSwitches("");
    // Without switches, 26 videos are past the default cap of the first kind but not of the other
    // two.
    for (int i = 0; i < 26; ++i) watchOneOfEach();
    EXPECT_THAT(open(), ElementsAre(false, true, true));
}

// Each position in the turn belongs to a network, and Bud serves where gdt has no claim, is not
// open, or claims the same position as Bud. A list matches a position if it is that number alone
// or holds it between commas: ",1,2," matches 1 and 2, but "1,2" matches neither. The turn has two
// positions unless rewardvideo_mod says otherwise, so a list of "3" needs a mod of 3 to be
// reached.
TEST_F(Bridge, RewardVideosFollowTheNetworksTurn) {
    const std::string both = "open_bud_rewardvideo=1&open_gdt_rewardvideo=1&";
    const std::pair<std::string, std::string> cases[]{
        {both + "rewardvideo_mod=3&bud_mod_rewardvideo=,1,2,&gdt_mod_rewardvideo=3", "BbBgGbBb"},
        {both + "gdt_mod_rewardvideo=,1,2,&bud_mod_rewardvideo=2", "GbBgGbBg"},
        {both + "gdt_mod_rewardvideo=1,2", "BbBbBbBb"},
        {both + "gdt_mod_rewardvideo=3", "BbBbBbBb"},
        {"gdt_mod_rewardvideo=1", "BbBbBbBb"},
        {"open_gdt_rewardvideo=1&rewardvideo_mod=0&gdt_mod_rewardvideo=1", "GgGgGgGg"},
    };
    for (const auto& [switches, networks] : cases) {
        loadSwitches(switches);
        Player::setRewardVideoShowCount(1);
        for (int i = 0; i < 4; ++i) {
            // Showing moves the position on, so the request after it preloads for the next one. In
            // the first case the second show leads to position 3, hence "Bg" and then "G".
            videos().showVideoReward();
            JniTestHelper::requestNextRewardVideo();
        }
        EXPECT_EQ(takeNetworks(), networks) << switches;
    }
}

TEST_F(Bridge, WithoutSwitchesBudServesAndAStrayCounterReturnsToOne) {
    videos().initPlatform();
    videos().showVideoReward();
    EXPECT_THAT(java.calls, ElementsAre("requestBudRewardVideo()", "showBudRewardVideo()"));
    EXPECT_EQ(Player::getRewardVideoShowCount(), 2);
    // Position 2 is the end of the default turn, and the others lie outside it. INT_MAX must not
    // be raised by one, as that would overflow.
    for (const int position : {2, 7, 0, INT_MIN, INT_MAX}) {
        Player::setRewardVideoShowCount(position);
        videos().showVideoReward();
        EXPECT_EQ(Player::getRewardVideoShowCount(), 1) << position;
    }
}

TEST_F(Bridge, AVideoPausesTheMusicAndItsOutcomeComesATenthOfASecondLater) {
    loadSwitches("open_gdt_rewardvideo=1&gdt_mod_rewardvideo=1");
    GameSoundUtil::playMusic();
    const Listening listening = listen(videos(), screen);
    videos().showVideoReward();
    JniTestHelper::gdtRewardVideoWillShow();
    JniTestHelper::gdtRewardVideoFinished("1");
    // The outcome is due 0.1 seconds after the finish: at 0.05 it must still be pending, and at
    // 0.11 it has come.
    wait(0.05s);
    EXPECT_THAT(screen.heard, ElementsAre("video"));
    EXPECT_EQ(audio.music, Music::Paused);
    wait(0.06s);
    EXPECT_EQ(audio.music, Music::Playing);

    videos().showVideoReward();
    // This second show is at position 2, which gdt's list doesn't name, so Bud serves it. Only the
    // exact text "1" earns the reward, so the trailing space makes it "skipped".
    JniTestHelper::budRewardVideoFinished("1 ");
    wait(1s);
    EXPECT_THAT(screen.heard, ElementsAre("video", "earned", "skipped"));
}

TEST_F(Bridge, TheMusicResumesWhenTheScreenHasLeftDuringAnAd) {
    GameSoundUtil::playMusic();
    Listening listening = listen(videos(), screen);
    videos().showVideoReward();
    JniTestHelper::budRewardVideoWillShow();
    JniTestHelper::budRewardVideoFinished("1");
    // The screen leaves between the finish and the delayed outcome. The outcome then goes unheard,
    // but the music must still resume.
    listening.reset();
    wait(1s);
    EXPECT_EQ(audio.music, Music::Playing);

    listening = listen(interstitials(), screen);
    interstitials().showInterstitial();
    JniTestHelper::gdtInterstitialWillShow();
    EXPECT_EQ(audio.music, Music::Paused);
    listening.reset();
    // An interstitial's end takes effect at once, so no wait is needed here.
    JniTestHelper::gdtInterstitialFinished();
    EXPECT_EQ(audio.music, Music::Playing);
    EXPECT_THAT(screen.heard, ElementsAre("video", "interstitial"));
}

TEST_F(Bridge, TheMusicIsResumedOnlyWhenAnAdHadPausedIt) {
    GameSoundUtil::playMusic();
    videos().showVideoReward();
    // Nobody listens yet, so the start of this ad doesn't pause the music. Its end must then leave
    // alone the pause that the game makes in between.
    JniTestHelper::budRewardVideoWillShow();
    EXPECT_EQ(audio.music, Music::Playing);
    GameSoundUtil::pauseMusic();
    const Listening forVideos = listen(videos(), screen);
    JniTestHelper::budRewardVideoFinished("1");
    wait(1s);
    EXPECT_EQ(audio.music, Music::Paused);

    const Listening forInterstitials = listen(interstitials(), screen);
    interstitials().showInterstitial();
    // No start was reported for this interstitial, so there is no pause of its own to lift.
    JniTestHelper::gdtInterstitialFinished();
    EXPECT_EQ(audio.music, Music::Paused);
    EXPECT_THAT(screen.heard, ElementsAre("earned", "closed"));
}

// Listening is not enough for an event to count: a show must have been asked for first. The wait
// is longer than the delay of a video's outcome, so a late one would be heard too.
TEST_F(Bridge, EventsOfAnAdThatWasNeverAskedForAreDropped) {
    const Listening forVideos = listen(videos(), screen);
    const Listening forInterstitials = listen(interstitials(), screen);
    JniTestHelper::gdtRewardVideoFinished("1");
    JniTestHelper::budScreenVideoWillShow();
    JniTestHelper::budScreenVideoFinished();
    wait(1s);
    EXPECT_THAT(screen.heard, IsEmpty());
}

// Each pass preloads for the current position and then shows. With both lists at 1, both networks
// preload and Bud is shown, which gives "bgB". Position 2 then belongs to neither, so gdt is shown
// without a preload, and the third pass is back at 1. With only Bud open, it serves both
// positions.
TEST_F(Bridge, InterstitialsFollowTheirOwnTurnAndFallBackOnGdt) {
    const std::string both = "open_bud_interstitial=1&open_gdt_interstitial=1&";
    const std::pair<std::string, std::string> cases[]{
        {both + "bud_mod_interstitial=1&gdt_mod_interstitial=2", "bBgGbB"},
        {both + "bud_mod_interstitial=1&gdt_mod_interstitial=1", "bgBGbgB"},
        {both + "bud_mod_interstitial=2", "GbBG"},
        {both + "bud_mod_interstitial=3", "GGG"},
        {"open_bud_interstitial=1&bud_mod_interstitial=1", "bBbBbB"},
        {"bud_mod_interstitial=1", "GGG"},
    };
    for (const auto& [switches, networks] : cases) {
        storeSwitches(switches);
        // Interstitials read their switches only once in a run, so each case needs a new one. The
        // position outlives the restart and has to be set back.
        restart();
        Player::setInterstitialShowCount(1);
        for (int i = 0; i < 3; ++i) {
            interstitials().initInterstitial();
            interstitials().showInterstitial();
        }
        EXPECT_EQ(takeNetworks(), networks) << switches;
    }
}

TEST_F(Bridge, InterstitialsKeepTheSwitchesOfTheirFirstUse) {
    storeSwitches("open_bud_interstitial=1&bud_mod_interstitial=1");
    // Reaching the instance here is its first use, and fixes the switches before the next line
    // empties them.
    const Listening listening = listen(interstitials(), screen);
    loadSwitches("");
    interstitials().initInterstitial();
    interstitials().showInterstitial();
    JniTestHelper::budScreenVideoWillShow();
    JniTestHelper::budScreenVideoFinished();
    EXPECT_THAT(java.calls, ElementsAre("requestBudScreenVideo()", "showBudScreenVideo()"));
    EXPECT_THAT(screen.heard, ElementsAre("interstitial", "closed"));
}

// Each kind of ad goes to Bud and gdt by turns, starting with Bud. After a restart the two banners
// start with Bud again, while the feed goes on with gdt because its turn is stored.
TEST_F(Bridge, SideAdsAlternateAndOnlyTheFeedRemembersItsTurn) {
    const auto requestEach = [this] {
        BannerAdapter::getInstance()->requestBanner();
        BannerSmallAdapter::getInstance()->requestSmallBanner();
        FlowAdapter::getInstance()->requestFlow();
        return takeCalls();
    };
    const auto bothNetworks =
        "open_bud_banner=1&open_gdt_banner=1&open_bud_small_banner=1&open_gdt_small_banner=1&"
        "open_bud_flow=1&open_gdt_flow=1";
    EXPECT_THAT(requestEach(), IsEmpty());
    loadSwitches(bothNetworks);
    EXPECT_THAT(requestEach(), ElementsAre("requestBanner(bud)", "requestSmallBanner(bud)", "requestFlow(bud)"));
    restart();
    loadSwitches(bothNetworks);
    EXPECT_THAT(requestEach(), ElementsAre("requestBanner(bud)", "requestSmallBanner(bud)", "requestFlow(gdt)"));
    EXPECT_THAT(requestEach(), ElementsAre("requestBanner(gdt)", "requestSmallBanner(gdt)", "requestFlow(bud)"));

    // With one network open there is nothing to alternate: the feed goes to Bud again although it
    // was gdt's turn.
    loadSwitches("open_bud_banner=1&open_gdt_small_banner=1&open_bud_flow=1");
    EXPECT_THAT(requestEach(), ElementsAre("requestBanner(bud)", "requestSmallBanner(gdt)", "requestFlow(bud)"));
    EXPECT_EQ(Player::getFlowType(), 2);
}

TEST_F(Bridge, AWeChatLoginEndsAtTheScreenThatStillWaits) {
    showScene(std::make_shared<engine::Scene>());
    // A whole successful login: the code from WeChat, then the answers with the token, the user's
    // details and the binding.
    const auto logIn = [this] {
        JniTestHelper::winXinLoginOnResp("code");
        http.answer("getWeiXinAccessToken", R"({"access_token":"T","openid":"O"})");
        http.answer("getWeiXinUserInfo", R"({"openid":"O"})");
        http.answer("bindWxUser", "{}");
    };
    Listening listening = listen(*WeiXinLoginAdapter::getInstance(), screen);
    WeiXinLoginAdapter::getInstance()->weiXinlogin();
    EXPECT_THAT(java.calls, ElementsAre("weiXinLogin()"));
    // This reply leads to no request at all, and the screen hears at once that the login has
    // failed.
    JniTestHelper::winXinLoginOnResp("");
    EXPECT_THAT(http.requests, IsEmpty());
    logIn();
    listening.reset();
    // The second login runs to its end with no screen listening, so "bound" is heard only once.
    logIn();
    EXPECT_THAT(screen.heard, ElementsAre("not bound", "bound"));
}

}  // namespace
}  // namespace cizora
