// Data that ships with the program (the phrase library, the instructions file, the
// demo sets): looked for in the working directory first, so that a user's own copy
// wins, then in the installed data directory.
#pragma once
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// The folders to search, in order: the working directory; share/ovanter beside the
// running executable's prefix (bin/../share/ovanter, so a package unpacked anywhere
// finds its own data); the data directory the program was built for. Folders that do
// not exist, and repeats, are left out.
std::vector<std::filesystem::path> shipped_data_folders(const std::filesystem::path& working_dir);

// The first file named name (letter case ignored) in the folders, in order.
std::optional<std::filesystem::path> find_shipped_file(std::string_view name,
                                                       std::span<const std::filesystem::path> folders);

}  // namespace platform
