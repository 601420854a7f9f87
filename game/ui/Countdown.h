#pragma once

#include <cstdint>
#include <string>

#include <fmt/core.h>

namespace cizora {

/// Minutes and seconds, as in "3:05".
inline std::string countdownText(std::int64_t seconds) {
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace cizora
