#pragma once

#include "game/app/GameConstants.h"
#include "game/app/Look.h"

namespace cizora {

inline constexpr auto kHeadFrame = "main_head_samll_bg.png";

/// A login without a nickname does not count.
bool isWeChatBound();

/// The player's WeChat picture cut to `mask`, or `fallback` when there is none.
std::shared_ptr<Sprite> playerHead(std::string_view mask = kHeadFrame,
                                   std::string_view fallback = GameConstants::DEFAULT_HEAD_IMAGE);

/// Puts the player's head, as it is now, in the middle of a frame, in place of the child with that tag.
void showPlayerHead(Node& frame, int tag, std::string_view mask = kHeadFrame,
                    std::string_view fallback = GameConstants::DEFAULT_HEAD_IMAGE);

/// Another player's picture for a table row. If it is not on disk yet this is the default head, and the download
/// is asked for: the reply listener hears of it with `row`.
std::shared_ptr<Sprite> rowHead(int playerId, const std::string& url, std::size_t row);

}  // namespace cizora
