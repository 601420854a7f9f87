#pragma once

#include "game/app/Look.h"

namespace cizora {

// What the daily activities have in common.

/// The alpha with which their popups dim the screen.
inline constexpr std::uint8_t kActivityDim = 200;

/// The toast for a video that was closed early.
void toastUnfinishedVideo();

/// How a prize is presented: its picture, what was won beneath it, and a button to take it.
struct PrizeLook {
    std::string_view picture;
    std::string words;
    Pair button;
    double wordsDrop = 0.5;  ///< From the picture's centre, in its heights.
};

/// Adds the prize to `popup` around `centre`, and gives back its button.
std::shared_ptr<Button> addPrize(Node& popup, Vec2 centre, const PrizeLook& look, Button::Handler receive);

/// Sends coins from a button of `popup` to where the balance shows.
void flyCoinsToBalance(Node& popup, const Node& source, std::function<void()> landed);

}  // namespace cizora
