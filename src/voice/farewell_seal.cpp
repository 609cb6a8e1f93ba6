/*
 * Builds the farewell trailer (the tag, the clip's CRC-32 and the low 16 bits of its length),
 * appends it to seal a clip, and checks a section by recomputing the trailer over its first
 * exit_clip_bytes and comparing it with the rest.
 */
#include "voice/farewell_seal.h"

#include <algorithm>

#include "voice/checksum.h"

namespace voice {

namespace {

constexpr std::uint8_t trailer_tag[4] = {'O', 'V', 'F', 'W'};

void put_le(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    // Lowest byte first: 6,020 (0x1784) is written as 0x84, 0x17.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> farewell_trailer(std::span<const std::uint8_t> clip) {
    std::vector<std::uint8_t> trailer(std::begin(trailer_tag), std::end(trailer_tag));
    put_le(trailer, crc32(clip), 4);
    // Only the low 16 bits are kept, so lengths that differ by 65,536 give the same field.
    put_le(trailer, static_cast<std::uint32_t>(clip.size() & 0xFFFFu), 2);
    return trailer;
}

std::vector<std::uint8_t> seal_farewell_clip(std::span<const std::uint8_t> clip) {
    std::vector<std::uint8_t> sealed(clip.begin(), clip.end());
    const auto trailer = farewell_trailer(clip);
    sealed.insert(sealed.end(), trailer.begin(), trailer.end());
    return sealed;
}

bool farewell_section_is_sound(std::span<const std::uint8_t> bytes) {
    // The size is checked first, so first() and subspan() below stay in range.
    if (bytes.size() != farewell_section_bytes) return false;
    return std::ranges::equal(bytes.subspan(exit_clip_bytes), farewell_trailer(bytes.first(exit_clip_bytes)));
}

}  // namespace voice
