#pragma once

#include "game/app/Look.h"

namespace cizora {

/// How long a popup stays after the last of its coins has landed.
inline constexpr Seconds kCloseAfterCoins = 0.5s;

struct CoinFlight {
    Vec2 target;
    std::function<void()> landed;      ///< After the last coin.
    std::function<void()> eachLeaves;  ///< Optional.
};

/// Twenty coins burst out of `source`, a child of `popup`, in five waves of four.
void flyCoins(Node& popup, const Node& source, const CoinFlight& flight);

/// Swells a node for a moment, as a bag that takes or gives a coin.
void pulse(Node& node, Seconds eachWay = 0.1s);

/// `count` drops fly one after the other; `landed` runs after the last, and not at all without drops.
void flyRainDrops(Node& layer, int count, Vec2 from, Vec2 to, const std::function<void()>& landed);
/// The one drop that pays for a level flies to its button.
void flySpentDrop(Node& layer, Vec2 from, Vec2 to, int z, const std::function<void()>& landed);

}  // namespace cizora
