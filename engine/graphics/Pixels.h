#pragma once

#include <algorithm>
#include <compare>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the 0 of the implied comparison for a pointer.
    friend constexpr auto operator<=>(PixelSize, PixelSize) = default;
};

/// A rectangle of pixels by its upper-left corner. Here y runs down.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr PixelSize size() const { return {width, height}; }
    constexpr bool empty() const { return size().empty(); }
    friend constexpr bool operator==(PixelRect, PixelRect) = default;
};

constexpr PixelRect intersect(PixelRect a, PixelRect b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    return {x, y, std::min(a.right(), b.right()) - x, std::min(a.bottom(), b.bottom()) - y};
}

constexpr PixelRect enclose(PixelRect a, PixelRect b) {
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

}  // namespace engine
