/*
 * Drives the game and its surroundings on one clock. Time moves in pass(), frame by frame, with
 * the stores checked after each; restart() and leaveFor() build on the same clock and server.
 */
#include "tests/monkey/World.h"

#include "game/app/UserDefaultUtil.h"

namespace monkey {
namespace {

constexpr engine::Seconds kLongestFrame{0.25};

void checkStores() {
    using Player = cizora::UserDefaultUtil;
    if (Player::getUserRainNum() < 0) throw Fault("the rain tokens fell below zero");
    if (std::min({Player::getUserAnswerNum(), Player::getUserCaiAnswerNum(), Player::getUserCaiFilterNum()}) < 0) {
        throw Fault("the tips or the filters fell below zero");
    }
}

}  // namespace

World::World(rig::GameRig& game, Dice& dice, Configuration configuration)
    : game(game), dice(dice), server(game, dice, configuration), activity(game, dice) {}

void World::restart(rig::Cash cash) {
    cash_ = cash;
    game.restart();
    // Before the launch, or the new process would get replies meant for the old one.
    server.dropReplies();
    activity.forgetAll();
    game.launch(cash);
}

// A wait of 0.6 seconds makes frames of 0.25, 0.25 and 0.1. A zero wait still makes one frame,
// which leaveFor() relies on.
void World::pass(engine::Seconds duration) {
    do {
        game.clock.wind(std::min(duration, kLongestFrame));
        activity.callBack();
        game.settle();
        checkStores();
        if (activity.wasAskedToQuit()) restart(cash_);
        duration -= kLongestFrame;
    } while (duration.count() > 0);
    game.clearRecords();
}

void World::leaveFor(engine::Seconds duration) {
    engine::runtime().enterBackground();
    // One leap without frames; what fell due meanwhile is handled by the single frame that
    // follows.
    game.clock.wind(duration);
    pass({});
    engine::runtime().enterForeground();
}

}  // namespace monkey
