#pragma once

#include "tests/monkey/World.h"

namespace monkey {

/// Plays without sense, but with just enough skill to get everywhere.
class Monkey {
public:
    explicit Monkey(World& world) : world_(world), game_(world.game), dice_(world.dice) {}

    /// Does one thing, lets a moment pass, and answers what it was. Throws a `Fault` if the game breaks a rule.
    std::string_view act();

private:
    struct Habit {
        std::string_view name;
        int weight;
        void (Monkey::*run)();
    };

    const Habit& chooseHabit();
    engine::Vec2 anywhere();
    /// The centre of a control, or of anything else that is not covered.
    engine::Vec2 target();

    void tapTarget() { game_.tap(target()); }
    void tapAnywhere() { game_.tap(anywhere()); }
    void tapInHaste();
    void holdDown();
    void drag();
    void turnWheel();
    void type();
    void solve();
    void linger();
    void setDate();
    void leave();
    void restart();
    void changeServerMood();
    void provokeActivity() { world_.activity.callOutOfTurn(); }
    void look() { game_.screenshot(); }
    void goHome();

    World& world_;
    rig::GameRig& game_;
    Dice& dice_;
};

}  // namespace monkey
