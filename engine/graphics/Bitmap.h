#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/graphics/Pixels.h"

namespace engine {

/// How much of each pixel a shape covers. Rows are padded to four bytes.
struct Coverage {
    PixelSize size;
    int stride = 0;
    std::vector<std::uint8_t> values;
};

/// Pixels as 0xAARRGGBB, with alpha multiplied in: that is what keeps dark fringes off shrunken pictures.
class Bitmap {
public:
    Bitmap() = default;
    /// Transparent.
    explicit Bitmap(PixelSize size);
    /// From bytes in the order red, green, blue, alpha, as files hold them: with alpha not yet multiplied in.
    static Bitmap fromRgba(const void* rgba, PixelSize size);

    PixelSize size() const { return size_; }
    PixelRect area() const { return {0, 0, size_.width, size_.height}; }
    std::size_t byteCount() const { return pixels_.size() * sizeof(std::uint32_t); }
    std::uint32_t* data() { return pixels_.data(); }
    const std::uint32_t* data() const { return pixels_.data(); }
    Colour colourAt(int x, int y) const;

    void clear(PixelRect area, Colour colour);
    void fill(PixelRect area, Colour colour);
    /// Lays `source` over this one with its corner at (x, y), inside `clip`.
    void draw(const Bitmap& source, int x, int y, PixelRect clip, std::uint8_t opacity = 255);
    void draw(const Coverage& shape, int x, int y, PixelRect clip, Colour colour);
    /// Keeps only what lies under the opaque parts of `mask`.
    void cutTo(const Bitmap& mask);

    Bitmap resized(PixelSize size) const;
    /// Stretches the middle third each way, so that corners keep their shape.
    Bitmap stretchedInMiddle(PixelSize size) const;

private:
    Bitmap sampled(PixelSize size) const;

    PixelSize size_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace engine
