/*
 * Sets the game up and runs its frame loop until that ends. The assets are checked first, then
 * come the data folder and the servers, and then the window, audio, clock, HTTP and activity that
 * the runtime is given. Callbacks hold references to the window, the audio and the loop, so the
 * order of the declarations matters.
 */
#include "hosts/desktop/Play.h"

#include <fmt/core.h>

#include "engine/analytics/log/LogAnalytics.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/clock/system/SystemClock.h"
#include "engine/display/sdl/FrameLoop.h"
#include "engine/http/DetouredHttp.h"
#include "engine/http/curl/CurlHttp.h"
#include "engine/storage/Files.h"
#include "game/app/Look.h"
#include "game/bridge/RewardVideoUtil.h"
#include "game/launch/GameApplication.h"
#include "hosts/desktop/DataFolder.h"
#include "hosts/desktop/DesktopActivity.h"
#include "hosts/desktop/GameWindow.h"
#include "hosts/desktop/Servers.h"

namespace cizora::desktop {
namespace {

constexpr auto kDatabase = "quillan.db";
constexpr auto kIcon = "icon.png";

std::filesystem::path findAssets() {
    auto assets = engine::programFolder() / "assets";
    // Stops at the first absent file, before the data folder is set up or a window opens.
    for (const char* name : {kDatabase, kGameFont, kIcon}) {
        if (engine::fileExists(assets / name)) continue;
        throw std::runtime_error(
            fmt::format("the assets are missing (no '{}'); ./play builds them", (assets / name).string()));
    }
    return assets;
}

}  // namespace

void play(const CommandLine& commandLine) {
    const auto assets = findAssets();
    const DataFolder folder(commandLine.dataFolder);
    const Servers servers(commandLine.server, folder.path(), assets / kDatabase);

    GameWindow window({commandLine.windowSize, assets / kIcon, kScreenShapes});
    window.setDetours(servers.detours());
    engine::SdlAudio audio;
    engine::FrameLoop loop(window, [&](bool inBackground) { audio.setSuspended(inBackground); });

    engine::SystemClock clock;
    engine::LogAnalytics analytics;
    engine::CurlHttp curl;
    engine::DetouredHttp http(curl, servers.detours());
    DesktopActivity activity(
        DeviceIds::of(folder.path()),
        {.copyToClipboard = [&](const std::string& text) { window.setClipboard(text); }, .quit = [&] { loop.quit(); }});

    // Declared last so that it is destroyed first, while the services it was given still exist.
    engine::Runtime runtime({clock, window, audio, http, activity, analytics, assets, folder.path()});
    if (commandLine.cash) RewardVideoUtil::getInstance()->setFixedSwitches(FixedSwitches::allOn());
    if (!runtime.launch(std::make_unique<GameApplication>())) throw std::runtime_error("cannot open the window");
    loop.run();
}

}  // namespace cizora::desktop
