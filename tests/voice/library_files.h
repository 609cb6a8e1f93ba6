// Phrase library files for tests: index records made byte by byte, and a library of
// named clips written into a test's working directory.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/test_machine.h"

namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

inline void append_int32(Bytes& bytes, std::int64_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(v >> shift));
}

// One index record; name_length stands in the length byte (the name's own length unless given).
// The name in 64 bytes, then the offset and the length (docs/file-formats.md, "Phrase library index").
inline Bytes index_record(const std::string& name, std::int64_t offset, std::int64_t length, int name_length = -1) {
    Bytes record(64, 0);
    record[0] = static_cast<std::uint8_t>(name_length < 0 ? static_cast<int>(name.size()) : name_length);
    std::copy(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(name.size(), 63)),
              record.begin() + 1);
    append_int32(record, offset);
    append_int32(record, length);
    return record;
}

inline Bytes join(const std::vector<Bytes>& records) {
    Bytes all;
    for (const Bytes& r : records) all.insert(all.end(), r.begin(), r.end());
    return all;
}

struct NamedClip {
    std::string name;
    Bytes bytes;
};

// Bytes that differ from clip to clip and along each clip.
inline Bytes clip_of(std::size_t size, std::uint8_t seed) {
    Bytes clip(size);
    for (std::size_t k = 0; k < size; ++k) clip[k] = static_cast<std::uint8_t>(seed + k * 3 + k / 256);
    return clip;
}

// Writes xmplvoi.lib with the clips one after the other behind a few bytes that belong
// to none, and xmplvoi.ndx with their records, in dir.
inline void write_library(const TempDir& dir, const std::vector<NamedClip>& clips) {
    Bytes library(5, 0xEE);
    std::vector<Bytes> records;
    for (const NamedClip& clip : clips) {
        records.push_back(index_record(clip.name, static_cast<std::int64_t>(library.size()),
                                       static_cast<std::int64_t>(clip.bytes.size())));
        library.insert(library.end(), clip.bytes.begin(), clip.bytes.end());
    }
    dir.write("xmplvoi.lib", library);
    dir.write("xmplvoi.ndx", join(records));
}

}  // namespace testing_support
