/*
 * Hands each line to the installed sink, or to standard error without one. The sink runs under the
 * lock, so it must not log itself.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex mutex;
LogSink currentSink;

}  // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(mutex);
    currentSink = std::move(sink);
}

void logLine(std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    const std::lock_guard lock(mutex);
    if (currentSink) return currentSink(line);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace engine
