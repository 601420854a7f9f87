/*
 * Finds purposeful touches by looking at the screen and at the state of the puzzles. Each skill
 * takes a fresh Sight, picks a node and taps it. makeRightMove() and pressOn() let no time pass,
 * which is left to the caller, whereas findWayHome() alternates taps and short waits until the
 * home scene is bare.
 */
#include "tests/monkey/Skills.h"

#include "game/cai/PictureBoard.h"
#include "game/jielong/CrosswordBoard.h"
#include "tests/monkey/Sight.h"

namespace monkey {
namespace {

using namespace cizora;
using namespace std::chrono_literals;

// A minute and a half: longer than the red-envelope rain, and than any request.
constexpr int kMostStepsHome = 360;
// 360 steps of a quarter second make the 90 seconds.
constexpr Seconds kStepHome = 0.25s;

// The first match in drawing order, or null; what a popup covers is not found.
template <class T>
T* uncovered(const Sight& sight) {
    for (Node* node : sight.uncovered) {
        if (auto* match = dynamic_cast<T*>(node)) return match;
    }
    return nullptr;
}

// A wrong word already on the board goes before a new one: its cell is the move. Only when the
// filled cells are all right is the next right candidate chosen, and null means that nothing is
// left to do.
const Node* rightCrosswordMove(const CrosswordBoard& board) {
    const Crossword& crossword = board.crossword();
    for (std::size_t cell = 0; cell < crossword.puzzle().cells.size(); ++cell) {
        const std::string& word = crossword.wordIn(cell);
        if (!word.empty() && word != crossword.puzzle().cells[cell].word) return &board.cell(cell);
    }
    const auto candidate = crossword.rightCandidate();
    return candidate && !crossword.isSolved() ? &board.candidate(*candidate) : nullptr;
}

// The same order as for the crossword: first a box with a wrong word, then the right candidate.
const Node* rightPictureMove(const PictureBoard& board) {
    const PictureQuiz& quiz = board.quiz();
    for (std::size_t index = 0; index < quiz.boxes().size(); ++index) {
        const CaiWordBoxButton& box = board.box(index);
        if (!box.isEmpty() && box.getWordText() != quiz.boxes()[index].right) return &box;
    }
    const auto candidate = quiz.rightCandidate();
    return candidate && quiz.checkBoxStatus() != PictureQuiz::Status::Solved ? &board.candidate(*candidate) : nullptr;
}

/// The controls whose picture's name holds one of these words.
std::vector<engine::Control*> controlsLike(const Sight& sight, std::initializer_list<std::string_view> words) {
    auto found = sight.controls;
    std::erase_if(found, [&](const engine::Control* control) {
        return std::ranges::none_of(words, [&](auto word) { return control->pictureName().find(word) != word.npos; });
    });
    return found;
}

void stepTowardsHome(World& world, const Sight& sight) {
    // A guide's hand goes before any button.
    if (sight.guided) return world.game.tap(*sight.guided);
    auto exits =
        controlsLike(sight, {"close", "_back_", "public_home", "popwin_ok", "agreement_ok", "cancelaccount_refuse"});
    // With no known exit any control will do, and with no control at all, the middle of the
    // screen.
    if (exits.empty()) exits = sight.controls;
    if (exits.empty()) return world.game.tap(screen().centre());
    // Chosen by dice, so that one button that leads nowhere is not pressed at every step.
    world.game.tap(*world.dice.among(exits));
}

}  // namespace

bool makeRightMove(World& world) {
    const Sight sight(world.game);
    const Node* move = nullptr;
    if (const auto* board = uncovered<CrosswordBoard>(sight)) move = rightCrosswordMove(*board);
    // Should both boards show, the picture puzzle's move replaces the crossword's, even with null.
    if (const auto* board = uncovered<PictureBoard>(sight)) move = rightPictureMove(*board);
    if (move) world.game.tap(*move);
    return move != nullptr;
}

bool pressOn(World& world) {
    const auto ways = controlsLike(Sight(world.game), {"main_start", "success_next", "public_continue"});
    if (!ways.empty()) world.game.tap(*ways.front());
    return !ways.empty();
}

void findWayHome(World& world) {
    for (int step = 0; step < kMostStepsHome; ++step) {
        // Looked at anew in each step, since the tap and the wait may destroy the nodes that an
        // older Sight points to.
        const Sight sight(world.game);
        if (sight.isHome) return;
        stepTowardsHome(world, sight);
        world.pass(kStepHome);
    }
    // layersShown() begins with a blank of its own.
    throw Fault("there is no way home from" + layersShown(world.game));
}

}  // namespace monkey
