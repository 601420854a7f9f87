/*
 * Counts named timers down by the time passed to `advance` and runs the callbacks of those that
 * are due.
 */
#include "engine/core/Timers.h"

#include <algorithm>

namespace engine {

void Timers::after(std::string_view name, Seconds delay, Callback callback) {
    add({std::string(name), delay, delay, false, std::move(callback)});
}

void Timers::every(std::string_view name, Seconds interval, Callback callback) {
    add({std::string(name), interval, interval, true, std::move(callback)});
}

void Timers::add(Timer timer) {
    if (!isPending(timer.name)) timers_.push_back(std::make_shared<Timer>(std::move(timer)));
}

void Timers::cancel(std::string_view name) {
    std::erase_if(timers_, [name](const auto& timer) { return timer->name == name; });
}

bool Timers::isPending(std::string_view name) const {
    return std::ranges::any_of(timers_, [name](const auto& timer) { return timer->name == name; });
}

void Timers::advance(Seconds elapsed) {
    // A copy, since callbacks change the list.
    for (const auto& timer : std::vector(timers_)) {
        // An earlier callback in this pass may have cancelled this one.
        if (std::ranges::find(timers_, timer) == timers_.end()) continue;
        timer->remaining -= elapsed;
        if (timer->remaining > kTimeTolerance) continue;
        if (timer->repeats) {
            // Carries lateness over to keep the beat: 0.2 s late on a 1 s interval leaves 0.8 s.
            // If more than an interval late, it fires once now and again at the next advance.
            timer->remaining = std::max(timer->remaining + timer->interval, Seconds::zero());
        } else {
            // Removed before its callback runs, so that the callback can set the same name again.
            std::erase(timers_, timer);
        }
        timer->callback();
    }
}

}  // namespace engine
