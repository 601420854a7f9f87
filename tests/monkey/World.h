#pragma once

#include "tests/monkey/FickleActivity.h"
#include "tests/monkey/MoodyServer.h"
#include "tests/rig/GameRig.h"

namespace monkey {

/// A rule of the game that did not hold.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game on a rig, with an unreliable world around it.
class World {
public:
    World(rig::GameRig& game, Dice& dice, Configuration configuration);

    /// Ends the game's process, and starts it again.
    void restart(rig::Cash cash);
    /// Lets time pass, in frames no longer than the engine takes in one step.
    void pass(engine::Seconds duration);
    /// The game lies in the background for that long.
    void leaveFor(engine::Seconds duration);

    rig::GameRig& game;
    Dice& dice;
    MoodyServer server;
    FickleActivity activity;

private:
    rig::Cash cash_ = rig::Cash::Off;
};

}  // namespace monkey
