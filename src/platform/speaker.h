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

// Every call carries at_ms, the time on the program's clock the sound is meant for: the
// deadline the program last waited for, never later than the clock's present. A speaker
// places the sound by it, not by when the call arrives, so that a thread that woke late
// does not move a note.
class Speaker {
public:
    virtual ~Speaker() = default;
    // Starts a continuous square wave of hz hertz (hz > 18), replacing any tone.
    virtual void tone(unsigned hz, std::uint64_t at_ms) = 0;
    virtual void off(std::uint64_t at_ms) = 0;
    // Plays one-bit samples, most significant bit first; returns once the last has sounded,
    // never before the clock reaches at_ms + clip_length_ms.
    virtual void play_bits(std::span<const std::uint8_t> clip, std::uint64_t at_ms) = 0;
};

}  // namespace platform
