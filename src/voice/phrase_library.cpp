/*
 * Decodes the library index into clip entries and joins clips into phrases. read_library_index
 * walks whole 72-byte records, decodes each name and number with the helpers below, and keeps only
 * records that fit the library; Phrase::add appends to its names and its bytes together, or
 * changes neither.
 */
#include "voice/phrase_library.h"

#include <algorithm>

#include "text/file_names.h"

namespace voice {

namespace {

constexpr std::size_t offset_field = 64;
constexpr std::size_t length_field = 68;

// Little-endian: the bytes 10 27 00 00 (hex) give 10,000. Read as signed, a value with the top bit
// set turns negative, and the index reader skips that record.
std::int32_t read_int32(std::span<const std::uint8_t> bytes, std::size_t at) {
    const std::uint32_t value = static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
                                static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
                                static_cast<std::uint32_t>(bytes[at + 3]) << 24;
    return static_cast<std::int32_t>(value);
}

std::string clip_name(std::span<const std::uint8_t> record) {
    // A length byte over 62, say 200, yields 62 characters, so the name never reads past the
    // record's 64-byte name field.
    const std::size_t length = std::min<std::size_t>(record[0], clip_name_capacity);
    return {record.begin() + 1, record.begin() + 1 + static_cast<std::ptrdiff_t>(length)};
}

}  // namespace

std::vector<LibraryClip> read_library_index(std::span<const std::uint8_t> index, std::uint64_t library_size) {
    std::vector<LibraryClip> clips;
    for (std::size_t at = 0; at + index_record_bytes <= index.size() && clips.size() < listed_clips_limit;
         at += index_record_bytes) {
        const auto record = index.subspan(at, index_record_bytes);
        const std::int32_t offset = read_int32(record, offset_field);
        const std::int32_t length = read_int32(record, length_field);
        if (offset < 0 || length < 0 || static_cast<std::uint64_t>(length) > phrase_buffer_bytes) continue;
        if (static_cast<std::uint64_t>(offset) + static_cast<std::uint64_t>(length) > library_size) continue;
        clips.push_back({clip_name(record), static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(length)});
    }
    return clips;
}

PhraseAddition Phrase::add(std::string_view name, std::span<const std::uint8_t> clip) {
    if (names_.size() >= phrase_clips_limit) return PhraseAddition::full;
    // The phrase's bytes never exceed the buffer, so this subtraction cannot wrap: with 50,000
    // bytes held, a 12,000-byte clip is refused.
    if (clip.size() > phrase_buffer_bytes - bytes_.size()) return PhraseAddition::too_long;
    names_.emplace_back(name.substr(0, clip_name_capacity));
    bytes_.insert(bytes_.end(), clip.begin(), clip.end());
    return PhraseAddition::added;
}

std::string phrase_file_name(std::string_view typed) { return text::plain_file_name(typed, ".voi"); }

}  // namespace voice
