#pragma once

#include "game/app/Look.h"

namespace cizora {

/// The animated frame on the box that takes the next character. It is hidden until it is moved to one.
class BoxCursor final : public Sprite {
public:
    /// Over the boxes and under the popups.
    static constexpr int kZ = 2;

    /// The frames are `prefix` + 1 to 4 + ".png".
    explicit BoxCursor(const std::string& prefix);

    /// The box must have the same parent.
    void moveTo(const Node& box);
};

}  // namespace cizora
