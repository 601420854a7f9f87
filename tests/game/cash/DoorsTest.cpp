#include "game/app/GameCommentUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/cai/CaiSuccessLayer.h"
#include "game/cash/CashHome.h"
#include "game/home/GameMain.h"
#include "game/home/luckdraw/Luckdraw.h"
#include "game/jielong/GameManager.h"
#include "game/ui/HeadPicture.h"
#include "tests/game/jielong/Opener.h"
#include "tests/rig/GameTest.h"
#include "tests/rig/PicturePlayer.h"

namespace cizora {
namespace {

using rig::Cash;

/// Every screen that shows the player's head leads to the account hub, but only while the cash features are on.
class CashDoors : public rig::GameTest, public testing::WithParamInterface<Cash> {
protected:
    CashDoors() {
        boot(GetParam());
        // Or the daily popups would cover the home scene.
        UserDefaultUtil::setLastSigninDate(GameCommentUtil::getCurrentDate());
        UserDefaultUtil::setUserIsNew(0);
        // Nor should the first-run guides.
        for (int step = 1; step <= 10; ++step) UserDefaultUtil::setIsHavaShowGuiderTip(step, true);
    }

    bool isOn() const { return GetParam() == Cash::On; }

    /// Touches where the head would be, and tells whether that opened the account hub, which it then leaves.
    bool headOpensHub() {
        tap(Vec2{0, screen().height} + pictureSize(kHeadFrame).at(0.7, -0.8));
        settle();
        const bool opened = shows<CashHome>();
        if (opened) tapPicture("public_back_btn.png");
        return opened;
    }

    Opener opener;
    rig::PicturePlayer player{*this};
};

TEST_P(CashDoors, LeadFromEveryScreenThatShowsTheHead) {
    showScene(GameMain::createScene());
    EXPECT_EQ(headOpensHub(), isOn());
    EXPECT_EQ(showsPicture("main_cash_btn.png"), isOn());
    EXPECT_EQ(showsPicture("main_btn/main_share_profit_btn.png"), isOn());

    showScene(Luckdraw::createScene());
    EXPECT_EQ(headOpensHub(), isOn());

    GameManager::getInstance()->initGameData();
    GameManager::getInstance()->initCurrLevelData(1);
    show(JLSuccessLayer::create(opener));
    EXPECT_EQ(headOpensHub(), isOn());

    player.open(1);
    player.clearLevel();
    // Until the level's coins have flown and their popup has gone.
    wait(6s);
    ASSERT_TRUE(shows<CaiSuccessLayer>());
    EXPECT_EQ(headOpensHub(), isOn());
}

INSTANTIATE_TEST_SUITE_P(Switches, CashDoors, testing::Values(Cash::Off, Cash::On),
                         [](const auto& info) { return info.param == Cash::On ? "On" : "Off"; });

}  // namespace
}  // namespace cizora
