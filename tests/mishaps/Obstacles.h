#pragma once

#include <filesystem>

#include <sys/resource.h>

// What keeps files from being written, for as long as it lives. Neither needs root, and both hold against root.
namespace mishaps {

/// No file of this process can be written beyond that many bytes. That goes for a redirected output too.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_{};
};

/// Takes the right to write from a folder and from all that is in it.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    void setWritable(bool writable) const;

    std::filesystem::path folder_;
};

}  // namespace mishaps
