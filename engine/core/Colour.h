/*
 * Holds a colour as four 8-bit channels, opaque unless told otherwise; `withAlpha` returns a
 * changed copy and leaves the original alone.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    constexpr Colour withAlpha(std::uint8_t value) const { return {red, green, blue, value}; }
    friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};

}  // namespace engine
