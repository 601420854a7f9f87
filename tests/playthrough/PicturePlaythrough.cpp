/*
 * Plays the picture puzzles from the first to the last and round to the first again. play() checks
 * one level from its opening screen to the button that leads on, so each call starts where the one
 * before ended.
 */
#include "game/app/UserDefaultUtil.h"
#include "game/cai/CaiGameManager.h"
#include "game/cai/CaiSuccessLayer.h"
#include "tests/rig/GameTest.h"
#include "tests/rig/PicturePlayer.h"

namespace cizora {
namespace {

class PicturePlaythrough : public rig::GameTest {
protected:
    PicturePlaythrough() {
        boot();
        // Only the outcomes matter here, not the frames between them.
        engine::runtime().setFrameInterval(0.1s);
    }

    void play(int level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Fetched before the level is cleared, as it says which picture and which answer to
        // expect.
        const ChengyucaiLevelInfo& info = CaiGameManager::getInstance()->getCurrLevelInfo();
        ASSERT_EQ(UserDefaultUtil::getUserCaiLevelID(), level);
        ASSERT_TRUE(showsText("第" + std::to_string(level) + "关"));
        ASSERT_TRUE(showsPicture("caiLevelImages/" + info.imagename));

        player.clearLevel();
        ASSERT_EQ(player.answerShown(), info.resulttext);
        ASSERT_EQ(all<CaiSuccessLayer>().size(), 1);
        ASSERT_THAT(texts(), testing::Contains(testing::HasSubstr("【示例】")));
        // Leads to the next level, or after the last one to the final screen, so play() must not
        // be called again before the replay button is pressed.
        tapPicture("caisuccess_next_btn.png");
    }

    rig::PicturePlayer player{*this};
};

TEST_F(PicturePlaythrough, EveryPackagedLevelLeadsToTheNextAndTheLastBackToTheFirst) {
    player.open(1);
    const int lastLevel = CaiGameManager::getInstance()->getMaxLevelNum();
    ASSERT_GE(lastLevel, 150);
    // Stops at the first failing level, since later ones would start from the wrong screen.
    for (int level = 1; level <= lastLevel; ++level) ASSERT_NO_FATAL_FAILURE(play(level));

    ASSERT_TRUE(showsText("完美通关！"));
    tapPicture("public_replay_btn.png");
    // Works only if the replay has set the stored level back to 1, and leaves it at 2 for the
    // check after the restart.
    play(1);

    restart();
    boot();
    EXPECT_EQ(UserDefaultUtil::getUserCaiIsAllpass(), 1);
    EXPECT_EQ(UserDefaultUtil::getUserCaiLevelID(), 2);
}

}  // namespace
}  // namespace cizora
