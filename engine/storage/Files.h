#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where the packaged assets and the player's own files are.
class Files {
public:
    Files(std::filesystem::path assets, std::filesystem::path writable);

    /// Also looks for assets in this sub-folder of the package, after those before it.
    void appendSearchFolder(std::string_view folder);
    /// The packaged file of that name, or where it would be if there is none.
    std::filesystem::path asset(std::string_view name) const;
    std::filesystem::path writable(std::string_view name) const { return writable_ / name; }

private:
    std::vector<std::filesystem::path> searchFolders_;
    std::filesystem::path writable_;
};

/// The folder that holds the running program.
std::filesystem::path programFolder();

bool fileExists(const std::filesystem::path& file);
std::optional<std::string> readFile(const std::filesystem::path& file);
/// All or nothing: a failure, which is logged, or a kill leaves the earlier file whole.
bool writeFile(const std::filesystem::path& file, std::string_view bytes);
void removeFile(const std::filesystem::path& file);

}  // namespace engine
