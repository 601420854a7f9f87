#pragma once

#include "game/app/Look.h"

namespace cizora {

/// What a calendar leaf shows: a day of the board, or one of the two ways to sign in.
struct SigninLeaf {
    std::string_view ground;
    std::string heading;
    std::string_view coins;
    std::string amount;
    double headingSize = 30;
};

std::shared_ptr<Sprite> signinLeaf(const SigninLeaf& leaf);

/// Where the first row of leaves begins on a panel.
inline Vec2 firstLeafEdge(const Node& panel) {
    return panel.at(-0.35, 0.15);
}

}  // namespace cizora
