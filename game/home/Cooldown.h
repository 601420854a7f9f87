#pragma once

#include <cstdint>
#include <optional>

namespace cizora {

/// The wait between one reward and the next. Times are milliseconds since the Unix epoch.
struct Cooldown {
    std::int64_t startedAt;  ///< Below 1 when it has never started.
    int seconds;

    bool isOver(std::int64_t now) const { return startedAt < 1 || elapsed(now) >= seconds; }

    /// Nothing once it is over, nor while a clock that was set back has yet to reach the start.
    std::optional<int> secondsLeft(std::int64_t now) const {
        if (isOver(now) || now <= startedAt) return std::nullopt;
        return static_cast<int>(seconds - elapsed(now));
    }

private:
    std::int64_t elapsed(std::int64_t now) const { return now > startedAt ? (now - startedAt) / 1000 : 0; }
};

}  // namespace cizora
