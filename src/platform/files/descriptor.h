// An open file descriptor that closes itself, and the loops that read or write a whole
// buffer through one. Everything in the platform layer that reads or writes a file or
// the terminal goes through these two loops.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace platform {

class Descriptor {
public:
    Descriptor() = default;
    // Takes over fd (-1: none).
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int get() const { return fd_; }
    bool is_open() const { return fd_ >= 0; }
    // Closes now; false (errno set) when closing reports an error. Closed either way.
    bool close();

private:
    int fd_ = -1;
};

// Reads until bytes is full or the file ends, at `offset` when given (the descriptor's
// own position is then left alone), else from its position. Returns the number of bytes
// read, or nothing (errno set) on an error.
std::optional<std::size_t> read_fully(int fd, std::span<std::uint8_t> bytes, std::optional<std::uint64_t> offset = {});

// Writes every byte, at `offset` when given, else at the descriptor's position; retries
// partial writes and interruptions. False (errno set) on an error; a device that takes
// nothing counts as full (ENOSPC). Safe to call from a signal handler.
bool write_fully(int fd, std::span<const std::uint8_t> bytes, std::optional<std::uint64_t> offset = {});

}  // namespace platform
