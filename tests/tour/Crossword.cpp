/*
 * Drives the crossword board through an untouched first level, level 40 in play, and the fullest
 * level before and after it is solved. On level 40 three right placements come first, then wrong
 * ones until guide tip 2 counts as shown.
 */
#include "game/app/UserDefaultUtil.h"
#include "game/jielong/CrosswordBoard.h"
#include "tests/rig/CrosswordPlayer.h"
#include "tests/tour/Tour.h"

namespace tour {
namespace {

using namespace cizora;

// Taps the first candidate in the pool that is not the right one. The search has no upper limit,
// so one must exist.
void placeWrong(Tour& tour, const CrosswordBoard& board) {
    const Crossword& crossword = board.crossword();
    std::size_t candidate = 0;
    while (!crossword.isInPool(candidate) || candidate == crossword.rightCandidate()) ++candidate;
    tour.tap(board.candidate(candidate));
}

void walk(Tour& tour) {
    rig::CrosswordPlayer player(tour);
    tour.boot(tour.cash);
    player.open(1);
    tour.snap("crossword-first-level");

    player.open(40);
    for (int i = 0; i < 3; ++i) player.placeRight();
    tour.wait(0.7s);
    tour.snap("crossword-under-way");
    while (!UserDefaultUtil::isHavaShowGuiderTip(2)) placeWrong(tour, player.board());
    tour.wait(2s);
    tour.snap("crossword-wrong-idiom");

    player.open(rig::CrosswordPlayer::fullestLevel());
    tour.snap("crossword-fullest");
    player.solve();
    tour.wait(1.9s);
    tour.snap("crossword-solved");
}

const Route kCrossword{"crossword", Route::Switches::Both, walk};

}  // namespace
}  // namespace tour
