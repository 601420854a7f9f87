/*
 * Reads the system's clocks: wall time follows changes to the date, while steady time never runs
 * backwards.
 */
#pragma once

#include "engine/clock/Clock.h"

namespace engine {

class SystemClock final : public Clock {
public:
    std::chrono::system_clock::time_point wallTime() const override { return std::chrono::system_clock::now(); }
    Seconds steadyTime() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
};

}  // namespace engine
