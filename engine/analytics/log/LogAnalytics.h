#pragma once

#include "engine/analytics/Analytics.h"
#include "engine/core/Log.h"

namespace engine {

/// Writes events to the log, and nowhere else.
class LogAnalytics final : public Analytics {
public:
    void report(const AnalyticsEvent& event) override {
        std::string line = "event " + event.name;
        for (const auto& [key, value] : event.attributes) line += fmt::format(" {}={}", key, value);
        logLine(line);
    }
};

}  // namespace engine
