// The PC speaker: a square-wave tone, silence, and one-bit sample clips.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

// One-bit clips play at the timer clock divided by 72.
constexpr std::uint32_t timer_clock_hz = 1'193'182;
constexpr std::uint32_t clip_sample_divisor = 72;

// Length of a clip of `bytes` bytes (8 samples each) in whole milliseconds, rounded up.
std::uint64_t clip_length_ms(std::size_t bytes);

class Speaker {
public:
    virtual ~Speaker() = default;
    // Starts a continuous square wave of hz hertz (hz > 18), replacing any tone.
    virtual void tone(unsigned hz) = 0;
    virtual void off() = 0;
    // Plays one-bit samples, most significant bit first; returns once the last has sounded.
    virtual void play_bits(std::span<const std::uint8_t> clip) = 0;
};

}  // namespace platform
