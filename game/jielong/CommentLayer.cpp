/*
 * Puts up a rating request with two buttons: one opens the store page, the other declines, and
 * both remove the popup at once. isEnjoy_ changes only the background picture.
 */
#include "game/jielong/CommentLayer.h"

#include "engine/display/Display.h"
#include "game/app/GameConstants.h"
#include "game/app/GameSoundUtil.h"

namespace cizora {

void CommentLayer::createCommentUI() {
    const auto panel = add(picture(isEnjoy_ ? "enjoy_bg.png" : "comment_bg.png"), screen().at(0.5, 0.6));
    const Vec2 row = panel->at(0, -0.3);
    const auto ok = menuItem({"enjoy_ok_btn.png", "enjoy_ok_on_btn.png"}, [this] { toOK(); });
    const auto next = menuItem({"enjoy_next_btn.png", "enjoy_next_on_btn.png"}, [this] { toCancel(); });
    // Each button is shifted by a fraction of its own width, ok to the right and next to the left.
    add(ok, row + ok->size().at(0.85, 0), 1);
    add(next, row - next->size().at(0.25, 0), 1);
}

void CommentLayer::toOK() {
    GameSoundUtil::playSound(Sound::Click);
    engine::display().openUrl(GameConstants::MARKET_URL);
    removeFromParent();
}

void CommentLayer::toCancel() {
    GameSoundUtil::playSound(Sound::Click);
    removeFromParent();
}

}  // namespace cizora
