// The open set file: whole records read and written at their positions.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/run_error.h"
#include "sets/quiz_set_files.h"

namespace sets {

namespace {

off_t offset_of(std::int64_t index, std::size_t size) {
    if (index < 0 || index > std::numeric_limits<off_t>::max() / static_cast<off_t>(size)) {
        throw std::invalid_argument("record index out of range");
    }
    return static_cast<off_t>(index) * static_cast<off_t>(size);
}

void require_whole_records(std::size_t bytes, std::size_t size) {
    if (bytes % size != 0) throw std::invalid_argument("buffer is not a whole number of records");
}

std::string_view kind_noun(SetKind kind) {
    switch (kind) {
        case SetKind::quiz: return "quiz";
        case SetKind::test: return "test";
        case SetKind::multiple_choice: return "multiple-choice test";
    }
    return "set";
}

// A count of bytes, 1236 as "1,236".
std::string with_thousands(std::int64_t count) {
    std::string digits = std::to_string(count);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    }
    return digits;
}

std::int64_t file_size(int fd, const std::string& name) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) platform::fail_file_operation("read", name);
    return static_cast<std::int64_t>(st.st_size);
}

}  // namespace

SetFile::SetFile(int fd, SetKind kind, std::string name, std::filesystem::path path)
    : fd_(fd), kind_(kind), name_(std::move(name)), path_(std::move(path)) {}

SetFile SetFile::open(const platform::Files& files, std::string_view name, SetKind kind, Access access) {
    std::filesystem::path path = files.resolve(name);
    // Non-blocking, so that a named pipe of a set's name cannot hang the open; it changes
    // nothing for the regular files that are read and written here.
    const int flags = (access == Access::read_write ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK;
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) platform::fail_file_operation("open", std::string(name));
    struct stat st {};
    const bool stated = ::fstat(fd, &st) == 0;
    if (!stated || !S_ISREG(st.st_mode)) {
        const int reason = !stated ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = reason;
        platform::fail_file_operation("open", std::string(name));
    }
    return SetFile(fd, kind, std::string(name), std::move(path));
}

SetFile SetFile::in_memory(std::span<const std::uint8_t> bytes, SetKind kind, std::string name) {
    const int fd = ::memfd_create(name.c_str(), MFD_CLOEXEC);
    if (fd < 0) platform::fail_file_operation("create", name);
    SetFile file(fd, kind, std::move(name), {});
    const std::size_t whole = bytes.size() - bytes.size() % record_size(kind);
    file.write_records(0, bytes.first(whole));
    if (whole != bytes.size()) {
        const std::span<const std::uint8_t> tail = bytes.subspan(whole);
        if (::pwrite(fd, tail.data(), tail.size(), static_cast<off_t>(whole)) != static_cast<ssize_t>(tail.size())) {
            platform::fail_file_operation("write", file.name());
        }
    }
    return file;
}

SetFile::SetFile(SetFile&& other) noexcept
    : fd_(other.fd_), kind_(other.kind_), name_(std::move(other.name_)), path_(std::move(other.path_)) {
    other.fd_ = -1;
}

SetFile& SetFile::operator=(SetFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        kind_ = other.kind_;
        name_ = std::move(other.name_);
        path_ = std::move(other.path_);
        other.fd_ = -1;
    }
    return *this;
}

SetFile::~SetFile() {
    if (fd_ >= 0) ::close(fd_);
}

void SetFile::close() {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) platform::fail_file_operation("close", name_);
}

std::int64_t SetFile::record_count() const {
    return file_size(fd_, name_) / static_cast<std::int64_t>(record_size(kind_));
}

void SetFile::require_header() const {
    const std::int64_t size = file_size(fd_, name_);
    const std::int64_t header = std::int64_t{header_records(kind_)} * static_cast<std::int64_t>(record_size(kind_));
    if (size >= header) return;
    const std::string noun(kind_noun(kind_));
    // The error number of a read past the end, with a reason that does not read like a
    // disk fault.
    throw platform::RunError(EIO, "read", name_,
                             "too short to be a " + noun + " (" + with_thousands(size) + (size == 1 ? " byte" : " bytes") +
                                 "; a " + noun + " has at least " + with_thousands(header) + ")");
}

void SetFile::read_record(std::int64_t index, std::span<std::uint8_t> bytes) const {
    if (bytes.size() != record_size(kind_)) throw std::invalid_argument("record of the wrong size");
    read_records(index, 1, bytes);
}

void SetFile::read_records(std::int64_t first, std::int64_t count, std::span<std::uint8_t> bytes) const {
    const std::size_t size = record_size(kind_);
    if (count < 0 || bytes.size() != static_cast<std::size_t>(count) * size) {
        throw std::invalid_argument("buffer does not hold the records asked for");
    }
    off_t position = offset_of(first, size);
    while (!bytes.empty()) {
        const ssize_t got = ::pread(fd_, bytes.data(), bytes.size(), position);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got == 0) {
                // Reading past the end of the file: the record is not there.
                require_header();
                errno = EIO;
            }
            platform::fail_file_operation("read", name_);
        }
        bytes = bytes.subspan(static_cast<std::size_t>(got));
        position += got;
    }
}

void SetFile::write_record(std::int64_t index, std::span<const std::uint8_t> bytes) {
    if (bytes.size() != record_size(kind_)) throw std::invalid_argument("record of the wrong size");
    write_records(index, bytes);
}

void SetFile::write_records(std::int64_t first, std::span<const std::uint8_t> bytes) {
    const std::size_t size = record_size(kind_);
    require_whole_records(bytes.size(), size);
    off_t position = offset_of(first, size);
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd_, bytes.data(), bytes.size(), position);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = ENOSPC;
            platform::fail_file_operation("write", name_);
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
        position += written;
    }
}

}  // namespace sets
