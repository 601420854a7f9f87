/*
 * Passes named events, each with text attributes, to whichever reporter implements the interface.
 */
#pragma once

#include <map>
#include <string>

namespace engine {

struct AnalyticsEvent {
    std::string name;
    std::map<std::string, std::string> attributes;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void report(const AnalyticsEvent& event) = 0;
};

}  // namespace engine
