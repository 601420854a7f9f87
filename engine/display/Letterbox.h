#pragma once

#include "engine/graphics/Pixels.h"

namespace engine {

/// The shapes that a frame may take, from the widest to the narrowest.
struct ShapeRange {
    PixelSize widest;
    PixelSize narrowest;
};

/// The shape of `size` if it lies in the range, or else the nearer end of the range.
constexpr PixelSize nearestShape(PixelSize size, ShapeRange range) {
    const auto isWider = [](PixelSize a, PixelSize b) { return a.width * b.height > b.width * a.height; };
    if (isWider(size, range.widest)) return range.widest;
    if (isWider(range.narrowest, size)) return range.narrowest;
    return size;
}

/// The largest rectangle of that shape in the middle of the room.
constexpr PixelRect letterbox(PixelSize shape, PixelSize room) {
    const int width = std::min(room.width, (room.height * shape.width + shape.height / 2) / shape.height);
    const int height = std::min(room.height, (room.width * shape.height + shape.width / 2) / shape.width);
    return {(room.width - width) / 2, (room.height - height) / 2, width, height};
}

}  // namespace engine
