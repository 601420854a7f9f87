/*
 * Exchanges the origin of an address by the first detour that fits.
 */
#include "engine/http/Detours.h"

namespace engine {

std::string follow(const Detours& detours, const std::string& url) {
    for (const auto& [from, to] : detours) {
        if (!url.starts_with(from)) continue;
        const std::string rest = url.substr(from.size());
        // A longer host or an added port also begins with `from`, but is another origin.
        if (rest.empty() || rest.front() == '/' || rest.front() == '?') return to + rest;
    }
    return url;
}

}  // namespace engine
