// The farewell clip as the build seals it into the program: the clip's 6,020 bytes
// followed by a 10-byte trailer ("OVFW", the clip's CRC-32 and its length, both
// little-endian), so that the start-up self-check can tell a whole program from a
// damaged one. Depends on nothing but the checksum, so the build tool that makes the
// sealed bytes can use it too.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace voice {

constexpr std::size_t exit_clip_bytes = 6'020;
constexpr std::size_t farewell_trailer_bytes = 10;
constexpr std::size_t farewell_section_bytes = exit_clip_bytes + farewell_trailer_bytes;

// The trailer that follows a clip.
std::vector<std::uint8_t> farewell_trailer(std::span<const std::uint8_t> clip);
// The clip followed by its trailer.
std::vector<std::uint8_t> seal_farewell_clip(std::span<const std::uint8_t> clip);
// True when bytes are a clip of exit_clip_bytes followed by its matching trailer.
bool farewell_section_is_sound(std::span<const std::uint8_t> bytes);

}  // namespace voice
