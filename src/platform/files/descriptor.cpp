/*
 * Owns a file descriptor and closes it on destruction or move-assignment. Also provides read and
 * write loops that repeat system calls until the buffer is done, at an explicit offset through
 * pread and pwrite when one is given.
 */
#include "platform/files/descriptor.h"

#include <unistd.h>

#include <cerrno>
#include <limits>

namespace platform {

namespace {

// The file offset of `position` bytes past `start`, or nothing (EOVERFLOW) past the largest.
std::optional<off_t> file_offset(std::uint64_t start, std::size_t position) {
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
    // Tested as position > largest - start so that the sum itself never overflows: with start at
    // largest, any position above zero fails.
    if (start > largest || position > largest - start) {
        errno = EOVERFLOW;
        return std::nullopt;
    }
    return static_cast<off_t>(start + position);
}

}  // namespace

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

Descriptor::~Descriptor() { close(); }

bool Descriptor::close() {
    if (fd_ < 0) return true;
    const int fd = fd_;
    // fd_ is cleared before closing, so the descriptor is never closed twice, even when close
    // reports an error.
    fd_ = -1;
    return ::close(fd) == 0;
}

std::optional<std::size_t> read_fully(int fd, std::span<std::uint8_t> bytes, std::optional<std::uint64_t> offset) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t got = 0;
        if (offset) {
            // The offset moves on by what has been read so far, so after a short pread the next
            // one continues where it stopped.
            const auto at = file_offset(*offset, done);
            if (!at) return std::nullopt;
            got = ::pread(fd, bytes.data() + done, bytes.size() - done, *at);
        } else {
            got = ::read(fd, bytes.data() + done, bytes.size() - done);
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        // A zero return ends the loop early, and the caller sees a count below the buffer size,
        // such as 10 of 16 bytes.
        if (got == 0) break;  // the end of the file
        done += static_cast<std::size_t>(got);
    }
    return done;
}

bool write_fully(int fd, std::span<const std::uint8_t> bytes, std::optional<std::uint64_t> offset) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = 0;
        if (offset) {
            const auto at = file_offset(*offset, done);
            if (!at) return false;
            written = ::pwrite(fd, bytes.data() + done, bytes.size() - done, *at);
        } else {
            written = ::write(fd, bytes.data() + done, bytes.size() - done);
        }
        // A terminal shared with another program may have been left non-blocking.
        if (written < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (written < 0) return false;
        // A write that returns zero would otherwise repeat forever; it is reported as a full
        // device instead.
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace platform
