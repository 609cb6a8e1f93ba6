#include "platform/files/record_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "platform/run_error.h"

namespace platform {

RecordFile RecordFile::open(const std::filesystem::path& path, Access access, std::string name) {
    // Non-blocking, so that a named pipe of the file's name cannot hang the open; it
    // changes nothing for the regular files that are read and written here.
    const int flags = (access == Access::read_write ? O_RDWR | O_NOFOLLOW : O_RDONLY) | O_CLOEXEC | O_NONBLOCK;
    RecordFile file(Descriptor(::open(path.c_str(), flags)), std::move(name));
    if (!file.is_open()) file.fail("open");
    struct stat st {};
    if (::fstat(file.fd_.get(), &st) != 0) file.fail("open");
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        file.fail("open");
    }
    return file;
}

RecordFile RecordFile::create(const std::filesystem::path& path, std::string name) {
    RecordFile file(Descriptor(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)), std::move(name));
    if (!file.is_open()) file.fail("create");
    return file;
}

RecordFile RecordFile::create_new(const std::filesystem::path& path, std::string name) {
    const int flags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    RecordFile file(Descriptor(::open(path.c_str(), flags, 0666)), std::move(name));
    if (!file.is_open()) file.fail("create");
    return file;
}

RecordFile RecordFile::in_memory(std::string name) {
    // The file is made before the name moves into it: arguments are evaluated in no set order.
    Descriptor made(::memfd_create(name.c_str(), MFD_CLOEXEC));
    RecordFile file(std::move(made), std::move(name));
    if (!file.is_open()) file.fail("create");
    return file;
}

void RecordFile::fail(const char* operation) const { fail_file_operation(operation, name_); }

std::uint64_t RecordFile::size() const {
    struct stat st {};
    if (::fstat(fd_.get(), &st) != 0) fail("read");
    return static_cast<std::uint64_t>(st.st_size);
}

void RecordFile::read_at(std::uint64_t offset, std::span<std::uint8_t> bytes) const {
    if (read_up_to(offset, bytes) != bytes.size()) {
        // Reading past the end of the file: what was asked for is not there.
        errno = EIO;
        fail("read");
    }
}

std::size_t RecordFile::read_up_to(std::uint64_t offset, std::span<std::uint8_t> bytes) const {
    const auto got = read_fully(fd_.get(), bytes, offset);
    if (!got) fail("read");
    return *got;
}

void RecordFile::write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    if (!write_fully(fd_.get(), bytes, offset)) fail("write");
}

void RecordFile::truncate(std::uint64_t size) {
    if (size > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) {
        errno = EFBIG;
        fail("write");
    }
    while (::ftruncate(fd_.get(), static_cast<off_t>(size)) != 0) {
        if (errno != EINTR) fail("write");
    }
}

void RecordFile::sync() {
    if (::fsync(fd_.get()) != 0) fail("flush");
}

void RecordFile::close() {
    if (!fd_.close()) fail("close");
}

}  // namespace platform
