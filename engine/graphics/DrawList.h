#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"
#include "engine/graphics/Pixels.h"

namespace engine {

class Picture;
struct TextLayout;

struct PictureStroke {
    std::shared_ptr<const Picture> picture;
    PixelSize scaled;  ///< Its size before the middle is stretched to fill the stroke's area.

    friend bool operator==(const PictureStroke&, const PictureStroke&) = default;
};

struct TextStroke {
    std::shared_ptr<const TextLayout> layout;
    Vec2 corner;  ///< Of the text's upper left, in pixels.
    double pixelsPerPoint = 1;

    friend bool operator==(const TextStroke&, const TextStroke&) = default;
};

/// One thing to paint. Two frames with equal strokes look the same, which is how idle frames are skipped.
struct Stroke {
    PixelRect area;
    PixelRect visible;                                                ///< The part of `area` that is not clipped away.
    Colour colour;                                                    ///< A picture takes only its alpha.
    std::variant<std::monostate, PictureStroke, TextStroke> content;  ///< Without content, a plain fill.

    friend bool operator==(const Stroke&, const Stroke&) = default;
};

/// A frame, from back to front.
using DrawList = std::vector<Stroke>;

/// Rectangles that do not overlap and hold every pixel in which the two frames can differ.
std::vector<PixelRect> changedAreas(const DrawList& before, const DrawList& after);

}  // namespace engine
