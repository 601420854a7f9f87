/*
 * Plays crosswords inside the rig to time taps and to weigh memory. Taps are timed in two parts,
 * handling and then repainting, and grouped by their place in the solution. Memory is that of this
 * very process, so the rig's own records are dropped after each level.
 */
#include "bench/Play.h"

#include <unistd.h>

#include "game/jielong/CrosswordBoard.h"
#include "tests/rig/CrosswordPlayer.h"

namespace bench {
namespace {

constexpr int kEarlyPart = 10;

/// What the rig writes down would otherwise count as the game's.
void forgetRecords(rig::GameRig& game) {
    game.clearRecords();
    game.http.dropHanging();
    game.logLines.clear();
}

using TimesByTap = std::map<int, std::vector<double>>;

double slowest(const TimesByTap& timesByTap) {
    double most = 0;
    // The median over the rounds comes first, so a hiccup in one round does not pass for a slow
    // tap: 1, 9 and 1 ms count as 1.
    for (const auto& [tap, times] : timesByTap) most = std::max(most, median(times));
    return most;
}

}  // namespace

TapFigures measureTap(const Effort& effort) {
    rig::GameRig game;
    rig::CrosswordPlayer player(game);
    game.boot(rig::Cash::On);
    const int level = rig::CrosswordPlayer::fullestLevel();
    TimesByTap handling;
    TimesByTap repainting;
    for (int round = 0; round < effort.rounds; ++round) {
        player.open(level);
        // Paints the opened board now, so that the first tap's repainting does not pay for it.
        game.screenshot();
        for (int tap = 0; !player.board().crossword().isSolved(); ++tap) {
            handling[tap].push_back(millisecondsOf([&] { player.placeRight(); }));
            repainting[tap].push_back(millisecondsOf([&] { game.screenshot(); }));
        }
    }
    return {slowest(handling), slowest(repainting)};
}

MemoryFigures measureLongPlay(const Effort& effort) {
    rig::GameRig game;
    rig::CrosswordPlayer player(game);
    game.boot();
    engine::runtime().setFrameInterval(0.1s);
    player.open(1);

    MemoryFigures figures{.earlyLevel = effort.levels / kEarlyPart, .lastLevel = effort.levels};
    for (int level = 1; level <= figures.lastLevel; ++level) {
        game.screenshot();
        if (game.showsPicture("public_continue_btn.png")) game.tapPicture("public_continue_btn.png");
        player.clearLevel();
        game.screenshot();
        player.goOn();
        forgetRecords(game);
        // Weighed after the records are dropped. With 1000 levels the early reading falls at level
        // 100.
        if (level == figures.earlyLevel) figures.earlyMegabytes = residentMegabytes(::getpid());
    }
    figures.lastMegabytes = residentMegabytes(::getpid());
    return figures;
}

}  // namespace bench
