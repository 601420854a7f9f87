#pragma once

#include <filesystem>
#include <string>

namespace cizora::desktop {

/// What stands in for a phone's identifiers: random, and the same for as long as the data folder lasts.
struct DeviceIds {
    std::string openUuid;
    std::string androidId;

    /// Makes them on first use. They have a file of their own, so that the account outlives a damaged settings store.
    static DeviceIds of(const std::filesystem::path& dataFolder);
};

}  // namespace cizora::desktop
