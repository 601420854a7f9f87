#pragma once

#include <chrono>
#include <thread>

namespace rig {

/// Asks until the answer is yes. The limit is there only to end a test that has failed.
template <class Condition>
bool eventually(Condition condition, std::chrono::milliseconds pause = std::chrono::milliseconds(50)) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(pause);
    }
    return true;
}

}  // namespace rig
