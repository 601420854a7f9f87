/*
 * Joins the engine to a Java activity that drives it from outside: a tick runs one frame, unless
 * the game is paused, and hands back a changed picture. Touches are turned into stage coordinates
 * on the way in. Background and foreground reach both the runtime and the audio, in opposite
 * orders.
 */
#include "hosts/jni/JniHost.h"

#include "engine/scene/Renderer.h"
#include "engine/scene/Stage.h"
#include "game/app/GameConstants.h"
#include "game/launch/GameApplication.h"

namespace cizora::jni {
namespace {

engine::Detours detoursTo(const std::string& server) {
    if (server.empty()) return {};
    return {{GameConstants::API_ORIGIN, server}, {GameConstants::WX_ORIGIN, server}};
}

}  // namespace

JniHost::JniHost(JNIEnv& env, const Options& options)
    : display_(options.frameSize),
      http_(client_, detoursTo(options.server)),
      java_(env),
      runtime_({clock_, display_, audio_, http_, java_, analytics_, options.assetFolder, options.dataFolder}) {}

bool JniHost::launch() {
    return runtime_.launch(std::make_unique<GameApplication>());
}

const engine::Bitmap* JniHost::tick() {
    if (runtime_.isPaused()) return nullptr;
    runtime_.tick();
    auto& renderer = runtime_.service<engine::Renderer>();
    // The picture stays the renderer's own, so callers copy it and must not free it.
    return renderer.refresh() ? &renderer.frame() : nullptr;
}

void JniHost::touch(TouchPhase phase, double x, double y) {
    auto& stage = engine::stage();
    const engine::PixelSize frame = display_.frameSize();
    // The stage counts y from the bottom, so y is turned over: in a 720 by 1280 frame, (180, 320)
    // gives 0.25 and 0.75.
    const engine::Vec2 point = stage.size().at(x / frame.width, 1 - y / frame.height);
    switch (phase) {
        case TouchPhase::Began: return stage.touchBegan(point);
        case TouchPhase::Moved: return stage.touchMoved(point);
        case TouchPhase::Ended: return stage.touchEnded(point);
        case TouchPhase::Cancelled: return stage.cancelTouch();
    }
}

void JniHost::enterBackground() {
    runtime_.enterBackground();
    audio_.setSuspended(true);
}

void JniHost::enterForeground() {
    audio_.setSuspended(false);
    runtime_.enterForeground();
}

}  // namespace cizora::jni
