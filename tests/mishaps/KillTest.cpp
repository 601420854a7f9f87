/*
 * Forks a process that plays, installs or syncs in an endless loop, kills it at a random moment,
 * and then opens the same kind of folder in the parent to check what survived. Victim and parent
 * have only the files and two counters in a shared mapping in common. The random delay starts
 * after the victim's first step, so that the kill does not fall into its setup. A step may have
 * been stored just before the kill without being counted, so the checks allow for both outcomes.
 */
#include <atomic>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Files.h"
#include "game/app/UserDefaultUtil.h"
#include "game/data/DBDataAccess.h"
#include "game/data/DBUtil.h"
#include "game/home/GameMain.h"
#include "tests/mishaps/Editions.h"
#include "tests/monkey/Monkey.h"

namespace mishaps {
namespace {

namespace fs = std::filesystem;
using namespace cizora;
using namespace testing;
using namespace std::chrono_literals;
using monkey::Configuration;
using monkey::World;
using rig::GameRig;

constexpr int kUsualKills = 4;
constexpr int kPackagedLevels = 1000;

/// How far a victim has come, in memory that outlasts it.
struct Progress {
    // Goes up after each finished step, except in the first installation, which raises it before
    // the step.
    std::atomic<int> steps;
    // Copied after each event, so it can lag behind the stored level by the event into which the
    // kill falls.
    std::atomic<int> level;
};

/// Each test has a victim repeat one phase without end, so that every kill falls into that phase.
class Killed : public Test {
protected:
    ~Killed() override { ::munmap(&progress, sizeof progress); }

    static int kills() {
        // The environment can ask for another number than the usual 4. Text that does not begin
        // with a number makes std::stoi throw.
        const char* asked = std::getenv("CIZORA_KILLS");
        return asked ? std::stoi(asked) : kUsualKills;
    }

    /// Runs the victim in a process of its own, and kills it at some moment after its first step.
    void killWithin(engine::Seconds span, const std::function<void(GameRig&)>& victim) {
        // The count carries over from earlier kills, so only a rise above this value shows that
        // the new victim has begun.
        const int stepsBefore = progress.steps;
        const pid_t id = ::fork();
        ASSERT_GE(id, 0);
        if (id == 0) beVictim(victim);
        int status = 0;
        while (progress.steps == stepsBefore) {
            // With WNOHANG the call returns 0 while the child runs. Its id would mean that it
            // ended before its first step, and this loop would then wait for ever.
            ASSERT_EQ(::waitpid(id, &status, WNOHANG), 0) << "the victim did not start";
            std::this_thread::sleep_for(1ms);
        }
        // A span of 100ms gives a delay between 0 and 100 ms. The victim plays with its own copy
        // of the dice since the fork, so this draw is what moves the parent's dice on, and the
        // next victim starts from another state.
        std::this_thread::sleep_for(dice.between(0, 1) * span);
        ::kill(id, SIGKILL);
        ::waitpid(id, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the victim died by itself";
    }

    static void moveIn(GameRig& game, const fs::path& folder) {
        fs::create_directories(folder);
        game.dataFolder = folder;
        game.restart();
    }

    // The packaged levels must all be readable, and no log line may speak of damage or failure.
    // The agreement is not there in every folder, hence the look before the tap.
    static void expectItStarts(GameRig& game) {
        game.launch();
        if (game.showsPicture("agreement_ok_btn.png")) game.tapPicture("agreement_ok_btn.png");
        game.wait(3.1s);
        EXPECT_TRUE(game.shows<GameMain>());
        EXPECT_EQ(DBDataAccess::getInstance()->getJieLongMaxLevelNum(), kPackagedLevels);
        EXPECT_THAT(game.logLines, Each(Not(AnyOf(HasSubstr("damaged"), HasSubstr("cannot"), HasSubstr("失败")))));
    }

    fs::path folder(int number = 0) const { return scratch.path() / std::to_string(number); }

    rig::TemporaryFolder scratch;
    monkey::Dice dice{1};
    // The anonymous mapping is filled with zeros, so both counters start at 0. It must be shared,
    // or the parent would never see what the victim counts after the fork.
    Progress& progress = *static_cast<Progress*>(
        ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));

private:
    // An exception must end this process, and not find its way back into the test runner.
    [[noreturn]] void beVictim(const std::function<void(GameRig&)>& victim) const noexcept {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // It will not live to tidy up.
        ::setenv("TMPDIR", scratch.path().c_str(), 1);
        GameRig game;
        victim(game);
        // A victim that returns ends by SIGABRT, which the parent can tell from its own SIGKILL.
        std::abort();
    }
};

TEST_F(Killed, InPlayItKeepsEveryFlushedValue) {
    // Stored like all that the player owns, after each of the monkey's events.
    static constexpr StoredInt kSteps{"steps"};
    // Each round goes on in the folder that the last kill left, so the values have to outlive
    // several kills in a row.
    for (int kill = 0; kill < kills() && !HasFailure(); ++kill) {
        killWithin(1s, [&](GameRig& game) {
            moveIn(game, folder());
            World world(game, dice, Configuration::Packaged);
            world.restart(rig::Cash::On);
            for (monkey::Monkey monkey(world);; ++progress.steps) {
                monkey.act();
                kSteps.set(progress.steps + 1);
                progress.level = UserDefaultUtil::getUserJLLevelID();
            }
        });
        GameRig game;
        moveIn(game, folder());
        // The value is stored just before the count goes up. After 7 counted steps the folder
        // holds 7, or 8 if the kill fell between the two.
        EXPECT_THAT(kSteps.get() - progress.steps, AnyOf(0, 1));
        // Only a cancelled account or a replay takes levels back, and then all of them.
        EXPECT_THAT(UserDefaultUtil::getUserJLLevelID(), AnyOf(Ge(progress.level.load()), 1));
        expectItStarts(game);
    }
}

TEST_F(Killed, InTheFirstInstallationItStartsAsANewPlayer) {
    for (int kill = 0; kill < kills() && !HasFailure(); ++kill) {
        killWithin(100ms, [&](GameRig& game) {
            for (;;) {
                // A new folder for each round makes every launch a first one. The number goes up
                // before the launch, so the parent can read from it which folder was in work at
                // the kill.
                moveIn(game, folder(++progress.steps));
                game.launch();
            }
        });
        GameRig game;
        moveIn(game, folder(progress.steps));
        expectItStarts(game);
        EXPECT_EQ(UserDefaultUtil::getUserJLLevelID(), 1);
        EXPECT_EQ(UserDefaultUtil::getUserRainNum(), 15);
        EXPECT_EQ(UserDefaultUtil::getUserCaiFilterNum(), 3);
    }
}

TEST_F(Killed, InAReinstallationItHasTheOldCopyOrTheNew) {
    std::optional<std::string> packaged;
    std::optional<std::string> old;
    {
        // This rig ends with the block, before the first fork, so that no victim inherits it.
        GameRig game;
        moveIn(game, folder());
        DBUtil::getInstance()->initDB();
        packaged = engine::readFile(engine::files().asset("quillan.db"));
        // The installed copy has to differ from the asset, or the test could not tell old from
        // new. The assertion after the block makes sure of it.
        game.editContent("update db_version set versionnum = '5.4.9'");
        old = engine::readFile(folder() / "quillan.db");
    }
    ASSERT_TRUE(packaged && old && packaged != old);

    for (int kill = 0; kill < kills() && !HasFailure(); ++kill) {
        killWithin(100ms, [&](GameRig& game) {
            moveIn(game, folder());
            for (;; ++progress.steps) {
                // The kill can fall into this write as well, so it too has to replace the file
                // whole.
                engine::writeFile(folder() / "quillan.db", *old);
                DBUtil::getInstance()->copyDBFile();
            }
        });
        GameRig game;
        moveIn(game, folder());
        // A file written in part would equal neither. Whichever of the two the kill left, the
        // start that follows has to end with the packaged one.
        EXPECT_THAT(engine::readFile(folder() / "quillan.db"), AnyOf(old, packaged));
        expectItStarts(game);
        EXPECT_EQ(engine::readFile(folder() / "quillan.db"), packaged);
    }
}

TEST_F(Killed, InASyncItHasTheOldConfigurationOrTheNew) {
    for (int kill = 0; kill < kills() && !HasFailure(); ++kill) {
        killWithin(100ms, [&](GameRig& game) {
            moveIn(game, folder());
            for (game.launch();; ++progress.steps) syncEdition(progress.steps + 1);
        });
        GameRig game;
        moveIn(game, folder());
        expectItStarts(game);
        // After 5 counted syncs edition 5 is installed, or 6 if the kill came before the count
        // went up. A mix of both gives no edition and fails.
        EXPECT_THAT(installedEdition(), Optional(AnyOf(progress.steps.load(), progress.steps + 1)));
    }
}

}  // namespace
}  // namespace mishaps
