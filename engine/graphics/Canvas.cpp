/*
 * Translates drawing calls in a node's points into strokes in frame pixels and appends them to a
 * shared DrawList, without painting anything. Derived canvases are altered copies, so transform,
 * opacity and clip build up from parent to child while the original stays as it was. Every drawing
 * call ends in add(), and the order of the calls becomes the order from back to front.
 */
#include "engine/graphics/Canvas.h"

#include "engine/graphics/Picture.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// Far off any screen, yet safe to add up.
constexpr double kFarthestPixel = 1e8;
// Layouts cut sizes to whole points; that is not worth a seam in the picture.
constexpr double kLeastStretch = 2;

int toPixel(double value) {
    return static_cast<int>(std::lround(std::clamp(value, -kFarthestPixel, kFarthestPixel)));
}

}  // namespace

Canvas::Canvas(DrawList& list, Rect area, PixelSize frame) : list_(&list), clip_{0, 0, frame.width, frame.height} {
    // Points run up and pixels run down, hence the negative scale. For an area of 100 by 200 at
    // the origin and a frame of 200 by 400, the scale is (2, -2) and the offset (0, 400), so y =
    // 200 lands on row 0.
    const Vec2 scale{frame.width / area.width, -frame.height / area.height};
    transform_ = {scale, {-area.x * scale.x, -area.top() * scale.y}};
}

Canvas Canvas::transformed(const Transform& transform) const {
    Canvas result = *this;
    result.transform_ = transform_ * transform;
    return result;
}

Canvas Canvas::faded(std::uint8_t opacity) const {
    Canvas result = *this;
    // Opacities multiply: 128 within 128 gives 64.
    result.opacity_ = opacity_ * opacity / 255;
    return result;
}

Canvas Canvas::clippedTo(Rect area) const {
    return clippedToPixels(toPixels(area));
}

Canvas Canvas::clippedToPixels(PixelRect area) const {
    Canvas result = *this;
    result.clip_ = intersect(clip_, area);
    return result;
}

std::array<Canvas, 4> Canvas::around(Rect hole) const {
    const PixelRect gap = toPixels(hole);
    // The strips above and below take the full width, those at the sides only the height of the
    // hole. They must not overlap, or translucent content would be painted twice where they meet.
    return {clippedToPixels({clip_.x, clip_.y, clip_.width, gap.y - clip_.y}),
            clippedToPixels({clip_.x, gap.bottom(), clip_.width, clip_.bottom() - gap.bottom()}),
            clippedToPixels({clip_.x, gap.y, gap.x - clip_.x, gap.height}),
            clippedToPixels({gap.right(), gap.y, clip_.right() - gap.right(), gap.height})};
}

void Canvas::fill(Rect area, Colour colour) const {
    PixelRect pixels = toPixels(area);
    // A rule or a cursor stays visible however small the window.
    if (area.width > 0) pixels.width = std::max(pixels.width, 1);
    if (area.height > 0) pixels.height = std::max(pixels.height, 1);
    add(pixels, colour, {});
}

void Canvas::picture(const std::shared_ptr<const Picture>& picture, Rect area) const {
    const PixelRect pixels = toPixels(area);
    if (picture) add(pixels, kWhite, PictureStroke{picture, pixels.size()});
}

void Canvas::nineSlice(const std::shared_ptr<const Picture>& picture, Rect area) const {
    if (!picture) return;
    const auto [width, height] = picture->size();
    // The size at which the corners are drawn. With a picture 100 wide, an area of 150 keeps 100
    // and stretches the middle, while an area of 101 takes 101 and scales the whole picture
    // evenly.
    const Rect natural{0, 0, std::abs(area.width - width) < kLeastStretch ? area.width : width,
                       std::abs(area.height - height) < kLeastStretch ? area.height : height};
    add(toPixels(area), kWhite, PictureStroke{picture, toPixels(natural).size()});
}

void Canvas::text(const std::shared_ptr<const TextLayout>& layout, Vec2 upperLeft, Colour colour) const {
    if (layout->glyphs.empty()) return;
    // Ink reaches a little beyond the box that the text is measured by.
    const double margin = layout->font.size / 2;
    const auto [width, height] = layout->size;
    // A rectangle starts at its lower edge here, so the height is subtracted from the upper left
    // corner.
    const Rect ink{upperLeft.x - margin, upperLeft.y - height - margin, width + 2 * margin, height + 2 * margin};
    // The corner stays unrounded, so that the painter can place glyphs at fractions of a pixel.
    add(toPixels(ink), colour, TextStroke{layout, transform_.apply(upperLeft), std::abs(transform_.scale.y)});
}

PixelRect Canvas::toPixels(Rect area) const {
    // The size is rounded on its own, so that a moving sprite keeps one raster.
    const Rect exact = transform_.apply(area);
    return {toPixel(exact.x), toPixel(exact.y), toPixel(exact.width), toPixel(exact.height)};
}

void Canvas::add(PixelRect area, Colour colour, decltype(Stroke::content) content) const {
    const PixelRect visible = intersect(area, clip_);
    colour.alpha = colour.alpha * opacity_ / 255;
    // The full area is kept beside the visible part, because a picture's raster is made for its
    // whole area even when it is clipped. Strokes that cannot be seen are dropped, and so cause no
    // repainting later.
    if (!visible.empty() && colour.alpha > 0) list_->push_back({area, visible, colour, std::move(content)});
}

}  // namespace engine
