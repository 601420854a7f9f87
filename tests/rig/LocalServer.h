#pragma once

#include <atomic>
#include <optional>

#include "standin/StandIn.h"
#include "tests/rig/TemporaryFolder.h"

namespace rig {

/// For a stand-in with the game's keys and the packaged configuration.
standin::Options standInOptions(const std::filesystem::path& folder, std::function<std::time_t()> now);

/// A stand-in with the game's keys, on a free port and in a folder of its own. A `Connection` leads a rig to it.
class LocalServer {
public:
    LocalServer() { restart(); }

    /// Stops it and starts it again on the same ledger and another free port.
    void restart();
    std::string origin() const { return standIn_->origin(); }
    const standin::Options& options() const { return options_; }

    /// What the ledger holds for the player on that device.
    int balanceOf(const std::string& device = "test-uuid") const;
    void setTime(std::time_t now) { now_ = now; }

private:
    TemporaryFolder folder_;
    std::atomic<std::time_t> now_ = 0;
    const standin::Options options_ = standInOptions(folder_.path(), [this] { return now_.load(); });
    std::optional<standin::StandIn> standIn_;
};

}  // namespace rig
