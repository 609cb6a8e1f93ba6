// The open set file: whole records read and written at their positions.
#include "sets/set_file.h"

#include <cerrno>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/run_error.h"

namespace sets {

namespace {

std::uint64_t offset_of(std::int64_t index, std::size_t size) {
    if (index < 0 || index > std::numeric_limits<std::int64_t>::max() / static_cast<std::int64_t>(size)) {
        throw std::invalid_argument("record index out of range");
    }
    return static_cast<std::uint64_t>(index) * size;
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

}  // namespace

SetFile::SetFile(platform::RecordFile file, SetKind kind, std::filesystem::path path)
    : file_(std::move(file)), kind_(kind), path_(std::move(path)) {}

SetFile SetFile::open(const platform::Files& files, std::string_view name, SetKind kind, Access access) {
    std::filesystem::path path = files.resolve(name);
    platform::RecordFile file = platform::RecordFile::open(path, access, std::string(name));
    return SetFile(std::move(file), kind, std::move(path));
}

SetFile SetFile::in_memory(std::span<const std::uint8_t> bytes, SetKind kind, std::string name) {
    platform::RecordFile file = platform::RecordFile::in_memory(std::move(name));
    file.write_at(0, bytes);
    return SetFile(std::move(file), kind, {});
}

void SetFile::close() { file_.close(); }

std::int64_t SetFile::record_count() const { return static_cast<std::int64_t>(file_.size() / record_size(kind_)); }

void SetFile::require_header() const {
    const auto size = static_cast<std::int64_t>(file_.size());
    const std::int64_t header = std::int64_t{header_records(kind_)} * static_cast<std::int64_t>(record_size(kind_));
    if (size >= header) return;
    const std::string noun(kind_noun(kind_));
    // The error number of a read past the end, with a reason that does not read like a
    // disk fault.
    throw platform::RunError(EIO, "read", file_.name(),
                             "too short to be a " + noun + " (" + with_thousands(size) +
                                 (size == 1 ? " byte" : " bytes") + "; a " + noun + " has at least " +
                                 with_thousands(header) + ")");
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
    const std::uint64_t offset = offset_of(first, size);
    // Reading past the end of the file: a file too short for its header says so.
    if (offset + bytes.size() > file_.size()) require_header();
    file_.read_at(offset, bytes);
}

void SetFile::write_record(std::int64_t index, std::span<const std::uint8_t> bytes) {
    if (bytes.size() != record_size(kind_)) throw std::invalid_argument("record of the wrong size");
    write_records(index, bytes);
}

void SetFile::write_records(std::int64_t first, std::span<const std::uint8_t> bytes) {
    const std::size_t size = record_size(kind_);
    require_whole_records(bytes.size(), size);
    const std::uint64_t offset = offset_of(first, size);
    const std::uint64_t size_before = file_.size();
    try {
        file_.write_at(offset, bytes);
    } catch (const platform::RunError&) {
        // A full disk can stop an append part-way: what it wrote goes again, so that the
        // file is as it was before the record that was not confirmed.
        if (offset + bytes.size() > size_before) {
            try {
                file_.truncate(size_before);
            } catch (const platform::RunError&) {
                // The failed write is what the caller hears of.
            }
        }
        throw;
    }
}

platform::FileLock SetFile::lock(std::string name) const {
    return platform::FileLock::take(file_.descriptor(), std::move(name));
}

}  // namespace sets
