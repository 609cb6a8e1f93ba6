// The open set file: whole records read and written at their positions.
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "sets/quiz_set_files.h"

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

std::int64_t SetFile::record_count() const {
    return static_cast<std::int64_t>(file_.size() / record_size(kind_));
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
    file_.read_at(offset_of(first, size), bytes);
}

void SetFile::write_record(std::int64_t index, std::span<const std::uint8_t> bytes) {
    if (bytes.size() != record_size(kind_)) throw std::invalid_argument("record of the wrong size");
    write_records(index, bytes);
}

void SetFile::write_records(std::int64_t first, std::span<const std::uint8_t> bytes) {
    const std::size_t size = record_size(kind_);
    require_whole_records(bytes.size(), size);
    file_.write_at(offset_of(first, size), bytes);
}

}  // namespace sets
