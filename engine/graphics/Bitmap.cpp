/*
 * Stores 32-bit pixels and leaves their blending, clipping and scaling to pixman. Most operations
 * wrap bitmaps, shapes or colours as pixman images, pick an operator and pass them to combine(),
 * which limits the work to the clip and the target. Colours are premultiplied on the way in, by
 * solid() and fromRgba(), as pixman's operators expect.
 */
#include "engine/graphics/Bitmap.h"

#include <pixman.h>

#include "engine/core/Handle.h"

namespace engine {
namespace {

using Image = Handle<pixman_image_t, pixman_image_unref>;

// The image borrows the pixels, so it must not outlive the bitmap or a change of its storage.
Image viewOf(const Bitmap& bitmap) {
    const auto [width, height] = bitmap.size();
    auto* pixels = const_cast<std::uint32_t*>(bitmap.data());
    return Image(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, pixels, width * 4));
}

Image viewOf(const Coverage& shape) {
    // pixman takes rows of any format as 32-bit words, which is why the stride must be a multiple
    // of four.
    auto* values = reinterpret_cast<std::uint32_t*>(const_cast<std::uint8_t*>(shape.values.data()));
    return Image(pixman_image_create_bits(PIXMAN_a8, shape.size.width, shape.size.height, values, shape.stride));
}

Image solid(Colour colour) {
    // Multiplies alpha in, then widens 8 bits to 16, where 255 * 257 = 65535. Red 200 at alpha 128
    // becomes 100, then 25700. For the alpha channel, the value 255 leaves alpha itself.
    const auto channel = [&](int value) { return static_cast<std::uint16_t>(value * colour.alpha / 255 * 257); };
    const pixman_color_t premultiplied{channel(colour.red), channel(colour.green), channel(colour.blue), channel(255)};
    return Image(pixman_image_create_solid_fill(&premultiplied));
}

/// Combines `source` and `mask`, both with their corner at that of `place`, into the part of it inside `clip`.
void combine(pixman_op_t operation, const Image& source, const Image& mask, Bitmap& target, PixelRect place,
             PixelRect clip) {
    const PixelRect part = intersect(place, intersect(clip, target.area()));
    if (part.empty()) return;
    // How much of the source is cut off at the left and top: placed at x = -10 and clipped at 0,
    // it is read from its column 10.
    const int x = part.x - place.x;
    const int y = part.y - place.y;
    pixman_image_composite32(operation, source.get(), mask.get(), viewOf(target).get(), x, y, x, y, part.x, part.y,
                             part.width, part.height);
}

/// Where along a side of `from` pixels the pixel `at` of the stretched side of `to` pixels comes from.
int sourceOfStretched(int at, int from, int to) {
    // Both edges are copied pixel for pixel and the middle is scaled. From 30 to 90 the edge is
    // 10: pixel 5 comes from 5, 45 from 10 + 35 * 10 / 70 = 15, and 85 from 25. If the target is
    // too small for both edges, each takes half of it. The last division is not reached when the
    // edges fill the whole side.
    const int edge = std::min(from / 3, to / 2);
    if (at < edge) return at;
    if (at >= to - edge) return from - (to - at);
    return edge + (at - edge) * (from - 2 * edge) / (to - 2 * edge);
}

}  // namespace

Bitmap::Bitmap(PixelSize size) : size_(size.empty() ? PixelSize{} : size) {
    pixels_.resize(static_cast<std::size_t>(size_.width) * size_.height);
}

Bitmap Bitmap::fromRgba(const void* rgba, PixelSize size) {
    auto* pixels = static_cast<std::uint32_t*>(const_cast<void*>(rgba));
    const auto viewAs = [&](pixman_format_code_t format) {
        return Image(pixman_image_create_bits(format, size.width, size.height, pixels, size.width * 4));
    };
    Bitmap bitmap(size);
    // The same bytes serve twice, as opaque colour and as a mask of which only alpha counts. Laid
    // over transparent pixels, this multiplies each colour by its alpha.
    combine(PIXMAN_OP_OVER, viewAs(PIXMAN_x8b8g8r8), viewAs(PIXMAN_a8b8g8r8), bitmap, bitmap.area(), bitmap.area());
    return bitmap;
}

Colour Bitmap::colourAt(int x, int y) const {
    const std::uint32_t pixel = pixels_.at(static_cast<std::size_t>(y) * size_.width + x);
    const auto channel = [pixel](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
    // The channels come back as stored, with alpha still multiplied in.
    return {channel(16), channel(8), channel(0), channel(24)};
}

void Bitmap::clear(PixelRect area, Colour colour) {
    // SRC replaces what was there, alpha included, so a transparent colour erases; fill() blends
    // instead.
    combine(PIXMAN_OP_SRC, solid(colour), {}, *this, area, area);
}

void Bitmap::fill(PixelRect area, Colour colour) {
    combine(PIXMAN_OP_OVER, solid(colour), {}, *this, area, area);
}

void Bitmap::draw(const Bitmap& source, int x, int y, PixelRect clip, std::uint8_t opacity) {
    // An empty image means no mask, which spares full opacity a needless multiplication.
    const Image veil = opacity == 255 ? Image() : solid(kWhite.withAlpha(opacity));
    combine(PIXMAN_OP_OVER, viewOf(source), veil, *this, {x, y, source.size_.width, source.size_.height}, clip);
}

void Bitmap::draw(const Coverage& shape, int x, int y, PixelRect clip, Colour colour) {
    combine(PIXMAN_OP_OVER, solid(colour), viewOf(shape), *this, {x, y, shape.size.width, shape.size.height}, clip);
}

void Bitmap::cutTo(const Bitmap& mask) {
    // Multiplies each pixel by the mask's alpha. The area is this bitmap's, so pixels beyond a
    // smaller mask are cleared too.
    combine(PIXMAN_OP_IN_REVERSE, viewOf(mask), {}, *this, area(), area());
}

Bitmap Bitmap::resized(PixelSize size) const {
    if (size.empty() || size_.empty()) return Bitmap(size);
    // Sampling skips pixels when it more than halves a side, so larger steps go by way of twice the size.
    const PixelSize between{size_.width > 2 * size.width ? 2 * size.width : size.width,
                            size_.height > 2 * size.height ? 2 * size.height : size.height};
    // Going from 1000 to 100 passes through 800, 400, 200 and 100. Each side is treated on its
    // own, so one may shrink while the other already has its final length.
    return between == size ? sampled(size) : resized(between).sampled(size);
}

Bitmap Bitmap::sampled(PixelSize size) const {
    const Image source = viewOf(*this);
    pixman_transform_t transform;
    // pixman maps target pixels back to the source, so the scale is source over target: 2 for a
    // picture that is halved.
    pixman_transform_init_scale(&transform, pixman_double_to_fixed(1.0 * size_.width / size.width),
                                pixman_double_to_fixed(1.0 * size_.height / size.height));
    pixman_image_set_transform(source.get(), &transform);
    pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Repeats the border pixels outwards; otherwise the filter would mix in transparency and fade
    // the edges.
    pixman_image_set_repeat(source.get(), PIXMAN_REPEAT_PAD);
    Bitmap result(size);
    combine(PIXMAN_OP_SRC, source, {}, result, result.area(), result.area());
    return result;
}

Bitmap Bitmap::stretchedInMiddle(PixelSize size) const {
    Bitmap result(size);
    if (size_.empty()) return result;
    std::uint32_t* out = result.data();
    for (int y = 0; y < result.size_.height; ++y) {
        const std::ptrdiff_t sourceRow = sourceOfStretched(y, size_.height, size.height);
        const std::uint32_t* row = data() + sourceRow * size_.width;
        for (int x = 0; x < size.width; ++x) *out++ = row[sourceOfStretched(x, size_.width, size.width)];
    }
    return result;
}

}  // namespace engine
