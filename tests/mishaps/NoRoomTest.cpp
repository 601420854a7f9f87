/*
 * Plays, syncs and starts the game while the disk is full or its folder is read-only, and checks
 * what is left once the obstacle is gone. Each obstacle lives in an inner block, so that its
 * destructor lifts it before the checks that follow. Several tests then start the game again,
 * which shows whether a value was stored or merely still in memory.
 */
#include "engine/storage/Files.h"
#include "game/app/UserDefaultUtil.h"
#include "game/data/DBUtil.h"
#include "game/net/HttpRequestUtil.h"
#include "game/ui/Coins.h"
#include "tests/mishaps/Editions.h"
#include "tests/mishaps/Obstacles.h"
#include "tests/monkey/Skills.h"
#include "tests/rig/CrosswordPlayer.h"
#include "tests/rig/GameTest.h"

namespace mishaps {
namespace {

using namespace cizora;
using namespace testing;
using namespace std::chrono_literals;
using Player = UserDefaultUtil;

/// A player in mid-play, whose stand-in keeps its ledger in the same folder.
class NoRoom : public rig::GameTest {
protected:
    static constexpr int kLevel = 7;
    static constexpr int kSavings = 1000;

    NoRoom() {
        boot(rig::Cash::On);
        coins::grant({.goldcoin = kSavings});
        Player::setUserJLLevelID(kLevel);
        startAgain();
    }

    void startAgain() {
        world.restart(rig::Cash::On);
        monkey::findWayHome(world);
    }

    /// Wins the level's coins, and returns home, where the server's balance is asked for.
    void clearLevel() {
        rig::CrosswordPlayer player(*this);
        player.open(Player::getUserJLLevelID());
        player.clearLevel();
        monkey::findWayHome(world);
        wait(0.1s);
    }

    // The world is built from the dice, so they have to be declared before it.
    monkey::Dice dice{1};
    monkey::World world{*this, dice, monkey::Configuration::Packaged};
};

TEST_F(NoRoom, OnAFullDiskPlayGoesOnAndAllIsStoredOnceThereIsRoom) {
    const int before = Player::getUserGoldCoin();
    {
        const FullDisk full;
        clearLevel();
    }
    EXPECT_THAT(logLines, Contains(HasSubstr("cannot store")));
    EXPECT_EQ(Player::getUserJLLevelID(), kLevel + 1);
    // How much a level wins is not fixed, so the amount is read here, before the restart that has
    // to bring it back.
    const int won = Player::getUserGoldCoin();
    EXPECT_GT(won, before);

    startAgain();
    EXPECT_EQ(Player::getUserGoldCoin(), won) << "the stand-in has booked what it could not store at first";
    EXPECT_EQ(Player::getUserJLLevelID(), kLevel + 1);
}

TEST_F(NoRoom, AStandInThatCannotStoreNeverAnswersWithAnOlderAccount) {
    const int before = Player::getUserGoldCoin();
    const auto askForAccount = [this] {
        HttpRequestUtil::getInstance()->requestData("saveUserInfo");
        settle();
    };
    {
        const FullDisk full;
        coins::grant({.goldcoin = 500});
        coins::grant({.goldcoin = -300});
        // The fixture stored level 7, so an answer from the older account would show itself by
        // that number.
        Player::setUserJLLevelID(1);
        HttpRequestUtil::getInstance()->saveUserAllPass(coins::kJieLongLevel, kLevel);
        askForAccount();
    }
    // The loop asks again after each check. The first pass sees the outcome of the full disk, and
    // the next two see answers given with room again.
    for (int times = 0; times < 3; ++times, askForAccount()) {
        // Granting 500 and taking 300 leaves 200 more than before.
        EXPECT_EQ(Player::getUserGoldCoin(), before + 200);
        EXPECT_EQ(Player::getUserJLLevelID(), 1);
    }
}

TEST_F(NoRoom, AStartOnAFullDiskStillFindsThePlayersProgress) {
    // With the server down, its account cannot supply the level in place of the game's own files.
    world.server.setMood(monkey::MoodyServer::Mood::Down);
    {
        const FullDisk full;
        startAgain();
    }
    EXPECT_EQ(Player::getUserJLLevelID(), kLevel);
    // Progress made after such a start has to be stored too, though the start itself found no
    // room.
    clearLevel();
    startAgain();
    EXPECT_EQ(Player::getUserJLLevelID(), kLevel + 1);
}

TEST_F(NoRoom, InAReadOnlyFolderPlayGoesOnAndNothingIsDamaged) {
    syncEdition(1);
    {
        const ReadOnlyFolder locked(folder());
        syncEdition(2);
        // Proves that the folder refuses writes, so that the checks below cannot pass for want of
        // an obstacle.
        EXPECT_FALSE(engine::writeFile(folder() / "poster.jpg", "poster"));
        clearLevel();
    }
    EXPECT_THAT(logLines, IsSupersetOf({HasSubstr("cannot write"), HasSubstr("readonly")}));
    EXPECT_EQ(installedEdition(), 1);
    startAgain();
    EXPECT_EQ(Player::getUserJLLevelID(), kLevel + 1);
}

TEST_F(NoRoom, ASyncIsStoredWholeOrNotAtAllWhereverTheRoomEnds) {
    constexpr rlim_t kPage = 4096;
    int edition = 0;
    syncEdition(edition);
    // The room grows from 0 to 4096, 10240, 19456 and so on, so that small amounts are tried
    // closely and large ones in few rounds. The size is read anew before each round. Going on to
    // twice that size leaves the last sync enough room, which the check after the loop needs.
    for (rlim_t room = 0; room <= std::filesystem::file_size(folder() / "quillan.db") * 2; room += kPage + room / 2) {
        // Not simply the number before, since a sync without enough room leaves an older edition
        // in place.
        const auto before = installedEdition();
        {
            const FullDisk full(room);
            syncEdition(++edition);
        }
        ASSERT_THAT(installedEdition(), AnyOf(before, edition)) << "with room for " << room << " bytes";
    }
    EXPECT_EQ(installedEdition(), edition);
}

TEST_F(NoRoom, ABatchDoesNotGoOnWhenRoomComesBackHalfWay) {
    syncEdition(1);
    DBUtil& content = *DBUtil::getInstance();
    content.beginBatch();
    {
        // The batch is open before the disk fills up, so the delete is the statement that meets
        // the obstacle. If the insert went through after it, grade_config would hold 41 rows of
        // two editions, and installedEdition() would find none.
        const FullDisk full;
        content.batchData("delete from grade_config");
    }
    content.batchData("insert into grade_config (sortby) values (2)");
    content.endBatch();
    EXPECT_EQ(installedEdition(), 1);
}

}  // namespace
}  // namespace mishaps
