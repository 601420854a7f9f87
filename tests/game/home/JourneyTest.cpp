/*
 * Plays whole stretches of the game from the launch, through the consent and the home scene, into
 * the two puzzle modes and the cash screens and back. The fixture's helpers carry a new player
 * past the consent, the award and the guides, so that each test can state what must hold at the
 * stops. Replies have to be awaited before balances are compared, because the server's ledger and
 * the device's saved coins agree only once the reports have been answered.
 */
#include "game/app/UserDefaultUtil.h"
#include "game/cai/GameCaiPlay.h"
#include "game/cash/CashHome.h"
#include "game/cash/IncomeHome.h"
#include "game/home/GameMain.h"
#include "game/home/NewAwardLayer.h"
#include "game/home/luckdraw/Luckdraw.h"
#include "game/home/ranking/RankingLayer.h"
#include "game/jielong/GameJLPlay.h"
#include "game/jielong/GuideLayer.h"
#include "tests/rig/Connection.h"
#include "tests/rig/GameTest.h"

namespace cizora {
namespace {

using rig::Cash;
using testing::SizeIs;
using Player = UserDefaultUtil;

constexpr auto kStart = "main_start_btn.png";
constexpr auto kOk = "popwin_ok_btn.png";
constexpr auto kHome = "public_home_btn.png";

/// From the launch on, across the screens.
class Journey : public rig::GameTest {
protected:
    void arriveHome(Cash cash) {
        launch(cash);
        tapPicture("agreement_ok_btn.png");
        wait(3s);
        awaitReplies();
    }

    /// The award popup, and once it is closed the guide to the crossword mode.
    void expectWelcomedAsNew() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the helper has
        // to be the last step of a test.
        ASSERT_TRUE(shows<NewAwardLayer>());
        // The mark of a new player is already cleared while the award is on screen, not when it is
        // taken or closed.
        EXPECT_EQ(Player::getUserIsNew(), 0);
        tapPicture("public_close_btn.png");
        wait(kCloseDelay);
        ASSERT_TRUE(shows<GuideLayer>());
        tap(topmost<GuideLayer>().hole().centre());
        tapPicture(kStart);
        followGuides();
        EXPECT_TRUE(shows<GameJLPlay>());
    }

    /// Touches what each guide points at, since it lets nothing else be touched.
    void followGuides() {
        // The wait comes before each look, because the next guide appears with a delay. The loop
        // ends at the first look that finds none, and would not end if a guide stayed after its
        // touch.
        for (wait(2s); shows<GuideLayer>(); wait(2s)) tap(topmost<GuideLayer>().hole().centre());
    }
};

TEST_F(Journey, ANewcomerVisitsBothModesAndComesHome) {
    arriveHome(Cash::Off);
    tapPicture(kStart);
    followGuides();
    ASSERT_TRUE(shows<GameJLPlay>());
    tapPicture(kHome);
    EXPECT_TRUE(showsText("14/15"));

    tapPicture("main_btn/main_kuatucai_btn.png");
    followGuides();
    ASSERT_TRUE(shows<GameCaiPlay>());
    tapPicture(kHome);
    // Still 14: starting the crossword took one token, while this mode takes none.
    EXPECT_TRUE(showsText("14/15"));
    // One request for the arrival and one for each return, as every way home builds a new scene.
    // The depth of 1 below shows that these replace one another instead of piling up.
    EXPECT_THAT(http.tagged("saveUserInfo"), SizeIs(3));
    EXPECT_EQ(stage().depth(), 1);
}

TEST_F(Journey, ANewPlayerIsLedThroughTheAwardAndTheGuideAndTheLedgerAgrees) {
    rig::LocalServer server;
    // Declared after the server it refers to, and therefore destroyed before it.
    const rig::Connection connection{*this, server};
    arriveHome(Cash::On);
    tapPicture("public_receive_btn.png");
    tapPicture(kOk);
    wait(0.2s);
    const int award = Player::getUserGoldCoin();
    EXPECT_GT(award, 0);

    // The guide must swallow this touch: it is still showing afterwards.
    tapPicture("main_setting.png");
    ASSERT_TRUE(shows<GuideLayer>());
    tapPicture(kStart);
    followGuides();
    ASSERT_TRUE(shows<GameJLPlay>());
    tapPicture(kHome);
    awaitReplies();

    tapPicture("main_getcoin_btn.png");
    finishVideo();
    awaitReplies();
    // Only a lower bound, the award and one video's 90 coins; the exact check is the comparison
    // with the server's ledger that follows.
    EXPECT_GE(Player::getUserGoldCoin(), award + 90);
    EXPECT_EQ(server.balanceOf(), Player::getUserGoldCoin());
}

TEST_F(Journey, ANewPlayerWhoClosedTheGameAtTheConsentIsStillWelcomedAsNew) {
    launch(Cash::On);
    // A run that ended at the consent must not count as the first one, or the home scene would
    // offer the sign-in in place of the award.
    restart();
    arriveHome(Cash::On);
    expectWelcomedAsNew();
}

TEST_F(Journey, ANewPlayerWhoRefusedTheConsentIsStillWelcomedAsNew) {
    launch(Cash::On);
    tapPicture("agreement_refuse_btn.png");
    wait(3s);
    restart();
    arriveHome(Cash::On);
    expectWelcomedAsNew();
}

TEST_F(Journey, EveryCashDoorOpensAndLeadsBack) {
    boot(Cash::On);
    // Without this the award popup would cover the doors.
    Player::setUserIsNew(0);
    showScene(GameMain::createScene());
    for (const auto* door : {"main_head_samll_bg.png", "main_cash_btn.png"}) {
        tapPicture(door);
        EXPECT_TRUE(shows<CashHome>());
        tapPicture("public_back_btn.png");
    }
    tapPicture("main_btn/main_share_profit_btn.png");
    EXPECT_TRUE(shows<IncomeHome>());
    // This page opens under a popup, which has to be closed and gone before the back button can be
    // touched.
    tapPicture("public_close2_btn.png");
    wait(kCloseDelay);
    tapPicture("public_back_btn.png");

    tapPicture("main_btn/main_free_luck_1.png");
    EXPECT_TRUE(shows<Luckdraw>());
    tapPicture("main_head_samll_bg.png");
    EXPECT_TRUE(shows<CashHome>());
    tapPicture("public_back_btn.png");
    // The cash page opened from the lucky draw leads back to the draw, so it takes another step to
    // reach home.
    tapPicture(kHome);
    tapPicture("main_btn/main_ranking_btn.png");
    EXPECT_TRUE(shows<RankingLayer>());
}

}  // namespace
}  // namespace cizora
