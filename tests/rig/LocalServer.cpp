#include "tests/rig/LocalServer.h"

#include "engine/storage/Files.h"
#include "game/app/BuildSettings.h"
#include "standin/Store.h"

namespace rig {

void LocalServer::restart() {
    standIn_.emplace(options_);
}

int LocalServer::balanceOf(const std::string& device) const {
    standin::Store ledger(folder_.path() / "standin.db", engine::Database::Access::ReadOnly);
    return static_cast<int>(
        ledger.number("select sum(goldcoin) from coins join players on players.id = player where uuid = ?", {device}));
}

standin::Options standInOptions(const std::filesystem::path& folder, std::function<std::time_t()> now) {
    return {.dataFolder = folder,
            .packagedDatabase = engine::programFolder() / "assets" / "quillan.db",
            .signKey = cizora::BuildSettings::kSignKey,
            .weChatAppId = cizora::BuildSettings::kWxAppId,
            .weChatAppSecret = cizora::BuildSettings::kWxAppSecret,
            .now = std::move(now)};
}

}  // namespace rig
