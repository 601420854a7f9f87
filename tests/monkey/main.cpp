/*
 * Runs the monkey from the command line. The events are split into lives, each with its own seed,
 * dice, rig and world; a life may get an invented past, is played event by event, and must end
 * with a way home. A Fault ends only its own life and is counted, while other exceptions end the
 * whole run. The exit code is 0 without faults, 1 with some, and 2 after an exception.
 */
#include <cxxopts.hpp>
#include <fmt/core.h>

#include "game/app/UserDefaultUtil.h"
#include "game/data/DBDataAccess.h"
#include "game/ui/Coins.h"
#include "tests/monkey/Census.h"
#include "tests/monkey/Monkey.h"
#include "tests/monkey/Sight.h"
#include "tests/monkey/Skills.h"

namespace monkey {
namespace {

using namespace cizora;

// Each life begins on a new device with the next seed, so a fault is played again from the seed of its life.
constexpr int kEventsInALife = 1000;

// Serves both for the whole run and for one life in it; run() copies it, and changes the seed and
// the events for each life.
struct Bout {
    std::uint64_t seed = 0;
    int events = 0;
    bool traced = false;
};

/// Near the first level, a promotion or the last level, or anywhere.
int someLevel(Dice& dice, int last) {
    const int anyLevel = 1 + dice.below(last);
    const int promotion = std::min(DBDataAccess::getInstance()->getGradeInfo(anyLevel).endnum, last);
    // The step back of 0 to 2 lets the monkey reach the edge by playing: a last level of 1000
    // gives 998 to 1000. Low results are raised to 1.
    return std::max(1, dice.among({3, anyLevel, promotion, last}) - dice.below(3));
}

void inventPast(World& world) {
    using Player = UserDefaultUtil;
    Dice& dice = world.dice;
    Player::setHaveAgreeSecret(true);
    Player::setUserJLLevelID(someLevel(dice, DBDataAccess::getInstance()->getJieLongMaxLevelNum()));
    Player::setUserCaiLevelID(someLevel(dice, DBDataAccess::getInstance()->getCaiMaxLevelNum()));
    // Adds the difference, so the total becomes the number drawn: holding 5 and drawing 2 adds -3.
    Player::addUserRainNum(dice.among({0, 1, 2, 40}) - Player::getUserRainNum());
    Player::setLuckDrawFuValue(dice.among({0, 95, 1000}));
    coins::grant({.goldcoin = dice.among({0, 299, 3000, 600'000})});
    if (dice.oneIn(3)) world.game.bindWeChat();
}

void begin(World& world) {
    const auto cash = world.dice.oneIn(4) ? rig::Cash::Off : rig::Cash::On;
    world.restart(cash);
    // One life in four stays a newcomer's. The others get a past written into the running game,
    // and a second start to play from it.
    if (world.dice.oneIn(4)) return;
    inventPast(world);
    world.restart(cash);
}

void play(World& world, const Bout& life, Census& census) {
    begin(world);
    Monkey monkey(world);
    for (int event = 0; event < life.events; ++event) {
        const std::string_view habit = monkey.act();
        if (life.traced) fmt::print("{:4} {:24}{}\n", event, habit, layersShown(world.game));
        census.take(world.game);
    }
    // A screen without an exit counts as a fault too, even if all events went well.
    findWayHome(world);
}

/// False after a fault, which it reports with a picture of the screen.
bool live(const Bout& life, Census& census) {
    using enum Configuration;
    fmt::print("seed {}\n", life.seed);
    // All chance comes from these dice, so the order of the draws is part of what a seed means.
    // The world refers to the dice and the game, so it is declared last and destroyed first.
    Dice dice(life.seed);
    rig::GameRig game(dice.among({rig::kNineBySixteen, rig::kNineByTwenty}));
    World world(game, dice, dice.among({Packaged, Busy, Hostile}));
    try {
        play(world, life, census);
        return true;
    } catch (const Fault& fault) {
        const auto picture = fmt::format("monkey-{}.png", life.seed);
        // The game lives outside the try block, so the screen still stands as the fault left it.
        game.savePng(picture);
        fmt::print("FAULT with seed {}: {}; see {}\n", life.seed, fault.what(), picture);
        return false;
    }
}

bool run(const Bout& bout) {
    Census census;
    int faults = 0;
    Bout life = bout;
    // 2500 events from seed 1 make lives of 1000, 1000 and 500 with seeds 1, 2 and 3. The seed
    // moves on after a fault as well.
    for (int left = bout.events; left > 0; left -= life.events, ++life.seed) {
        life.events = std::min(left, kEventsInALife);
        if (!live(life, census)) ++faults;
    }
    census.print();
    fmt::print("{} events, {} faults\n", bout.events, faults);
    return faults == 0;
}

}  // namespace
}  // namespace monkey

int main(int count, char** arguments) try {
    monkey::Bout bout;
    cxxopts::Options flags("cizora-monkey", "Plays the game at random, and reports what breaks.");
    auto add = flags.add_options();
    add("seed", "The seed of the first thousand events", cxxopts::value(bout.seed)->default_value("1"));
    add("events", "How many things to do", cxxopts::value(bout.events)->default_value("10000"));
    add("trace", "Print each event, and the layers that show after it", cxxopts::value(bout.traced));
    add("h,help", "Print this help");
    if (flags.parse(count, arguments).count("help") > 0) {
        fmt::print("{}", flags.help());
        return 0;
    }
    // A crash must not swallow the seed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Lines are flushed as they end, so the seed that live() prints first is out before the game
    // starts.
    return monkey::run(bout) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "cizora-monkey: {}\n", error.what());
    return 2;
}
