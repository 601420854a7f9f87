/*
 * Makes a uniquely named directory under the system's temporary path and deletes it, with all it
 * holds, when the object goes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace rig {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "cizora-XXXXXX";
        if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
        path_ = name;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // An error lands in the ignored code, because an exception leaving a destructor would end
        // the program.
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace rig
