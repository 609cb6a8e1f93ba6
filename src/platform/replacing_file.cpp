/*
 * Writes a new file under a temporary path and renames it over the target, so the target is either
 * the old file or the whole new one. The constructor creates the file, write appends any number of
 * times, and commit flushes, closes, renames and flushes the folder. The destructor closes a
 * descriptor still open and removes the temporary file unless commit renamed it.
 */
#include "platform/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/run_error.h"

namespace platform {

ReplacingFile::ReplacingFile(std::filesystem::path temp_path, std::filesystem::path target_path,
                             std::string target_name)
    : temp_path_(std::move(temp_path)), target_path_(std::move(target_path)), target_name_(std::move(target_name)),
      temp_name_(temp_path_.filename().string()) {
    fd_ = ::open(temp_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) fail_file_operation("create", temp_name_);
    // A replaced file keeps its permissions.
    struct stat old {};
    // stat follows a link, so a linked target lends its file's mode.
    if (::stat(target_path_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        (void)::fchmod(fd_, old.st_mode & 07777);
    }
}

ReplacingFile::~ReplacingFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(temp_path_.c_str());
}

void ReplacingFile::write_all(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write of no bytes counts as a full disk (ENOSPC), so the loop cannot spin.
            if (written == 0) errno = ENOSPC;
            fail_file_operation("write", temp_name_);
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

void ReplacingFile::write(std::span<const std::uint8_t> bytes) { write_all(bytes); }

void ReplacingFile::commit() {
    if (::fsync(fd_) != 0) fail_file_operation("flush", temp_name_);
    const int fd = fd_;
    // Cleared before close, so the destructor never closes this descriptor a second time, even
    // when close fails.
    fd_ = -1;
    if (::close(fd) != 0) fail_file_operation("close", temp_name_);
    if (std::rename(temp_path_.c_str(), target_path_.c_str()) != 0) {
        fail_file_operation("rename", target_name_);
    }
    committed_ = true;
    sync_directory(target_path_.parent_path(), target_name_);
}

void sync_directory(const std::filesystem::path& directory, const std::string& name_for_errors) {
    const std::filesystem::path dir = directory.empty() ? std::filesystem::path(".") : directory;
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail_file_operation("flush", name_for_errors);
    // Some file systems cannot flush a directory; the rename has happened all the same.
    const bool failed = ::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP;
    // Saved because close may change errno before it is reported.
    const int saved = errno;
    ::close(fd);
    if (failed) {
        errno = saved;
        fail_file_operation("flush", name_for_errors);
    }
}

}  // namespace platform
