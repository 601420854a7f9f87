#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

/// Sends the log somewhere other than the standard error stream; an empty sink restores that.
void setLogSink(LogSink sink);

/// Safe from any thread.
void logLine(std::string_view line);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
