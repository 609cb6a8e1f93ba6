/*
 * Finds data files shipped with the program by searching an ordered list of folders.
 * shipped_data_folders builds that list from the working directory, share/ovanter two levels above
 * the running executable, and the build-time data directory. It keeps only folders that exist and
 * drops repeats by canonical path. find_shipped_file then asks the Files lookup of each folder in
 * turn and returns the first match.
 */
#include "platform/files/shipped_data.h"

#include <algorithm>
#include <system_error>

#include "build_info.h"
#include "platform/files/lookup.h"

namespace platform {

namespace {

// bin/../share/ovanter of the executable that is running, when it can be told.
std::optional<std::filesystem::path> data_folder_beside_executable() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !executable.has_parent_path()) return std::nullopt;
    // Two parent_path steps: /opt/p/bin/ovanter gives /opt/p/share/ovanter.
    return executable.parent_path().parent_path() / "share" / "ovanter";
}

}  // namespace

std::vector<std::filesystem::path> shipped_data_folders(const std::filesystem::path& working_dir) {
    std::vector<std::filesystem::path> candidates{working_dir};
    if (auto beside = data_folder_beside_executable()) candidates.push_back(std::move(*beside));
    candidates.emplace_back(OVANTER_INSTALLED_DATA_DIR);

    std::vector<std::filesystem::path> folders;
    for (const auto& candidate : candidates) {
        std::error_code error;
        if (!std::filesystem::is_directory(candidate, error)) continue;
        const auto canonical = std::filesystem::weakly_canonical(candidate, error);
        // Without a canonical form the path as given is the key, so the folder is still kept.
        const auto& key = error ? candidate : canonical;
        if (std::ranges::find(folders, key) == folders.end()) folders.push_back(key);
    }
    return folders;
}

std::optional<std::filesystem::path> find_shipped_file(std::string_view name,
                                                       std::span<const std::filesystem::path> folders) {
    if (name.find_first_of("*?/") != std::string_view::npos) return std::nullopt;
    for (const auto& folder : folders) {
        const auto found = Files(folder).find(name);
        if (!found.empty()) return folder / found.front();
    }
    return std::nullopt;
}

}  // namespace platform
