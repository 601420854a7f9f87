/*
 * Chooses between a downloaded head cut to a circle and a stock picture, for the player and for
 * the rows of a table.
 */
#include "game/ui/HeadPicture.h"

#include "engine/storage/Files.h"
#include "game/app/GameCommentUtil.h"
#include "game/app/UserDefaultUtil.h"
#include "game/net/HttpRequestUtil.h"

namespace cizora {

bool isWeChatBound() {
    return UserDefaultUtil::getUserWxIsLogin() && !UserDefaultUtil::getUserWxNickName().empty();
}

std::shared_ptr<Sprite> playerHead(std::string_view mask, std::string_view fallback) {
    const auto file = engine::files().writable(GameConstants::USER_HEAD_IMAGE_FILE);
    // A file on disk is not enough, as it may be there while no account is bound.
    return isWeChatBound() && engine::fileExists(file) ? GameCommentUtil::setCircleImg(file, mask) : picture(fallback);
}

void showPlayerHead(Node& frame, int tag, std::string_view mask, std::string_view fallback) {
    // The old head goes first, or heads would pile up in the frame with each refresh.
    frame.removeChild(tag);
    frame.add(tagged(tag, playerHead(mask, fallback)), frame.size().centre());
}

std::shared_ptr<Sprite> rowHead(int playerId, const std::string& url, std::size_t row) {
    const auto file = engine::files().writable(HttpRequestUtil::netImageFile(playerId));
    // Files are found by player id alone, so once one is there the URL is not looked at.
    if (engine::fileExists(file)) return GameCommentUtil::setCircleImg(file, kHeadFrame);
    // The default head is returned meanwhile; putting the real one into the row is up to whoever
    // hears of the download.
    if (!url.empty()) HttpRequestUtil::getInstance()->loadNetImage(url, playerId, static_cast<int>(row));
    return picture(GameConstants::DEFAULT_HEAD_IMAGE);
}

}  // namespace cizora
