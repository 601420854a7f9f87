#include "hosts/desktop/Servers.h"

#include "engine/core/Log.h"
#include "game/app/BuildSettings.h"
#include "game/app/GameConstants.h"

namespace cizora::desktop {
namespace {

using namespace GameConstants;

// Nothing listens on port 0: requests fail at once, and none leaves the machine.
constexpr auto kNowhere = "http://127.0.0.1:0";

/// Null if it cannot start; the game plays on without a server.
std::unique_ptr<standin::StandIn> startStandIn(const standin::Options& options) {
    try {
        return std::make_unique<standin::StandIn>(options);
    } catch (const std::exception& error) {
        engine::log("playing without the stand-in server: {}", error.what());
        return nullptr;
    }
}

engine::Detours allTo(const std::string& origin) {
    return {{API_ORIGIN, origin}, {WX_ORIGIN, origin}, {WEB_ORIGIN, origin}};
}

}  // namespace

Servers::Servers(std::string givenOrigin, const std::filesystem::path& dataFolder,
                 const std::filesystem::path& database)
    : givenOrigin_(std::move(givenOrigin)) {
    if (!givenOrigin_.empty() || BuildSettings::hasApiHost()) return;
    standIn_ = std::async(std::launch::async, startStandIn,
                          standin::Options{.dataFolder = dataFolder / "standin",
                                           .packagedDatabase = database,
                                           .signKey = SIGN_KEY,
                                           .weChatAppId = WX_APP_ID,
                                           .weChatAppSecret = WX_APP_SECRET});
}

engine::Detours Servers::detours() const {
    if (standIn_.valid()) return allTo(standIn_.get() ? standIn_.get()->origin() : kNowhere);
    if (givenOrigin_.empty()) return {};
    // Where the build names no web host, that server's policy pages are the only ones there are.
    if (WEB_ORIGIN.ends_with(".example")) return allTo(givenOrigin_);
    return {{API_ORIGIN, givenOrigin_}, {WX_ORIGIN, givenOrigin_}};
}

}  // namespace cizora::desktop
