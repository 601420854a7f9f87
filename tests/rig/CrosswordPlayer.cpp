/*
 * Finds what the rig shows on screen and taps it, so each move passes through the engine's touch
 * handling rather than changing the puzzle directly. The board is looked up afresh through
 * `board()`, and right candidates are placed one by one until the crossword reports itself solved.
 * A level is opened first; clearing it leads to the screen from which `goOn` continues.
 */
#include "tests/rig/CrosswordPlayer.h"

#include "engine/text/Utf8.h"
#include "game/app/UserDefaultUtil.h"
#include "game/jielong/CrosswordBoard.h"
#include "game/jielong/GameJLPlay.h"
#include "game/jielong/GameManager.h"
#include "game/jielong/GuideLayer.h"
#include "game/jielong/JLRainLayer.h"

namespace rig {
using namespace cizora;

int CrosswordPlayer::fullestLevel() {
    GameManager& levels = *GameManager::getInstance();
    int fullest = 1;
    std::size_t most = 0;
    for (int level = 1; level <= levels.getMaxLevelNum(); ++level) {
        // The scan loads each level into the shared manager and leaves the last one there, so a
        // level still has to be opened afterwards.
        levels.initCurrLevelData(level);
        const auto [top, bottom, left, right] = levels.getPuzzle().bounds();
        const std::size_t candidates = levels.getPuzzle().candidates.size();
        // A span from row 0 to row 8 differs by 8 and covers nine rows. On a tie `<=` keeps the
        // earlier level, and level 1 is the answer if none qualifies.
        if (bottom - top < 8 || right - left < 8 || candidates <= most) continue;
        fullest = level;
        most = candidates;
    }
    return fullest;
}

void CrosswordPlayer::open(int level) {
    UserDefaultUtil::setUserJLLevelID(level);
    game_.showScene(GameJLPlay::createScene());
}

const CrosswordBoard& CrosswordPlayer::board() const {
    return game_.topmost<CrosswordBoard>();
}

void CrosswordPlayer::tapCandidates(std::string_view characters) {
    for (const char32_t character : engine::decodeUtf8(characters)) {
        const std::string word = engine::encodeUtf8({&character, 1});
        // Gathered anew for each character, since the tap before may have changed which boxes are
        // still candidates.
        const auto boxes = game_.all<WordBoxButton>();
        const auto found = std::ranges::find_if(boxes, [&](const WordBoxButton* box) {
            return box->getWordBoxInfo().status == JieLongWordBoxInfo::Status::Candidate && box->getWordText() == word;
        });
        if (found == boxes.end()) throw std::logic_error("no candidate shows " + word);
        game_.tap(**found);
    }
}

void CrosswordPlayer::placeRight() {
    const auto index = board().crossword().rightCandidate();
    if (!index) throw std::logic_error("no candidate is right for the cell under the cursor");
    // Read before the tap, which may move the cursor on to another cell.
    const std::size_t cell = board().crossword().cursor().value();
    game_.tap(board().candidate(*index));
    // A tap that lands on something else leaves the cell without the candidate's text. Throwing
    // here keeps `solve` from looping forever.
    if (board().cell(cell).getWordText() != board().candidate(*index).getWordText()) {
        throw std::logic_error("something covers the candidates");
    }
}

void CrosswordPlayer::solve() {
    while (!board().crossword().isSolved()) placeRight();
}

void CrosswordPlayer::clearLevel() {
    solve();
    game_.wait(2s);
}

void CrosswordPlayer::goOn() {
    constexpr auto kNext = "jlsuccess_next_btn.png";
    if (game_.shows<GuideLayer>()) readFirstIdiom();
    game_.tapPicture(kNext);
    // The rain layer holds up the first tap on the button, so the button is tapped again once the
    // video has paid out.
    if (game_.shows<JLRainLayer>()) {
        watchVideoForRain();
        game_.tapPicture(kNext);
    }
    game_.wait(1.4s);
}

void CrosswordPlayer::readFirstIdiom() {
    game_.tap(game_.topmost<GuideLayer>().hole().centre());
    game_.tapPicture("public_learned_btn.png");
    game_.wait(0.3s);
}

void CrosswordPlayer::watchVideoForRain() {
    game_.tapPicture("jlrain_gain_btn.png");
    game_.finishVideo();
    game_.wait(0.3s);
}

}  // namespace rig
