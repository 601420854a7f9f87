#pragma once

#include "engine/graphics/Pixels.h"

namespace engine {

/// The largest rectangle of that shape in the middle of the room.
constexpr PixelRect letterbox(PixelSize shape, PixelSize room) {
    const int width = std::min(room.width, (room.height * shape.width + shape.height / 2) / shape.height);
    const int height = std::min(room.height, (room.width * shape.height + shape.width / 2) / shape.width);
    return {(room.width - width) / 2, (room.height - height) / 2, width, height};
}

}  // namespace engine
