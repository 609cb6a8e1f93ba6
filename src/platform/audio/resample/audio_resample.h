// Changing a recording's sample rate (libsamplerate's best band-limited converter).
#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// The samples at to_hz, as many as the recording's length calls for; empty for empty
// input or a rate of 0.
std::vector<float> resample(std::span<const float> samples, std::uint32_t from_hz, std::uint32_t to_hz);

}  // namespace platform
