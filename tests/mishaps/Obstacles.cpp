/*
 * Hinders writing in two ways, and undoes each on destruction: by the process's limit on file
 * sizes, and by taking the owner's write mode from a folder tree. Root may ignore modes, so the
 * second way also drops that right from the calling thread.
 */
#include "tests/mishaps/Obstacles.h"

#include <array>
#include <csignal>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace mishaps {
namespace fs = std::filesystem;
namespace {

/// Root's right to ignore the modes of files. Other users never have it.
void setOverridesModes(bool overrides) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
    ::syscall(SYS_capget, &header, rights.data());
    // Cleared in both cases and set again only if it is permitted, because capset refuses
    // effective rights beyond the permitted ones.
    rights[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    if (overrides) rights[0].effective |= rights[0].permitted & CAP_TO_MASK(CAP_DAC_OVERRIDE);
    ::syscall(SYS_capset, &header, rights.data());
}

}  // namespace

FullDisk::FullDisk(rlim_t room) {
    // Otherwise a write beyond the limit would end the process. With the signal ignored, the write
    // fails with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit changes, so the destructor can raise it again without privileges.
    const rlimit limit{room, before_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
}

ReadOnlyFolder::ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
    setWritable(false);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    setWritable(true);
}

void ReadOnlyFolder::setWritable(bool writable) const {
    const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(folder_, fs::perms::owner_write, change);
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
        fs::permissions(entry, fs::perms::owner_write, change);
    }
    setOverridesModes(writable);
}

}  // namespace mishaps
