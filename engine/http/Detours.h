#pragma once

#include <string>
#include <vector>

namespace engine {

/// Both are origins: a scheme and a host with an optional port, without a slash at the end.
struct Detour {
    std::string from;
    std::string to;
};

using Detours = std::vector<Detour>;

/// The address with its origin exchanged, if a detour starts there. Path and query stay byte for byte.
std::string follow(const Detours& detours, const std::string& url);

}  // namespace engine
