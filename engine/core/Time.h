#pragma once

#include <chrono>

namespace engine {

using Seconds = std::chrono::duration<double>;

/// Frame times do not add up exactly; a deadline this close counts as reached.
inline constexpr Seconds kTimeTolerance{1e-6};

}  // namespace engine
