#pragma once

#include <optional>

#include "engine/widgets/Control.h"
#include "tests/rig/Rig.h"

namespace monkey {

/// What a player makes of the screen at one glance. It holds until the next touch or frame.
struct Sight {
    explicit Sight(const rig::Rig& rig);

    /// The home scene, with nothing over it.
    bool isHome = false;
    /// The shown nodes from the topmost popup upwards, in drawing order.
    std::vector<engine::Node*> uncovered;
    /// Those of them that are made to be pressed.
    std::vector<engine::Control*> controls;
    /// Where a guide's hand points.
    std::optional<engine::Vec2> guided;
};

/// The class of a node, without its namespace.
std::string classOf(const engine::Node& node);
/// The classes of the shown layers from the bottom up, each after a blank.
std::string layersShown(const rig::Rig& rig);

}  // namespace monkey
