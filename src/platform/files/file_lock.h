// An advisory lock that an editor holds on the file it edits, so that a second editor
// of the same file, in this program or another, is told so instead of overwriting the
// first one's work. Readers (the players) take no lock and are never held up.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>

#include "platform/files/descriptor.h"

namespace platform {

class FileLock {
public:
    // Holds nothing.
    FileLock() = default;

    // Locks the file open as fd for this holder alone, without waiting, through a
    // descriptor of its own, so that the lock stays when fd is closed. When another
    // holder has it: RunError(EWOULDBLOCK, "lock", name). On a file system that keeps
    // no locks the lock holds nothing, and editing goes on as it would without one.
    static FileLock take(int fd, std::string name);
    // Opens the file at path (a regular file; a link is followed) and locks it so; an
    // empty lock when there is no such file. Fails as opening it would ("open").
    static FileLock take_file(const std::filesystem::path& path, std::string name);

    // Whether path names the locked file still: a file replaced after it was opened and
    // before it was locked is the old one, and must be opened again.
    bool still_names(const std::filesystem::path& path) const;

    // Locks the file open as fd (a new version about to be renamed over the locked
    // one), then lets the old one go: the name is never unlocked in between.
    void move_to(int fd);

    // Lets the file go now.
    void release();

private:
    FileLock(Descriptor fd, std::string name, dev_t device, ino_t inode)
        : fd_(std::move(fd)), name_(std::move(name)), device_(device), inode_(inode) {}
    Descriptor fd_;
    std::string name_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

}  // namespace platform
