/*
 * Finds assets in a list of folders, and reads and writes files whole. A write goes to a draft
 * beside the target, is forced to storage and only then renamed over it, so a failed write leaves
 * the old contents in place.
 */
#include "engine/storage/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

using File = Handle<std::FILE, std::fclose>;

bool writeWhole(const fs::path& file, std::string_view bytes) {
    const File out(std::fopen(file.c_str(), "wbe"));
    // `fwrite` returns 0 for an empty block, so empty content skips it. The flush must come before
    // the sync: it moves the bytes from the process to the system, and `fdatasync` sends them on
    // to storage.
    return out && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, out.get()) == 1) &&
           std::fflush(out.get()) == 0 && ::fdatasync(::fileno(out.get())) == 0;
}

}  // namespace

Files::Files(fs::path assets, fs::path writable) : searchFolders_{std::move(assets)}, writable_(std::move(writable)) {}

void Files::appendSearchFolder(std::string_view folder) {
    // The constructor puts the asset folder first, so `front` always exists and added folders lie
    // within it.
    searchFolders_.push_back(searchFolders_.front() / folder);
}

fs::path Files::asset(std::string_view name) const {
    for (const auto& folder : searchFolders_) {
        // The first folder that has the file wins, so the order of adding decides between equal
        // names.
        if (fileExists(folder / name)) return folder / name;
    }
    return searchFolders_.front() / name;
}

fs::path programFolder() {
    std::error_code ignored;
    // Linux links this path to the running program; on failure the result is an empty path.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

bool fileExists(const fs::path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    const File in(error ? nullptr : std::fopen(file.c_str(), "rbe"));
    if (!in) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that has shrunk since it was measured counts as unreadable rather than being padded
    // with zeros.
    if (std::fread(bytes.data(), 1, size, in.get()) != size) return std::nullopt;
    return bytes;
}

bool writeFile(const fs::path& file, std::string_view bytes) {
    const fs::path draft = file.string() + ".part";
    // Within one folder `rename` replaces the target in a single step, so a reader sees the old
    // file or the new one, never half of it.
    if (writeWhole(draft, bytes) && std::rename(draft.c_str(), file.c_str()) == 0) return true;
    // Logged before the draft is removed, because `unlink` may change `errno`.
    log("cannot write {}: {}", file.string(), std::strerror(errno));
    removeFile(draft);
    return false;
}

void removeFile(const fs::path& file) {
    ::unlink(file.c_str());
}

}  // namespace engine
