/*
 * Converts a one-bit clip's byte count to its play time in milliseconds.
 */
#include "platform/speaker.h"

namespace platform {

std::uint64_t clip_length_ms(std::size_t bytes) {
    const std::uint64_t samples = static_cast<std::uint64_t>(bytes) * 8u;
    // Rounds up: one byte gives 576000/1193182, about 0.48, so 1 ms.
    return (samples * clip_sample_divisor * 1000u + timer_clock_hz - 1) / timer_clock_hz;
}

}  // namespace platform
