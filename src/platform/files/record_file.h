// A file read and written in blocks at byte positions (records at their offsets), never
// through a shared file position. Every failure throws RunError naming the file as the
// caller gave it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/files/descriptor.h"

namespace platform {

class RecordFile {
public:
    enum class Access { read_only, read_write };

    // Opens an existing regular file. A named pipe cannot hang the open; a directory, a
    // pipe or a device is refused ("open"). A file opened to be changed in place is never
    // reached through a symbolic link (ELOOP): what is written is the file of that name.
    static RecordFile open(const std::filesystem::path& path, Access access, std::string name);
    // Creates the file, or empties the one there, for writing ("create").
    static RecordFile create(const std::filesystem::path& path, std::string name);
    // Creates a file that is not there yet, for reading and writing; anything of that
    // name, a link included, makes it fail with EEXIST ("create") untouched.
    static RecordFile create_new(const std::filesystem::path& path, std::string name);
    // An unnamed file in memory, for reading and writing ("create").
    static RecordFile in_memory(std::string name);

    // The name used in error reports.
    const std::string& name() const { return name_; }
    bool is_open() const { return fd_.is_open(); }
    // The open file, for what the platform layer does beside reading and writing (locks).
    int descriptor() const { return fd_.get(); }

    // The file's length in bytes ("read").
    std::uint64_t size() const;
    // Fills bytes from offset; a file that ends first is an error (EIO, "read").
    void read_at(std::uint64_t offset, std::span<std::uint8_t> bytes) const;
    // Reads from offset until bytes is full or the file ends; returns the bytes read.
    std::size_t read_up_to(std::uint64_t offset, std::span<std::uint8_t> bytes) const;
    // Writes every byte at offset, growing the file as needed ("write").
    void write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    // Cuts the file to `size` bytes ("write").
    void truncate(std::uint64_t size);
    // Puts what was written on the disk ("flush").
    void sync();
    // Closes now, reporting a failure to close ("close"). A file that goes out of scope
    // unclosed is closed quietly.
    void close();

private:
    RecordFile(Descriptor fd, std::string name) : fd_(std::move(fd)), name_(std::move(name)) {}
    [[noreturn]] void fail(const char* operation) const;
    Descriptor fd_;
    std::string name_;
};

}  // namespace platform
