/*
 * Works out where the boxes stand from the sizes of screen and box and the bounds of the cells.
 * Later rows lie lower, so their offsets are subtracted from y.
 */
#include "game/jielong/CrosswordLayout.h"

namespace cizora {
namespace {

constexpr double kGap = 2;
constexpr double kBandRows = 9;
constexpr double kBandTop = 0.936;
// A board that fills the band would otherwise reach into the top bar.
constexpr double kFullBoardDrop = 35;

constexpr std::size_t kCandidatesPerRow = 8;
constexpr double kCandidatesTop = 0.24;
constexpr double kCandidateRowGap = 4;

double stepsBetween(int from, int to) {
    // Widened before subtracting, so that bounds at opposite ends of the int range cannot
    // overflow.
    return static_cast<double>(to) - from;
}

}  // namespace

JieLongWordBoxPos CrosswordLayout::cell(const JieLongWordBoxInfo& info) const {
    const engine::Size pitch{box.width + kGap, box.height + kGap};
    const double cols = stepsBetween(bounds.minCol, bounds.maxCol) + 1;
    const double rows = stepsBetween(bounds.minRow, bounds.maxRow) + 1;
    const double left = (screen.width - pitch.width * cols) / 2;
    // Half the unused rows go above the board: with 5 rows, (9 - 5) / 2 leaves 2 pitches free at
    // the top. At exactly nine rows that would be 0, and the fixed drop takes over.
    const double drop = rows == kBandRows ? kFullBoardDrop : pitch.height * (kBandRows - rows) / 2;
    const double top = kBandTop * screen.height - drop;
    return JieLongWordBoxPos::at({left + box.width / 2 + pitch.width * stepsBetween(bounds.minCol, info.col),
                                  top - box.height / 2 - pitch.height * stepsBetween(bounds.minRow, info.row)},
                                 box);
}

JieLongWordBoxPos CrosswordLayout::candidate(std::size_t index) const {
    // Index 10 lands in column 2 of row 1, both counted from 0.
    const std::size_t column = index % kCandidatesPerRow;
    const std::size_t row = index / kCandidatesPerRow;
    return JieLongWordBoxPos::at(
        {box.width + (box.width + kGap) * static_cast<double>(column),
         kCandidatesTop * screen.height - (box.height + kCandidateRowGap) * static_cast<double>(row)},
        box);
}

}  // namespace cizora
