#pragma once

#include <cstdint>
#include <string>

#include <fmt/core.h>

namespace cizora {

/// The timed refill of the rain tokens stops here; rewards can go beyond.
inline constexpr int kFullRainStore = 15;
/// Stands in for the refill's countdown while there is nothing to wait for.
inline constexpr auto kStoreIsFull = "0";

/// Minutes and seconds, as in "3:05".
inline std::string countdownText(std::int64_t seconds) {
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace cizora
