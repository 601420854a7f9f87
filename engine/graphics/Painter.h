#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/RasterCache.h"

namespace engine {

/// Turns strokes into pixels, on the CPU: a puzzle changes a few small areas at a time, and mostly none.
class Painter {
public:
    /// Repaints `areas` of the target, starting from `ground`.
    void paint(const DrawList& list, std::span<const PixelRect> areas, Colour ground, Bitmap& target);

private:
    void paint(const Stroke& stroke, PixelRect clip, Bitmap& target) const;

    RasterCache rasters_;
};

}  // namespace engine
