#include "hosts/desktop/DataFolder.h"

#include <cerrno>
#include <cstring>

#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace cizora::desktop {
namespace fs = std::filesystem;
namespace {

std::runtime_error unusable(const fs::path& path, std::string_view reason) {
    return std::runtime_error(fmt::format("cannot keep the player's files in '{}': {}", path.string(), reason));
}

}  // namespace

DataFolder::DataFolder(const fs::path& path) {
    std::error_code error;
    // A folder that is already there may be the player's home or /tmp, so its mode is not ours to change.
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    if (!error) path_ = fs::canonical(path, error);
    if (error) throw unusable(path, error.message());

    lock_.reset(::opendir(path_.c_str()));
    if (!lock_ || ::access(path_.c_str(), W_OK | X_OK) != 0) throw unusable(path, std::strerror(errno));
    // A file system that has no locks is no reason not to play.
    if (::flock(::dirfd(lock_.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("the game is already running on '{}'", path_.string()));
    }
}

}  // namespace cizora::desktop
