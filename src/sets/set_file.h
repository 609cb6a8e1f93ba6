// An open set file: whole records of the set's kind, read and written at their places.
// Every failed file operation throws platform::RunError naming the file; so does reading
// a record of a file that is shorter than its header.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/files/file_lock.h"
#include "platform/files/lookup.h"
#include "platform/files/record_file.h"
#include "sets/records.h"

namespace sets {

// A set file opened for whole-record access; closed when it goes out of scope.
class SetFile {
public:
    using Access = platform::RecordFile::Access;

    // Opens the existing file `name` (matched without regard to case) in the files'
    // directory; a missing or unopenable file throws RunError.
    static SetFile open(const platform::Files& files, std::string_view name, SetKind kind,
                        Access access = Access::read_only);

    // An unnamed file in memory holding bytes, opened for reading and writing.
    static SetFile in_memory(std::span<const std::uint8_t> bytes, SetKind kind, std::string name);

    SetKind kind() const { return kind_; }
    // The name as the caller gave it, used in error reports.
    const std::string& name() const { return file_.name(); }
    const std::filesystem::path& path() const { return path_; }
    bool is_open() const { return file_.is_open(); }

    // Whole records in the file (a trailing partial record is not counted).
    std::int64_t record_count() const;
    // Stops (RunError, EIO) when the file is shorter than its kind's header records, with
    // a report that says so: "too short to be a quiz (37 bytes; a quiz has at least 1,236)".
    void require_header() const;
    // Record `index` (0-based) into bytes (record_size(kind) long). A record that lies
    // wholly or partly past the end of the file throws RunError (the report of
    // require_header when the file is too short for its header).
    void read_record(std::int64_t index, std::span<std::uint8_t> bytes) const;
    // `count` consecutive records from `first`, in one read.
    void read_records(std::int64_t first, std::int64_t count, std::span<std::uint8_t> bytes) const;
    // Writes record `index` (0-based) whole; index = record_count() appends. An append
    // that fails part-way (a full disk) leaves the file as it was.
    void write_record(std::int64_t index, std::span<const std::uint8_t> bytes);
    void write_records(std::int64_t first, std::span<const std::uint8_t> bytes);
    // Locks the file against every other editor of it (platform::FileLock::take), told
    // as `name`.
    platform::FileLock lock(std::string name) const;
    // Closes now, reporting a failure to close as RunError.
    void close();

private:
    SetFile(platform::RecordFile file, SetKind kind, std::filesystem::path path);
    platform::RecordFile file_;
    SetKind kind_ = SetKind::quiz;
    std::filesystem::path path_;
};

}  // namespace sets
