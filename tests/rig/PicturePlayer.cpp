/*
 * Plays a picture level by finding shown candidates and tapping them through the rig. The quiz
 * says which character belongs in the box under the cursor, while the widgets tell whether a tap
 * took effect. A level has to be opened before anything else, since the other methods look for its
 * board on the screen.
 */
#include "tests/rig/PicturePlayer.h"

#include "engine/text/Utf8.h"
#include "game/app/UserDefaultUtil.h"
#include "game/cai/GameCaiPlay.h"

namespace rig {
using namespace cizora;

void PicturePlayer::open(int level) {
    UserDefaultUtil::setUserCaiLevelID(level);
    game_.showScene(GameCaiPlay::createScene());
}

const PictureBoard& PicturePlayer::board() const {
    return game_.topmost<PictureBoard>();
}

std::string PicturePlayer::answerShown() const {
    const PictureBoard& shown = board();
    std::string answer;
    for (std::size_t i = 0; i < shown.quiz().boxes().size(); ++i) {
        // With only the middle one of three boxes empty, the answer has "_" in second place, so
        // positions stay readable.
        answer += shown.box(i).isEmpty() ? "_" : shown.box(i).getWordText();
    }
    return answer;
}

void PicturePlayer::tapCandidates(std::string_view characters) {
    for (const char32_t character : engine::decodeUtf8(characters)) tapCandidate(engine::encodeUtf8({&character, 1}));
}

void PicturePlayer::tapCandidate(const std::string& word) {
    const PictureBoard& shown = board();
    for (std::size_t i = 0; i < shown.quiz().candidates().size(); ++i) {
        const CaiWordBoxButton& candidate = shown.candidate(i);
        // Candidates that are no longer shown are passed over, so among several with the same
        // character the first one left is tapped.
        if (candidate.isShown() && candidate.getWordText() == word) return game_.tap(candidate);
    }
    throw std::logic_error("no candidate shows " + word);
}

void PicturePlayer::placeRight() {
    const PictureBoard& shown = board();
    // Kept from before the tap, since the cursor may move once the box is filled.
    const std::size_t box = shown.quiz().cursor().value();
    tapCandidate(shown.quiz().boxes()[box].right);
    // A box that is still empty means the tap went elsewhere. Throwing here ends what would be an
    // endless loop in `solve`.
    if (shown.box(box).isEmpty()) throw std::logic_error("something covers the candidates");
}

void PicturePlayer::solve() {
    while (board().quiz().checkBoxStatus() != PictureQuiz::Status::Solved) placeRight();
}

void PicturePlayer::clearLevel() {
    solve();
    game_.wait(0.5s);
}

}  // namespace rig
