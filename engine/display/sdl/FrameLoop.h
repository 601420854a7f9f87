#pragma once

#include <chrono>
#include <functional>

union SDL_Event;
struct SDL_WindowEvent;

namespace engine {

class SdlDisplay;

/// Drives the launched runtime in a window. It ticks at the runtime's frame interval, presents only what changed,
/// and sleeps while the window is minimised.
class FrameLoop {
public:
    /// Hears true when the game goes to the background, and false when it comes back.
    using BackgroundListener = std::function<void(bool inBackground)>;

    explicit FrameLoop(SdlDisplay& window, BackgroundListener listener = {})
        : window_(window), listener_(std::move(listener)) {}

    /// Returns once the window is closed, `quit` is called, or SIGINT or SIGTERM arrives.
    void run();
    /// One frame, without the wait for the next.
    void step();
    void quit() { quitting_ = true; }

private:
    void waitForNextFrame();
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void setInBackground(bool inBackground);

    SdlDisplay& window_;
    BackgroundListener listener_;
    std::chrono::steady_clock::time_point nextFrame_ = std::chrono::steady_clock::now();
    bool inBackground_ = false;
    bool quitting_ = false;
};

}  // namespace engine
