/*
 * Plays the whole crossword game in one go, through the screens a player would use. Each level
 * must show its number, be cleared, and lead on through the success layer; the last leads to the
 * final screen, and from there back to level 1.
 */
#include "game/app/UserDefaultUtil.h"
#include "game/data/DBDataAccess.h"
#include "game/jielong/JLPlayGridLayer.h"
#include "tests/rig/CrosswordPlayer.h"
#include "tests/rig/GameTest.h"

namespace cizora {
namespace {

class CrosswordPlaythrough : public rig::GameTest {
protected:
    CrosswordPlaythrough() {
        boot();
        // Only the outcomes matter here, not the frames between them.
        engine::runtime().setFrameInterval(0.1s);
    }

    // An ASSERT leaves only this helper, so the loop wraps the call to stop at the first level
    // that fails.
    void clearAndGoOn() {
        player.clearLevel();
        ASSERT_EQ(all<JLSuccessLayer>().size(), 1);
        player.goOn();
        ASSERT_FALSE(shows<JLSuccessLayer>());
    }

    // Made before the constructor's body boots the game, so it starts with no more than a
    // reference to the rig.
    rig::CrosswordPlayer player{*this};
};

TEST_F(CrosswordPlaythrough, EveryPackagedLevelLeadsToTheNextAndTheLastBackToTheFirst) {
    const DBDataAccess& content = *DBDataAccess::getInstance();
    const int lastLevel = content.getJieLongMaxLevelNum();
    // Keeps the test from passing on content that is missing or cut short.
    ASSERT_GE(lastLevel, 1000);

    player.open(1);
    for (int level = 1; level <= lastLevel; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_EQ(UserDefaultUtil::getUserJLLevelID(), level);
        // Level 1 opens a grade too, but nobody is promoted into it.
        const bool isPromotion = level > 1 && content.getGradeInfo(level).beginnum == level;
        ASSERT_EQ(shows<JLGradeLayer>(), isPromotion);
        if (isPromotion) tapPicture("public_continue_btn.png");
        ASSERT_TRUE(showsText("第" + std::to_string(level) + "关"));
        ASSERT_NO_FATAL_FAILURE(clearAndGoOn());
        ASSERT_GE(UserDefaultUtil::getUserRainNum(), 0);
    }
    EXPECT_THAT(java.calls, testing::Contains(testing::EndsWith("RewardVideo()")));

    ASSERT_TRUE(showsText("完美通关！"));
    tapPicture("public_replay_btn.png");
    clearAndGoOn();

    restart();
    boot();
    EXPECT_EQ(UserDefaultUtil::getUserJLIsAllpass(), 1);
    // Level 1 was cleared once more after the replay, so the stored level is 2, while the mark for
    // having passed all levels stays.
    EXPECT_EQ(UserDefaultUtil::getUserJLLevelID(), 2);
}

}  // namespace
}  // namespace cizora
