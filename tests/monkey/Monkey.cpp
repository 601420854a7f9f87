/*
 * Plays at random: act() draws a habit by its weight, runs it, and lets up to half a second pass
 * before it returns the habit's name. Habits reach from taps at what Sight finds on the screen to
 * restarts, jumps of the date and changes of the server's mood. They draw from the same dice in
 * turn, so a new habit, another weight or one more draw changes the course that a seed takes from
 * there on.
 */
#include "tests/monkey/Monkey.h"

#include <numeric>

#include "engine/widgets/TextField.h"
#include "tests/monkey/Nonsense.h"
#include "tests/monkey/Sight.h"
#include "tests/monkey/Skills.h"

namespace monkey {
namespace {

using namespace engine;
using namespace std::chrono_literals;

// That of the second player in a stand-in's ledger.
constexpr auto kFriendsCode = "872234";
constexpr int kMostMoves = 60;

}  // namespace

std::string_view Monkey::act() {
    const Habit& habit = chooseHabit();
    (this->*habit.run)();
    world_.pass(dice_.among<Seconds>({0s, 0.017s, 0.1s, 0.21s, 0.25s, 0.5s}));
    return habit.name;
}

const Monkey::Habit& Monkey::chooseHabit() {
    static constexpr auto kHabits = std::to_array<Habit>({
        {"tap a target", 500, &Monkey::tapTarget},
        {"tap anywhere", 90, &Monkey::tapAnywhere},
        {"tap in haste", 100, &Monkey::tapInHaste},
        {"hold down", 20, &Monkey::holdDown},
        {"drag", 40, &Monkey::drag},
        {"turn the wheel", 25, &Monkey::turnWheel},
        {"type", 60, &Monkey::type},
        {"solve", 130, &Monkey::solve},
        {"linger", 35, &Monkey::linger},
        {"set the date", 8, &Monkey::setDate},
        {"leave", 15, &Monkey::leave},
        {"restart", 2, &Monkey::restart},
        {"change the server's mood", 10, &Monkey::changeServerMood},
        {"provoke the activity", 10, &Monkey::provokeActivity},
        {"look", 3, &Monkey::look},
        {"go home", 12, &Monkey::goHome},
    });
    // Summed up from the table at compile time, so a habit can be added or reweighted in one
    // place.
    constexpr int kTotal = std::transform_reduce(kHabits.begin(), kHabits.end(), 0, std::plus(),
                                                 [](const Habit& habit) { return habit.weight; });
    int roll = dice_.below(kTotal);
    // The weights add up to 1060. A roll of 600 loses 500 and 90, and the 10 left fall below zero
    // at "tap in haste". As the roll is less than the total, a habit is always found. The
    // predicate changes the roll, so it relies on a visit in the order of the table.
    return *std::ranges::find_if(kHabits, [&](const Habit& habit) { return (roll -= habit.weight) < 0; });
}

Vec2 Monkey::anywhere() {
    return {dice_.between(0, stage().size().width), dice_.between(0, stage().size().height)};
}

Vec2 Monkey::target() {
    const Sight sight(game_);
    // A guided point goes before all else and costs no draw.
    if (sight.guided) return *sight.guided;
    // One target in six may be no control at all, to tap where a player has no reason to. The test
    // for emptiness comes first because the dice divide by the number of choices.
    if (sight.controls.empty() || dice_.oneIn(6)) return dice_.among(sight.uncovered)->screenBounds().centre();
    return dice_.among(sight.controls)->screenBounds().centre();
}

// The same button again, or its neighbour: within one frame, or during a closing delay.
void Monkey::tapInHaste() {
    // Both points are fixed before the first tap, so later taps land there even if the screen has
    // changed since.
    const std::array points{target(), target()};
    // Two to four taps.
    for (int taps = 2 + dice_.below(3); taps > 0; --taps) {
        const Vec2 point = points[dice_.oneIn(3) ? 1 : 0];
        stage().touchBegan(point);
        stage().touchEnded(point);
        if (dice_.oneIn(2)) world_.pass(Seconds(dice_.between(0, 0.2)));
    }
}

// Popups may open and scenes change under the finger.
void Monkey::holdDown() {
    const Vec2 point = target();
    stage().touchBegan(point);
    world_.pass(Seconds(dice_.between(0, 2.5)));
    stage().touchEnded(point);
}

void Monkey::drag() {
    Vec2 point = dice_.oneIn(2) ? target() : anywhere();
    stage().touchBegan(point);
    for (int moves = 1 + dice_.below(3); moves > 0; --moves) {
        // The steps are longer up and down than sideways, and may lead out of the stage.
        point = point + Vec2{dice_.between(-100, 100), dice_.between(-500, 500)};
        stage().touchMoved(point);
        world_.pass(0.017s);
    }
    // One drag in five is cancelled, so the game also sees touches that never end in the usual
    // way.
    dice_.oneIn(5) ? stage().cancelTouch() : stage().touchEnded(point);
}

void Monkey::turnWheel() {
    const double distance = dice_.among({-1e6, -300.0, 60.0, 300.0, 1e6});
    stage().turnWheel(anywhere(), distance);
}

void Monkey::type() {
    // The tap may or may not bring a field into focus, so the focus is read again afterwards.
    // Without one, the tap is all that this habit does.
    if (!stage().focus()) tapTarget();
    TextField* field = stage().focus();
    if (!field) return;
    if (dice_.oneIn(4)) return field->eraseLast();
    field->insert(dice_.oneIn(2) ? kFriendsCode : awkwardText(dice_));
}

void Monkey::solve() {
    if (pressOn(world_)) return linger();
    // Half of the draws allow 60 moves. The others stop after 1 or 4, which can leave a puzzle
    // half solved for other habits to disturb. The bound also ends the loop if right moves never
    // run out.
    int moves = dice_.among({1, 4, kMostMoves, kMostMoves});
    while (moves > 0 && makeRightMove(world_)) --moves;
    if (dice_.oneIn(2)) linger();
}

void Monkey::linger() {
    world_.pass(Seconds(dice_.between(1, 4)));
}

void Monkey::setDate() {
    const Seconds jump = dice_.among<Seconds>({5min, 13h, 24h, 24h, 24h * 31, 24h * 365 * 20});
    // The clock counts nanoseconds, which run out in 2262.
    const bool isFarOff = std::chrono::abs(game_.clock.wallTime().time_since_epoch()) > 24h * 365 * 200;
    // Beyond 200 years from the epoch the date goes back to it. A jump spans 20 years at most, so
    // the clock stays near 220 years, well within the 292 or so that 64 bits of nanoseconds can
    // hold.
    if (isFarOff) return game_.clock.setWallTime({});
    // One jump in three goes back in time, so the game also meets dates before those it has
    // stored.
    game_.clock.shiftWallTime(dice_.oneIn(3) ? -jump : jump);
}

void Monkey::leave() {
    world_.leaveFor(dice_.among<Seconds>({0s, 2s, 40s, 5min, 9h}));
}

void Monkey::restart() {
    world_.restart(dice_.oneIn(4) ? rig::Cash::Off : rig::Cash::On);
}

void Monkey::changeServerMood() {
    using enum MoodyServer::Mood;
    // Honest stands there three times among six, so half of the draws bring a usual server back.
    world_.server.setMood(dice_.among({Honest, Honest, Honest, Slow, Down, Nonsense}));
}

void Monkey::goHome() {
    findWayHome(world_);
}

}  // namespace monkey
