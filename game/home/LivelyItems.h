#pragma once

#include "game/app/Look.h"

// How the home scene's buttons draw the eye.

namespace cizora {

/// An item that loops the pictures `stem`_1 to _4, and shows `stem`_on while it is pressed.
std::shared_ptr<MenuItem> flipbookItem(const std::string& stem, Button::Handler handler);

/// Swells to `scale` and back twice, rests, and starts again.
engine::Action heartbeat(Vec2 scale, Seconds rest);

}  // namespace cizora
