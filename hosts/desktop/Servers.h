#pragma once

#include <future>

#include "engine/http/Detours.h"
#include "standin/StandIn.h"

namespace cizora::desktop {

/// Decides who answers for the game's server and WeChat: the origin given on the command line, else the real ones if
/// the build names an API host, else a stand-in inside this process.
class Servers {
public:
    /// Returns at once: the stand-in starts while the window is being prepared.
    Servers(std::string givenOrigin, const std::filesystem::path& dataFolder, const std::filesystem::path& database);

    /// Waits until the stand-in, if there is one, has its port.
    engine::Detours detours() const;

private:
    std::string givenOrigin_;
    std::shared_future<std::unique_ptr<standin::StandIn>> standIn_;
};

}  // namespace cizora::desktop
