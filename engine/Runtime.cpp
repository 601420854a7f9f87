/*
 * Owns one run of the engine and carries each frame's elapsed time to the stage and the timers.
 * The constructor points `current` at the run, and the free functions at the end reach everything
 * through that pointer, so they need a live Runtime. Files and settings exist from the start,
 * while the other services are made when first asked for.
 */
#include "engine/Runtime.h"

#include <cassert>

#include "engine/Application.h"
#include "engine/clock/Clock.h"
#include "engine/core/Timers.h"
#include "engine/graphics/Pictures.h"
#include "engine/http/Http.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/text/Fonts.h"

namespace engine {
namespace {

// After a stall, animations go on from where they were rather than jump to their ends.
constexpr Seconds kLongestFrame{0.25};

Runtime* current = nullptr;

}  // namespace

// `settings_` takes its path from `files_`, so `files_` must stay declared first.
Runtime::Runtime(Platform platform)
    : platform_(std::move(platform)),
      files_(std::make_unique<Files>(platform_.assetFolder, platform_.writableFolder)),
      settings_(std::make_unique<Settings>(files_->writable("settings.db"))),
      lastTick_(platform_.clock.steadyTime()) {
    assert(!current);
    current = this;
}

Runtime::~Runtime() {
    // These lookups go through `current`, which is therefore cleared last. Scenes and timer
    // callbacks may refer to the application, so they go before it.
    stage().clear();
    timers().cancelAll();
    application_.reset();
    // Newest first: a service that looked up another in its constructor was listed after it, and
    // so is destroyed before it.
    while (!services_.empty()) {
        // Taken off the list first: its destructor may look up another.
        const auto last = std::move(services_.back().second);
        services_.pop_back();
    }
    current = nullptr;
}

bool Runtime::launch(std::unique_ptr<Application> application) {
    application_ = std::move(application);
    const bool launched = application_->launch();
    stage().settle();
    // Time spent launching must not count towards the first tick.
    resume();
    return launched;
}

void Runtime::enterBackground() {
    stage().cancelTouch();
    if (application_) application_->enterBackground();
}

void Runtime::enterForeground() {
    if (application_) application_->enterForeground();
}

void Runtime::resume() {
    paused_ = false;
    // Drops the time spent paused, so the next tick measures only from here.
    lastTick_ = platform_.clock.steadyTime();
}

void Runtime::tick() {
    if (paused_) return;
    const Seconds now = platform_.clock.steadyTime();
    // A stall of 3 s counts as 0.25 s, and later ticks do not make up the rest.
    const Seconds elapsed = std::min(now - lastTick_, kLongestFrame);
    lastTick_ = now;

    stage().settle();
    stage().advance(elapsed);
    timers().advance(elapsed);
    platform_.http.deliver();
    stage().settle();
}

void* Runtime::findService(std::type_index type) const {
    for (const auto& [serviceType, service] : services_) {
        if (serviceType == type) return service.get();
    }
    return nullptr;
}

Runtime& runtime() {
    assert(current);
    return *current;
}

// clang-format off
Clock& clock() { return runtime().platform().clock; }
Display& display() { return runtime().platform().display; }
Audio& audio() { return runtime().platform().audio; }
Http& http() { return runtime().platform().http; }
Java& java() { return runtime().platform().java; }
Analytics& analytics() { return runtime().platform().analytics; }

Files& files() { return *runtime().files_; }
Settings& settings() { return *runtime().settings_; }
Stage& stage() { return runtime().service<Stage>(); }
Pictures& pictures() { return runtime().service<Pictures>(); }
Fonts& fonts() { return runtime().service<Fonts>(); }
Timers& timers() { return runtime().service<Timers>(); }
// clang-format on

}  // namespace engine
