#pragma once

#include "game/app/Look.h"

namespace cizora {

/// The picture that the player sends to friends, with a strip that says who sends it. Without `words` it carries the
/// game's own invitation.
std::shared_ptr<Sprite> sharePoster(const std::string& words);

}  // namespace cizora
