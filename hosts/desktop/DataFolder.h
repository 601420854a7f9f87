#pragma once

#include <filesystem>

#include <dirent.h>

#include "engine/core/Handle.h"

namespace cizora::desktop {

/// The folder of the player's files, held for this process alone. The hold ends with the process, however it ends.
class DataFolder {
public:
    /// Makes it if it is missing. Throws `std::runtime_error` if it cannot be written or another game holds it.
    explicit DataFolder(const std::filesystem::path& path);

    /// Absolute.
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    engine::Handle<DIR, ::closedir> lock_;
};

}  // namespace cizora::desktop
