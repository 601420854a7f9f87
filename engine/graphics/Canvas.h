#pragma once

#include <array>

#include "engine/graphics/DrawList.h"

namespace engine {

/// What a node draws on, in its own points. A light view: the derived canvases all add to one list.
class Canvas {
public:
    /// A canvas on which `area`, in points, covers a frame of `frame` pixels.
    Canvas(DrawList& list, Rect area, PixelSize frame);

    Canvas transformed(const Transform& transform) const;
    Canvas faded(std::uint8_t opacity) const;
    Canvas clippedTo(Rect area) const;
    /// Four canvases that together cover all but the hole.
    std::array<Canvas, 4> around(Rect hole) const;

    void fill(Rect area, Colour colour) const;
    void picture(const std::shared_ptr<const Picture>& picture, Rect area) const;
    /// Keeps the corners at their natural size and stretches what lies between.
    void nineSlice(const std::shared_ptr<const Picture>& picture, Rect area) const;
    void text(const std::shared_ptr<const TextLayout>& layout, Vec2 upperLeft, Colour colour) const;

private:
    PixelRect toPixels(Rect area) const;
    Canvas clippedToPixels(PixelRect area) const;
    void add(PixelRect area, Colour colour, decltype(Stroke::content) content) const;

    DrawList* list_;
    Transform transform_;
    PixelRect clip_;
    std::uint8_t opacity_ = 255;
};

}  // namespace engine
