#pragma once

#include "engine/core/Time.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    /// The date and time of day. The player can set it, backwards too.
    virtual std::chrono::system_clock::time_point wallTime() const = 0;
    /// Time since some fixed moment; it drives the frames.
    virtual Seconds steadyTime() const = 0;
};

}  // namespace engine
