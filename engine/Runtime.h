#pragma once

#include <filesystem>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

class Analytics;
class Application;
class Audio;
class Clock;
class Display;
class Files;
class Fonts;
class Http;
class Java;
class Pictures;
class Settings;
class Stage;
class Timers;

/// Everything through which the engine reaches the world. The host owns it, and it outlives the runtime.
struct Platform {
    Clock& clock;
    Display& display;
    Audio& audio;
    Http& http;
    Java& java;
    Analytics& analytics;
    std::filesystem::path assetFolder;
    std::filesystem::path writableFolder;
};

/// One run of an application. There is one at a time, and the functions below reach its facilities.
class Runtime {
public:
    explicit Runtime(Platform platform);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// False when the application could not start.
    bool launch(std::unique_ptr<Application> application);
    void enterBackground();
    void enterForeground();

    /// One step of the frame loop: HTTP completions, timers, actions and scene changes. It draws nothing.
    void tick();
    void pause() { paused_ = true; }
    void resume();
    bool isPaused() const { return paused_; }

    Seconds frameInterval() const { return frameInterval_; }
    void setFrameInterval(Seconds interval) { frameInterval_ = interval; }

    /// The one `T` of this run, made on first use.
    template <class T>
    T& service() {
        if (void* existing = findService(typeid(T))) return *static_cast<T*>(existing);
        const auto made = std::make_shared<T>();
        services_.emplace_back(typeid(T), made);
        return *made;
    }

    const Platform& platform() const { return platform_; }

private:
    void* findService(std::type_index type) const;

    Platform platform_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
    std::unique_ptr<Files> files_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Application> application_;
    Seconds frameInterval_{1.0 / 60};
    Seconds lastTick_;
    bool paused_ = false;

    friend Files& files();
    friend Settings& settings();
};

Runtime& runtime();

Clock& clock();
Display& display();
Audio& audio();
Http& http();
Java& java();
Analytics& analytics();

Files& files();
Settings& settings();
Stage& stage();
Pictures& pictures();
Fonts& fonts();
/// Timers that belong to no node, and so run whichever scene shows.
Timers& timers();

}  // namespace engine
