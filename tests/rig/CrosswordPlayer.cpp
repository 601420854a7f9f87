#include "tests/rig/CrosswordPlayer.h"

#include "engine/text/Utf8.h"
#include "game/app/UserDefaultUtil.h"
#include "game/jielong/CrosswordBoard.h"
#include "game/jielong/GameJLPlay.h"

namespace rig {
using namespace cizora;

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
    const std::size_t cell = board().crossword().cursor().value();
    game_.tap(board().candidate(*index));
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

}  // namespace rig
