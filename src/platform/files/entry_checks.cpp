/*
 * Answers questions about a path through stat, lstat, access and mkdir.
 */
#include "platform/files/entry_checks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

EntryKind entry_kind(const std::filesystem::path& name, bool follow_links) {
    struct stat info {};
    // Any failure of stat, not only a missing name, reads as none.
    if ((follow_links ? ::stat(name.c_str(), &info) : ::lstat(name.c_str(), &info)) != 0) return EntryKind::none;
    // Only lstat can report a link; with follow_links the link has already been resolved.
    if (S_ISLNK(info.st_mode)) return EntryKind::link;
    return S_ISREG(info.st_mode) ? EntryKind::regular : EntryKind::other;
}

bool can_write_in(const std::filesystem::path& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; }

bool can_write(const std::filesystem::path& file) { return ::access(file.c_str(), W_OK) == 0; }

bool make_private_folders(const std::filesystem::path& folder) {
    std::filesystem::path made;
    for (const auto& part : folder) {
        made /= part;
        // An existing part counts as made as long as stat then shows a folder: for "a/file/b",
        // mkdir of "a/file" gives EEXIST, and the check fails with ENOTDIR.
        if (::mkdir(made.c_str(), 0700) == 0 || errno == EEXIST) {
            struct stat info {};
            if (::stat(made.c_str(), &info) != 0) return false;
            if (!S_ISDIR(info.st_mode)) {
                errno = ENOTDIR;
                return false;
            }
            continue;
        }
        return false;
    }
    return true;
}

}  // namespace platform
