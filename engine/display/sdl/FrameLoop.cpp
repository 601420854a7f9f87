#include "engine/display/sdl/FrameLoop.h"

#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/Runtime.h"
#include "engine/display/sdl/Input.h"
#include "engine/display/sdl/SdlDisplay.h"
#include "engine/scene/Renderer.h"

namespace engine {
namespace {

// A signal that lands on another thread does not end the wait for events, so the wait has an end of its own.
constexpr int kLongestSleepMs = 1000;

}  // namespace

void FrameLoop::run() {
    for (step(); !quitting_; step()) waitForNextFrame();
}

void FrameLoop::step() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    if (inBackground_) return;
    runtime().tick();
    runtime().service<Renderer>().refresh();
}

void FrameLoop::waitForNextFrame() {
    using Clock = std::chrono::steady_clock;
    if (inBackground_) {
        SDL_WaitEventTimeout(nullptr, kLongestSleepMs);
        return;
    }
    // Frames that were missed are not made up for.
    const auto interval = std::chrono::duration_cast<Clock::duration>(runtime().frameInterval());
    nextFrame_ = std::max(nextFrame_ + interval, Clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

void FrameLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return quit();
    if (event.type == SDL_WINDOWEVENT) return handle(event.window);
    if (!inBackground_) dispatchInput(event, window_);
}

void FrameLoop::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: window_.fitFrame(); return runtime().service<Renderer>().invalidate();
        case SDL_WINDOWEVENT_EXPOSED: return window_.restore();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
        // Wayland tells nobody that a window is no longer minimised.
        case SDL_WINDOWEVENT_FOCUS_GAINED: return setInBackground(false);
        default: return;
    }
}

void FrameLoop::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (inBackground) {
        runtime().enterBackground();
    } else {
        runtime().enterForeground();
    }
    if (listener_) listener_(inBackground);
}

}  // namespace engine
