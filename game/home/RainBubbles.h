#pragma once

#include "game/app/Look.h"

namespace cizora {

/// Three drifting bubbles, each worth one rain token once in a player's life. Add it at the origin of its screen.
class RainBubbles final : public Node {
public:
    /// Hears where a bubble was when it burst; its token has been added by then.
    using Burst = std::function<void(Vec2 position)>;

    explicit RainBubbles(Burst burst);

private:
    void bubbleRainTouchDown(Node& bubble);

    Burst burst_;
};

}  // namespace cizora
