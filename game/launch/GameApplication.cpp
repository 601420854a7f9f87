#include "game/launch/GameApplication.h"

#include "engine/core/Log.h"
#include "engine/display/Display.h"
#include "engine/graphics/Pictures.h"
#include "engine/storage/Files.h"
#include "game/app/GameConstants.h"
#include "game/launch/GameWelcome.h"

namespace cizora {
namespace {

constexpr engine::SurfaceFormat kSurface{.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
constexpr Seconds kFrameInterval{1.0 / 60};
// Every screen is this many points wide; its height follows the display's shape.
constexpr double kDesignWidth = 768;
constexpr double kContentScale = 2048 / kDesignWidth * 0.82;

}  // namespace

bool GameApplication::launch() {
    if (!engine::display().open(GameConstants::APP_CNAME, kSurface)) return false;
    engine::runtime().setFrameInterval(kFrameInterval);

    const double width = engine::display().frameSize().width;
    const double height = engine::display().frameSize().height;
    stage().setSize({kDesignWidth, kDesignWidth * height / width});
    engine::pictures().setContentScale(kContentScale);
    for (const char* folder : {"iphonehd", "imagehd", "res"}) engine::files().appendSearchFolder(folder);
    engine::log("frameSize.w:{:f},frameSize.h:{:f}", width, height);

    stage().replace(GameWelcome::createScene());
    return true;
}

void GameApplication::enterBackground() {
    engine::runtime().pause();
}

void GameApplication::enterForeground() {
    engine::runtime().resume();
}

}  // namespace cizora
