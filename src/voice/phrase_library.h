// The phrase library as plain data: the clips its index ("xmplvoi.ndx") lists within the
// clip file ("xmplvoi.lib"), and a phrase of up to five clips joined for a voice file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace voice {

// An index record: the clip's name (a length byte, then the characters) in 64 bytes, its
// offset in the library and its length in bytes, each a little-endian signed 32-bit number.
constexpr std::size_t index_record_bytes = 72;
constexpr std::size_t listed_clips_limit = 200;
constexpr std::size_t clip_name_capacity = 62;
// A clip is played from, and a phrase joined in, a buffer of this size.
constexpr std::size_t phrase_buffer_bytes = 60'000;
constexpr std::size_t phrase_clips_limit = 5;

struct LibraryClip {
    std::string name;  // at most clip_name_capacity characters
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    friend bool operator==(const LibraryClip&, const LibraryClip&) = default;
};

// The clips of the index's whole records, in file order, at most the first 200 that can be
// read. A record whose offset or length is negative, whose length is more than the buffer
// holds, or whose clip would end past the library's last byte is passed over.
std::vector<LibraryClip> read_library_index(std::span<const std::uint8_t> index, std::uint64_t library_size);

enum class PhraseAddition {
    added,
    // The phrase holds five clips already: the clip is ignored.
    full,
    // The clip would take the phrase past the buffer: it is refused, the phrase unchanged.
    too_long,
};

// Clips joined one after the other, with the names of those added.
class Phrase {
public:
    PhraseAddition add(std::string_view name, std::span<const std::uint8_t> clip);
    const std::vector<std::string>& names() const { return names_; }
    std::span<const std::uint8_t> bytes() const { return bytes_; }

private:
    std::vector<std::string> names_;
    std::vector<std::uint8_t> bytes_;
};

// The voice file a phrase is saved as, in the working directory: the typed name's base
// (directory and extension dropped) with ".voi"; "" when the line names no file.
std::string phrase_file_name(std::string_view typed);

}  // namespace voice
