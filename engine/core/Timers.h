#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

/// Named timers. Asking for a name that is already pending leaves the pending timer as it is.
/// A callback may cancel or set any timer, its own included.
class Timers {
public:
    using Callback = std::function<void()>;

    void after(std::string_view name, Seconds delay, Callback callback);
    void every(std::string_view name, Seconds interval, Callback callback);
    void cancel(std::string_view name);
    void cancelAll() { timers_.clear(); }

    bool isPending(std::string_view name) const;
    bool empty() const { return timers_.empty(); }

    void advance(Seconds elapsed);

private:
    struct Timer {
        std::string name;
        Seconds remaining;
        Seconds interval;
        bool repeats;
        Callback callback;
    };

    void add(Timer timer);

    std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace engine
