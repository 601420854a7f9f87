#pragma once

#include "engine/core/Geometry.h"

namespace cizora {

/// The centre and the size of a letter box, in whole points so that neighbours keep an even gap.
struct JieLongWordBoxPos {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// Drops the fractions.
    static JieLongWordBoxPos at(engine::Vec2 centre, engine::Size size);
};

}  // namespace cizora
