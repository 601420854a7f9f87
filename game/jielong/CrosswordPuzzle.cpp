/*
 * Turns the records of a level into a board. Each idiom is laid out character by character into
 * one shared cell list, where crossing idioms meet in the same cell, and the candidates are then
 * drawn from the blank cells. Idioms refer to cells by index, so the cell list must not be
 * reordered afterwards.
 */
#include "game/jielong/CrosswordPuzzle.h"

#include <algorithm>

#include "game/app/CustomStringUtil.h"
#include "game/app/Saturating.h"

namespace cizora {
namespace {

using Status = JieLongWordBoxInfo::Status;

// `offset` counts from 0, but the two blank positions in the record count from 1, hence the + 1.
// An idiom running down from row 2 puts offset 3 in row 5 of the same column.
JieLongWordBoxInfo cellOf(const ChengyuLevelItemInfo& item, int offset, const std::string& word) {
    const bool runsDown = item.isvertical == 1;
    const bool isBlank = offset + 1 == item.invisible_index || offset + 1 == item.sourcword_index;
    return {.word = word,
            .row = saturatingAdd(item.fromrow, runsDown ? offset : 0),
            .col = saturatingAdd(item.fromcol, runsDown ? 0 : offset),
            .status = isBlank ? Status::Blank : Status::Given};
}

/// The index of the cell, which is added unless another idiom has put the same character there.
std::size_t findOrAdd(JieLongWordBoxList& cells, const JieLongWordBoxInfo& cell) {
    // The character counts as well as the place: two idioms that disagree about a square get a
    // cell each there.
    const auto isSame = [&](const auto& other) {
        return other.row == cell.row && other.col == cell.col && other.word == cell.word;
    };
    const auto index = static_cast<std::size_t>(std::ranges::find_if(cells, isSame) - cells.begin());
    if (index == cells.size()) cells.push_back(cell);
    return index;
}

std::optional<CrosswordPuzzle::Idiom> createWordBoxList(const ChengyuLevelItemInfo& item, JieLongWordBoxList& cells) {
    const auto words = CustomStringUtil::splitStr(item.name_split, "|");
    // Checked before any cell is added, so a rejected idiom leaves nothing behind on the board.
    if (words.size() != CrosswordPuzzle::kIdiomLength || std::ranges::count(words, "") > 0) return std::nullopt;
    CrosswordPuzzle::Idiom idiom{};
    for (std::size_t i = 0; i < idiom.size(); ++i) {
        idiom[i] = findOrAdd(cells, cellOf(item, static_cast<int>(i), words[i]));
    }
    return idiom;
}

JieLongWordBoxList createwordBoxSelectList(const JieLongWordBoxList& cells) {
    JieLongWordBoxList candidates;
    for (const auto& cell : cells) {
        // A blank where two idioms cross is one cell, and so yields one candidate.
        if (cell.status == Status::Blank) candidates.push_back({cell.word, cell.row, cell.col, Status::Candidate});
    }
    return candidates;
}

}  // namespace

CrosswordPuzzle CrosswordPuzzle::from(const ChengyuLevelItemList& items) {
    CrosswordPuzzle puzzle;
    // A rejected idiom still takes its slot, which keeps `idioms` in step with `items`.
    for (const auto& item : items) puzzle.idioms.push_back(createWordBoxList(item, puzzle.cells));
    puzzle.candidates = createwordBoxSelectList(puzzle.cells);
    return puzzle;
}

BoardBounds CrosswordPuzzle::bounds() const {
    // With no cells there is no smallest or largest element to dereference below.
    if (cells.empty()) return {};
    const auto [top, bottom] = std::ranges::minmax_element(cells, {}, &JieLongWordBoxInfo::row);
    const auto [left, right] = std::ranges::minmax_element(cells, {}, &JieLongWordBoxInfo::col);
    return {top->row, bottom->row, left->col, right->col};
}

}  // namespace cizora
