/*
 * Plays ads, logins and sharing through the desktop's replacement for the Java side. Calls from
 * the game's bridge reach java, which forwards them to activity, and answers come back through the
 * delegate methods. These, the page's touch area and the desktop callbacks write to the one list
 * heard, so a test checks the order of events as well as their number. Time passes in wait.
 */
#include "engine/storage/Files.h"
#include "game/app/UserDefaultUtil.h"
#include "game/bridge/InterstitialUtil.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/bridge/WeiXinLoginAdapter.h"
#include "hosts/desktop/AdStrip.h"
#include "hosts/desktop/DesktopActivity.h"
#include "tests/rig/GameTest.h"

namespace cizora::desktop {
namespace {

using namespace testing;
using Music = rig::AudioRecorder::Music;

/// A screen that is one big button, with the desktop in the place of the Java side.
class Activity : public rig::GameTest, public RewardVideoUtilDelegate, public InterstitialUtilDelegate {
protected:
    void SetUp() override {
        boot();
        java.forwardTo = &activity;
        page = show(std::make_shared<engine::Layer>());
        page->add(touchArea(screen(), [this] { heard.emplace_back("touch"); }), screen().centre());
        audio.music = Music::Playing;
        videos = listen(*RewardVideoUtil::getInstance(), *this);
        interstitials = listen(*InterstitialUtil::getInstance(), *this);
    }

    void rewardVideoWillShow() override { heard.emplace_back("video"); }
    void rewardVideoFinished(bool, bool rewarded) override { heard.emplace_back(rewarded ? "earned" : "not earned"); }
    void interstitialWillShow() override { heard.emplace_back("interstitial"); }
    void interstitialFinished() override { heard.emplace_back("closed"); }

    // Goes straight to the activity, past java and the game's adapters.
    void call(const char* method, const std::string& text = "bud") {
        activity.callStatic({.method = method, .arguments = {text}});
    }
    /// 0 while the strip is not shown.
    double stripHeight() {
        // Gives the strip time to follow what the test has just changed.
        wait(0.1s);
        return shows<AdStrip>() ? topmost<AdStrip>().height() : 0;
    }

    std::vector<std::string> heard;
    // Declared after heard, to which its callbacks write: members are destroyed in reverse order,
    // so the list outlives the activity.
    DesktopActivity activity{DeviceIds::of(folder()),
                             {.copyToClipboard = [this](const std::string& text) { heard.push_back("copy " + text); },
                              .quit = [this] { heard.emplace_back("quit"); }}};
    std::shared_ptr<Node> page;
    Listening videos;
    Listening interstitials;
};

TEST_F(Activity, AVideoSeenOutEarnsTheRewardAndTakesEveryTouchMeanwhile) {
    RewardVideoUtil::getInstance()->showVideoReward();
    EXPECT_THAT(heard, IsEmpty());
    tap({10, 10});
    wait(2.9s);
    EXPECT_THAT(heard, ElementsAre("video"));
    // The video ends between 2.9 s and 3.2 s, so this is the last second of its countdown.
    EXPECT_TRUE(showsText("1"));
    EXPECT_EQ(audio.music, Music::Paused);

    wait(0.3s);
    tap({10, 10});
    EXPECT_THAT(heard, ElementsAre("video", "earned", "touch"));
    EXPECT_EQ(audio.music, Music::Playing);
}

TEST_F(Activity, AVideoClosedEarlyEarnsNothingOnEitherNetwork) {
    for (const auto watched : {0.0s, 2.9s}) {
        heard.clear();
        RewardVideoUtil::getInstance()->showVideoReward();
        wait(watched);
        tapText("关闭");
        // Longer than a whole video, so a reward that still came after the closing would be seen.
        wait(5s);
        EXPECT_THAT(heard, ElementsAre("video", "not earned"));
    }
    EXPECT_THAT(java.calls, IsSupersetOf({"showBudRewardVideo()", "showGDTRewardVideo()"}));
}

TEST_F(Activity, AnInterstitialOutlastsItsSceneAndALaterAdWaitsItsTurn) {
    InterstitialUtil::getInstance()->showInterstitial();
    RewardVideoUtil::getInstance()->showVideoReward();
    show(std::make_shared<engine::Layer>());
    // Unlike a video, the interstitial does not end by itself: after a change of scene and 10 s it
    // is still open, and the video has not begun.
    wait(10s);
    EXPECT_THAT(heard, ElementsAre("interstitial"));

    tapText("关闭");
    wait(4s);
    EXPECT_THAT(heard, ElementsAre("interstitial", "closed", "video", "earned"));
    EXPECT_FALSE(shows<AdCard>());
}

TEST_F(Activity, TheStripStaysUnderTheControlsThatCanBeTouched) {
    const auto control = page->add(touchArea({100, 100}, [] {}), {100, 120});
    call("requestFlow");
    // The control is centred at 120 and 100 high, so its lower edge, the limit for the strip, is
    // at 70.
    EXPECT_THAT(stripHeight(), AllOf(Gt(0), Lt(control->screenBounds().y)));
    tap({400, 10});
    EXPECT_THAT(heard, ElementsAre("touch"));

    // Now the lower edge is at 10, which leaves no room, and the strip goes.
    control->setPosition({100, 60});
    EXPECT_EQ(stripHeight(), 0);
    // The modal keeps touches from the control, so the strip need not stay under it and may reach
    // above its top at 110.
    page->add(std::make_shared<Modal>(200));
    EXPECT_GT(stripHeight(), control->screenBounds().top());
}

TEST_F(Activity, EachKindOfStripIsTakenOffByItsOwnCall) {
    call("requestSmallBanner", "gdt");
    const double small = stripHeight();
    EXPECT_TRUE(showsText("小横幅广告 · 占位 · gdt"));
    call("requestBanner");
    // Belongs to another kind of strip, so the banner must stay. Taking the banner off then brings
    // back the small one, which is still wanted.
    call("hiddenFlow");
    EXPECT_GT(stripHeight(), small);
    call("hiddenBanner");
    EXPECT_EQ(stripHeight(), small);
    call("removeSmallBanner");
    EXPECT_EQ(stripHeight(), 0);
}

TEST_F(Activity, EveryWeChatLoginIsAnsweredOnceWithTheSameCode) {
    WeiXinLoginAdapter::getInstance()->weiXinlogin();
    WeiXinLoginAdapter::getInstance()->weiXinlogin();
    EXPECT_THAT(http.requests, IsEmpty());
    wait(1s);
    ASSERT_THAT(http.requests, SizeIs(2));
    EXPECT_THAT(http.requests[0].url, HasSubstr("code=desktop"));
    EXPECT_EQ(http.requests[0].url, http.requests[1].url);
}

TEST_F(Activity, ThePosterTheClipboardAndTheRefusalReachTheDesktop) {
    call("shareTo", "/home/荷 #1/share.jpg");
    // 荷 is E8 8D B7 in UTF-8. The space and the # are escaped too, since a bare # would begin the
    // URL's fragment, while slashes stay.
    EXPECT_THAT(display.openedUrls, ElementsAre("file:///home/%E8%8D%B7%20%231/share.jpg"));
    call("copyToClipboard", "A1B2");
    UserDefaultUtil::setHaveAgreeSecret(true);
    UserDefaultUtil::setHaveLogin(false);
    EXPECT_THAT(heard, ElementsAre("copy A1B2"));
    // It is withdrawing consent that quits; clearing the login flag above does not.
    UserDefaultUtil::setHaveAgreeSecret(false);
    EXPECT_THAT(heard, ElementsAre("copy A1B2", "quit"));
}

TEST(DeviceIdentity, BelongsToTheDataFolder) {
    const rig::TemporaryFolder one;
    const rig::TemporaryFolder other;
    const DeviceIds ids = DeviceIds::of(one.path());
    EXPECT_EQ(DeviceIds::of(one.path()).openUuid, ids.openUuid);
    EXPECT_EQ(DeviceIds::of(one.path()).androidId, ids.androidId);

    // An id file that does not hold hex digits is not used: another id takes its place.
    engine::writeFile(other.path() / "device-id", std::string(48, '&'));
    EXPECT_THAT(DeviceIds::of(other.path()).openUuid, AllOf(MatchesRegex("[0-9a-f]{32}"), Ne(ids.openUuid)));
}

}  // namespace
}  // namespace cizora::desktop
