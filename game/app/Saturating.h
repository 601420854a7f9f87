#pragma once

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

// Numbers from the server and from stored files can be anything: these stop at the ends of the range.
namespace cizora {

constexpr int saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    if (value < Limits::min()) return Limits::min();
    return value > Limits::max() ? Limits::max() : static_cast<int>(value);
}

constexpr int saturatingAdd(int a, int b) {
    return saturate(std::int64_t{a} + b);
}

constexpr int saturatingSubtract(int a, int b) {
    return saturate(std::int64_t{a} - b);
}

constexpr int saturatingMultiply(int a, int b) {
    return saturate(std::int64_t{a} * b);
}

/// The decimal integer that the text starts with, after any blanks; 0 when there is none.
inline std::int64_t leadingInt64(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

inline int leadingInt(const std::string& text) {
    return saturate(leadingInt64(text));
}

}  // namespace cizora
