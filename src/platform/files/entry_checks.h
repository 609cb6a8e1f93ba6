// Questions about a name in a folder asked before a library opens it by name: what kind
// of entry it is (a link is not followed), and whether the user may write there.
#pragma once
#include <filesystem>

namespace platform {

enum class EntryKind { none, regular, link, other };

// What the name itself is: nothing, a regular file, a symbolic link (whatever it points
// at) or anything else (a folder, a pipe, a device, a socket). With follow_links, what a
// link points at instead (nothing for a dangling one).
EntryKind entry_kind(const std::filesystem::path& name, bool follow_links = false);

// Whether the user may make files in the folder (write and search permission).
bool can_write_in(const std::filesystem::path& folder);
// Whether the user may write the existing file.
bool can_write(const std::filesystem::path& file);

// Makes the folder and any folders above it that are missing, each new one readable
// and writable by its owner only. False (errno set) when it cannot be made or a part of
// the path is not a folder.
bool make_private_folders(const std::filesystem::path& folder);

}  // namespace platform
