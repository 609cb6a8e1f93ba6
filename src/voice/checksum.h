// CRC-32 (the polynomial of zip and PNG), for the program file's self-check.
#pragma once
#include <cstdint>
#include <span>

namespace voice {

std::uint32_t crc32(std::span<const std::uint8_t> bytes);

}  // namespace voice
