/*
 * Drives the game from launch through the consent popup and checks what has reached the server,
 * the analytics, the Java host and the opened links at each point. launch() brings up the first
 * screen and wait() lets time pass, so the checks sit just before and just after the moment that
 * matters. restart() followed by another launch() shows which answer was kept.
 */
#include "engine/widgets/RichText.h"
#include "game/app/GameConstants.h"
#include "game/app/UserDefaultUtil.h"
#include "game/home/GameMain.h"
#include "game/launch/GameWelcome.h"
#include "tests/rig/GameTest.h"

namespace cizora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using Launch = rig::GameTest;

TEST_F(Launch, NothingLeavesTheDeviceBeforeTheConsent) {
    launch();
    wait(10s);
    EXPECT_TRUE(shows<AgreementLayer>());
    EXPECT_THAT(http.requests, IsEmpty());
    EXPECT_THAT(analytics.names, IsEmpty());
    EXPECT_THAT(java.calls, ElementsAre("setHaveLogin(0)"));
}

TEST_F(Launch, AcceptingStartsTheServerTheAdsAndIsRemembered) {
    launch();
    tapPicture("agreement_ok_btn.png");
    EXPECT_THAT(java.calls, Contains("setHaveAgreeSecre(1)"));
    EXPECT_THAT(http.tagged("basedata"), SizeIs(1));
    wait(0.9s);
    EXPECT_THAT(java.calls, Not(Contains(EndsWith("RewardVideo()"))));
    wait(0.1s);
    EXPECT_THAT(java.calls, Contains(EndsWith("RewardVideo()")));
    // One second has already gone by, so this ends at 2.9 s and the next wait at 3.0 s, when
    // GameMain appears.
    wait(1.9s);
    EXPECT_FALSE(shows<GameMain>());
    wait(0.1s);
    EXPECT_TRUE(shows<GameMain>());

    restart();
    launch();
    EXPECT_FALSE(shows<AgreementLayer>());
    EXPECT_THAT(http.tagged("basedata"), SizeIs(2));
    wait(2.9s);
    EXPECT_FALSE(shows<GameMain>());
    wait(0.1s);
    EXPECT_TRUE(shows<GameMain>());
}

TEST_F(Launch, RefusingTellsTheHostAfterTheNoticeAndAsksAgainNextTime) {
    launch();
    tapPicture("agreement_refuse_btn.png");
    EXPECT_TRUE(showsText("不同意隐私政策，无法继续使用本产品。\n即将退出本产品..."));
    wait(2.9s);
    EXPECT_THAT(java.calls, Not(Contains("setHaveAgreeSecre(0)")));
    // The host hears of the refusal somewhere between 2.9 s and 7.9 s; the exact moment is left
    // open.
    wait(5s);
    EXPECT_THAT(java.calls, Contains("setHaveAgreeSecre(0)"));
    EXPECT_THAT(http.requests, IsEmpty());

    restart();
    launch();
    EXPECT_TRUE(shows<AgreementLayer>());
}

TEST_F(Launch, ThePolicyLinksOpenAndLeaveThePopup) {
    launch();
    const auto& notice = topmost<engine::RichText>();
    for (const auto& url : {GameConstants::USER_AGREEMENT_URL, GameConstants::PRIVACY_POLICY_URL}) {
        // Taps area 1 of the link, so each address must own at least two areas in the notice.
        tap(notice.toScreen().apply(notice.areasOf(url).at(1)).centre());
    }
    EXPECT_THAT(display.openedUrls, ElementsAre(EndsWith("_agreement.html"), EndsWith("_secret.html")));
    EXPECT_TRUE(shows<AgreementLayer>());
}

TEST_F(Launch, TimeStandsStillInTheBackground) {
    // With the consent stored beforehand the countdown starts at launch. The 10 s in the
    // background do not count, so the ads still need two halves of a second in the foreground.
    UserDefaultUtil::setHaveAgreeSecret(true);
    launch();
    engine::runtime().enterBackground();
    wait(10s);
    engine::runtime().enterForeground();
    wait(0.5s);
    EXPECT_THAT(java.calls, Not(Contains(EndsWith("RewardVideo()"))));
    wait(0.5s);
    EXPECT_THAT(java.calls, Contains(EndsWith("RewardVideo()")));
}

}  // namespace
}  // namespace cizora
