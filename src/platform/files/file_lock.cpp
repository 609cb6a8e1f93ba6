#include "platform/files/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/files/record_file.h"
#include "platform/run_error.h"

namespace platform {

namespace {

// An exclusive lock on the open file of fd, without waiting. True when it is held or the
// file system keeps no locks (then nobody else can hold one either); false with errno
// EWOULDBLOCK when another holder has it.
bool lock_exclusively(int fd, const std::string& name) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) return false;
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS) return true;
        fail_file_operation("lock", name);
    }
    return true;
}

// Another descriptor of the same open file: a lock taken through it is the same lock,
// and lasts until every descriptor of that open file is closed.
Descriptor duplicate(int fd, const std::string& name) {
    Descriptor copy(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    if (!copy.is_open()) fail_file_operation("lock", name);
    return copy;
}

}  // namespace

FileLock FileLock::take(int fd, std::string name) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) fail_file_operation("lock", name);
    Descriptor own = duplicate(fd, name);
    if (!lock_exclusively(own.get(), name)) {
        errno = EWOULDBLOCK;
        fail_file_operation("lock", name);
    }
    return FileLock(std::move(own), std::move(name), st.st_dev, st.st_ino);
}

FileLock FileLock::take_file(const std::filesystem::path& path, std::string name) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) return {};
    const RecordFile file = RecordFile::open(path, RecordFile::Access::read_only, name);
    return take(file.descriptor(), std::move(name));
}

bool FileLock::still_names(const std::filesystem::path& path) const {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_;
}

void FileLock::move_to(int fd) {
    if (!fd_.is_open()) return;
    FileLock next = take(fd, name_);
    *this = std::move(next);  // the old descriptor closes, and its lock goes with it
}

void FileLock::release() { fd_.close(); }

}  // namespace platform
