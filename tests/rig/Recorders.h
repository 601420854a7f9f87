#pragma once

#include <deque>
#include <functional>
#include <map>

#include "engine/analytics/Analytics.h"
#include "engine/audio/null/NullAudio.h"
#include "engine/clock/Clock.h"
#include "engine/display/null/NullDisplay.h"
#include "engine/http/Http.h"
#include "engine/java/Java.h"

namespace rig {

/// Stands still until it is wound.
class WoundClock final : public engine::Clock {
public:
    WoundClock() { setLocalTime(2026, 3, 14, 12); }

    std::chrono::system_clock::time_point wallTime() const override { return wall_; }
    engine::Seconds steadyTime() const override { return steady_; }

    void wind(engine::Seconds elapsed);
    /// Moves the date and time of day alone, as a night with the game closed or a player with the settings does.
    void shiftWallTime(engine::Seconds offset);
    void setLocalTime(int year, int month, int day, int hour, int minute = 0, int second = 0);
    void setWallTime(std::chrono::system_clock::time_point time) { wall_ = time; }

private:
    std::chrono::system_clock::time_point wall_;
    engine::Seconds steady_{};
};

class DisplayRecorder final : public engine::NullDisplay {
public:
    using NullDisplay::NullDisplay;

    void showKeyboard(engine::PixelRect) override { keyboardShown = true; }
    void hideKeyboard() override { keyboardShown = false; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }

    bool keyboardShown = false;
    std::vector<std::string> openedUrls;
};

class AudioRecorder final : public engine::NullAudio {
public:
    enum class Music { Stopped, Playing, Paused };

    void loopMusic(const std::filesystem::path&) override { music = Music::Playing; }
    void pauseMusic() override { music = music == Music::Playing ? Music::Paused : music; }
    void resumeMusic() override { music = music == Music::Paused ? Music::Playing : music; }
    void stopMusic() override { music = Music::Stopped; }
    void playSound(const std::filesystem::path& file) override {
        sounds.push_back(file.parent_path().filename() / file.filename());
    }

    Music music = Music::Stopped;
    std::vector<std::string> sounds;  ///< Such as "sound/pass.mp3".
};

/// Records requests. They hang until the test answers them, unless `server` or `forwardTo` is set.
class HttpRecorder final : public engine::Http {
public:
    void send(engine::HttpRequest request, Completion completion) override;
    void deliver() override;

    std::vector<engine::HttpRequest> tagged(std::string_view tag) const;
    /// Completes the oldest hanging request with that tag, now. Throws if there is none.
    void answer(std::string_view tag, std::string body) { complete({std::string(tag), true, std::move(body)}); }
    void fail(std::string_view tag) { complete({std::string(tag), false, {}}); }
    /// Forgets the hanging requests, as the end of a process does.
    void dropHanging() { hanging_.clear(); }
    /// Requests given to `forwardTo` that have not come back.
    int inFlight() const { return *inFlight_; }

    std::vector<engine::HttpRequest> requests;
    /// Answers each request in the next frame; no answer is a failed transfer.
    std::function<std::optional<std::string>(const engine::HttpRequest&)> server;
    /// A real client that carries the requests out.
    engine::Http* forwardTo = nullptr;

private:
    void complete(const engine::HttpResponse& response);

    std::deque<std::pair<engine::HttpRequest, Completion>> hanging_;
    std::shared_ptr<int> inFlight_ = std::make_shared<int>(0);
};

class JavaRecorder final : public engine::Java {
public:
    std::string callStatic(const engine::JavaCall& call) override;

    /// Each call written as "method(first,second)".
    std::vector<std::string> calls;
    /// What methods answer, by name.
    std::map<std::string, std::string> answers{{"getOpenUUIDValue", "test-uuid"}, {"getAndroidIDValue", "test-id"}};
    /// A real Java side that carries the calls out and answers them.
    engine::Java* forwardTo = nullptr;
};

class AnalyticsRecorder final : public engine::Analytics {
public:
    void report(const engine::AnalyticsEvent& event) override {
        events.push_back(event);
        names.push_back(event.name);
    }

    std::vector<engine::AnalyticsEvent> events;
    std::vector<std::string> names;
};

}  // namespace rig
