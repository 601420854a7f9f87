/*
 * Times how long screens take to open and paint. Each round restarts the game and opens a screen
 * twice from the same untimed arrival: the first opening is cold, the second finds what the first
 * left cached. Medians over the rounds give one result per screen, and a failure carries the
 * screen's name.
 */
#include "bench/Building.h"

#include "bench/Screens.h"
#include "game/app/UserDefaultUtil.h"

namespace bench {
namespace {

double timeOpening(rig::GameRig& game, const Screen& screen) {
    screen.arrive(game);
    game.settle();
    game.screenshot();
    return millisecondsOf([&] {
        screen.open(game);
        game.settle();
        game.screenshot();
    });
}

BuildingTime measure(rig::GameRig& game, const Screen& screen, int rounds) {
    std::vector<double> first;
    std::vector<double> cached;
    for (int round = 0; round < rounds; ++round) {
        game.restart();
        game.boot(rig::Cash::On);
        first.push_back(timeOpening(game, screen));
        cached.push_back(timeOpening(game, screen));
    }
    return {screen.name, median(first), median(cached)};
}

}  // namespace

std::vector<BuildingTime> measureBuilding(engine::PixelSize frame, const Effort& effort) {
    rig::GameRig game(frame);
    game.boot();
    game.bindWeChat();
    cizora::UserDefaultUtil::setUserIsNew(0);
    std::vector<BuildingTime> times;
    // The list has to be asked for after boot, because building it reads the game's database.
    for (const Screen& screen : allScreens()) {
        try {
            times.push_back(measure(game, screen, effort.rounds));
        } catch (const std::exception& error) {
            throw std::runtime_error(screen.name + ": " + error.what());
        }
    }
    return times;
}

}  // namespace bench
