/*
 * Checks the player's stored state, from starting values and first-run flag to daily counters and
 * times, and the sound and music switches that belong to it. The tests write through the player's
 * setters, then call restart() to show that a value comes from storage and not from memory. What
 * leaves the game is read from the fixture's recorders: Java calls, sounds played and the state of
 * the music. The clock is set or shifted by hand, so a day passes at once.
 */
#include <climits>
#include <cstdint>

#include "engine/storage/Settings.h"
#include "game/app/GameCommentUtil.h"
#include "game/app/GameSoundUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "tests/rig/EngineTest.h"

namespace cizora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Player = UserDefaultUtil;
using Music = rig::AudioRecorder::Music;

using PlayerState = rig::EngineTest;

// The second init() must leave stored values alone. The sums start from the first values: rain 15
// + 5 = 20, answers 3 - 1 = 2 and 3 - 2 = 1, filters 3 + 1 = 4. Coins may go below zero.
TEST_F(PlayerState, OnlyTheFirstStartGivesTheStartingValues) {
    const auto holdings = [] {
        return std::vector{Player::getUserJLLevelID(),    Player::getUserCaiLevelID(), Player::getUserGoldCoin(),
                           Player::getUserRainNum(),      Player::getUserAnswerNum(),  Player::getUserCaiAnswerNum(),
                           Player::getUserCaiFilterNum(), Player::getUserIsNew()};
    };
    Player::init();
    EXPECT_TRUE(Player::getGameFristRun());
    EXPECT_THAT(holdings(), ElementsAre(1, 1, 0, 15, 3, 3, 3, 1));

    Player::setUserJLLevelID(8);
    Player::setUserCaiLevelID(9);
    Player::addUserGoldCoin(-200);
    Player::addUserRainNum(5);
    Player::addUserAnswerNum(-1);
    Player::addUserCaiAnswerNum(-2);
    Player::addUserCaiFilterNum(1);
    Player::setUserIsNew(0);
    // Without the consent the next start would count as a first run again.
    Player::setHaveAgreeSecret(true);
    restart();
    Player::init();
    EXPECT_FALSE(Player::getGameFristRun());
    EXPECT_THAT(holdings(), ElementsAre(8, 9, -200, 20, 2, 1, 4, 0));
}

// The flag is settled by init() and holds for that whole run, so a consent given midway shows only
// after the next start. Once a start has seen the consent, withdrawing it doesn't bring the first
// run back.
TEST_F(PlayerState, TheFirstRunLastsUntilTheConsentIsGiven) {
    const auto isFirstRunOfNextStart = [this] {
        restart();
        Player::init();
        return Player::getGameFristRun();
    };
    Player::init();
    EXPECT_TRUE(isFirstRunOfNextStart());
    Player::setHaveAgreeSecret(false);
    EXPECT_TRUE(isFirstRunOfNextStart());

    Player::setHaveAgreeSecret(true);
    EXPECT_TRUE(Player::getGameFristRun());
    EXPECT_FALSE(isFirstRunOfNextStart());
    Player::setHaveAgreeSecret(false);
    EXPECT_FALSE(isFirstRunOfNextStart());
}

// Both sums would overflow an int, so they must be clamped and not merely added.
TEST_F(PlayerState, SumsStopAtTheEndsOfTheRange) {
    Player::setUserGoldCoin(INT_MAX - 1);
    Player::addUserGoldCoin(90);
    EXPECT_EQ(Player::getUserGoldCoin(), INT_MAX);
    Player::setUserGoldCoin(INT_MIN + 1);
    Player::addUserGoldCoin(-300);
    EXPECT_EQ(Player::getUserGoldCoin(), INT_MIN);
}

TEST_F(PlayerState, TheJavaSideHearsOfTheLoginFlagAndTheConsent) {
    Player::init();
    Player::setHaveAgreeSecret(true);
    EXPECT_THAT(java.calls, ElementsAre("setHaveLogin(0)", "setHaveAgreeSecre(1)"));
    restart();
    EXPECT_TRUE(Player::isHaveAgreeSecret());
}

TEST_F(PlayerState, DailyCountersStartAfreshEachDay) {
    const auto counters = [] {
        // The date is taken anew at each call, so the same lambda reads the next day's counters
        // once the clock has moved.
        const auto today = GameCommentUtil::getCurrentDate();
        return std::vector{Player::getMainVideoCount(today), Player::getRedPaperRainVideoCount(today),
                           Player::getWitchVideoCount(), Player::getFreeLuckDrawCount(today)};
    };
    clock.setLocalTime(2026, 1, 5, 12);
    Player::addMainVideoOneCount();
    Player::addMainVideoOneCount();
    Player::addRedPaperRainVideoOneCount();
    Player::addWitchVideoCount();
    Player::setFreeLuckDrawCount("20260105", 4);
    EXPECT_THAT(counters(), ElementsAre(2, 1, 1, 4));
    EXPECT_EQ(engine::settings().getInt("mainVideoCount_20260105", 0), 2);

    clock.shiftWallTime(24h);
    // The day is part of the stored key, so a new day finds nothing stored and gets the defaults:
    // zero for the videos and 10 for the draws.
    EXPECT_THAT(counters(), ElementsAre(0, 0, 0, 10));
}

TEST_F(PlayerState, TheSignInStreakStartsAgainAfterSevenDays) {
    Player::setSigninCount(7);
    EXPECT_EQ(Player::getSigninCount(), 7);
    Player::setSigninCount(8);
    EXPECT_EQ(Player::getSigninCount(), 1);
}

TEST_F(PlayerState, TimesAreStoredAsTextAndReadAsZeroWhenTheyAreNoNumber) {
    EXPECT_EQ(Player::getUserRainLastTime(), 0);
    // This time is far beyond a 32-bit int, and is kept as decimal text.
    Player::setUserRainLastTime(1'773'489'600'123);
    restart();
    EXPECT_EQ(engine::settings().getString("userRainLastTime"), "1773489600123");
    EXPECT_EQ(Player::getUserRainLastTime(), 1'773'489'600'123);
    engine::settings().setString("userRainLastTime", "soon");
    EXPECT_EQ(Player::getUserRainLastTime(), 0);
    // Twenty digits exceed 64 bits. The text is still a number, so it gives the largest value and
    // not zero.
    engine::settings().setString("userRainLastTime", "99999999999999999999");
    EXPECT_EQ(Player::getUserRainLastTime(), INT64_MAX);
}

using GameSound = rig::EngineTest;

TEST_F(GameSound, EachEffectHasItsFileAndObeysTheSwitch) {
    for (const Sound sound : {Sound::GradeUp, Sound::Pass, Sound::Coin, Sound::Error, Sound::Click}) {
        GameSoundUtil::playSound(sound);
    }
    Player::setOpenSound(false);
    GameSoundUtil::playSound(Sound::Click);
    // The second click is missing here because the switch was off by then.
    EXPECT_THAT(soundsPlayed(), ElementsAre("sound/gradeup.mp3", "sound/pass.mp3", "sound/coin.mp3",
                                            "sound/onError.mp3", "sound/onclick.mp3"));
}

TEST_F(GameSound, MusicThatIsSwitchedOffNeitherStartsNorResumes) {
    GameSoundUtil::playMusic();
    EXPECT_EQ(audio.music, Music::Playing);
    Player::setOpenMusic(false);
    // Pausing works even with the music switched off. The resume and the start after it must both
    // leave the music paused.
    GameSoundUtil::pauseMusic();
    GameSoundUtil::resumeMusic();
    GameSoundUtil::playMusic();
    EXPECT_EQ(audio.music, Music::Paused);
}

}  // namespace
}  // namespace cizora
