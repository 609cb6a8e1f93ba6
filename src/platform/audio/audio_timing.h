// Whole-number time on the sound card: program milliseconds, PC timer ticks and output
// frames, converted with integer arithmetic only, so that no boundary ever drifts.
#pragma once
#include <cstdint>

#include "platform/speaker.h"

namespace platform {

constexpr std::uint32_t output_rate_hz = 48'000;
constexpr std::uint32_t frames_per_ms = output_rate_hz / 1000;
// Speaker tones are divided down from this clock (channel 2 of the PC timer).
constexpr std::uint32_t tone_clock_hz = 1'193'181;
// Divisors outside the 16-bit counter count as its largest value.
constexpr std::uint32_t largest_divisor = 65'536;

// The timer divisor a tone of hz hertz is programmed with; never 0, whatever hz is.
constexpr std::uint32_t tone_divisor(unsigned hz) {
    if (hz == 0) return largest_divisor;
    const std::uint32_t divisor = tone_clock_hz / hz;
    if (divisor == 0) return 1;
    return divisor > largest_divisor ? largest_divisor : divisor;
}

// The pitch the speaker really sounds for a divisor.
constexpr double tone_pitch_hz(std::uint32_t divisor) { return double(tone_clock_hz) / double(divisor); }

constexpr std::uint64_t ms_to_frames(std::uint64_t ms) { return ms * frames_per_ms; }

// A point in time counted in output frames: whole frames plus a fraction num / den.
// Advancing it by a number of clock ticks is exact: the fraction carries into the frames.
class FramePoint {
public:
    FramePoint() = default;
    FramePoint(std::uint64_t frame, std::uint32_t clock_hz) : frame_(frame), clock_hz_(clock_hz) {}

    // Moves on by ticks of the clock this point counts in.
    void advance_ticks(std::uint64_t ticks) {
        const std::uint64_t scaled = ticks * output_rate_hz;
        frame_ += scaled / clock_hz_;
        remainder_ += scaled % clock_hz_;
        if (remainder_ >= clock_hz_) {
            remainder_ -= clock_hz_;
            ++frame_;
        }
    }
    std::uint64_t whole() const { return frame_; }
    // The first frame at or after this point.
    std::uint64_t ceiling() const { return remainder_ == 0 ? frame_ : frame_ + 1; }
    // How far this point lies before its ceiling, in frames, in [0, 1).
    double lead() const { return remainder_ == 0 ? 0.0 : 1.0 - double(remainder_) / double(clock_hz_); }
    bool at_or_before(std::uint64_t frame) const { return frame_ < frame || (frame_ == frame && remainder_ == 0); }

private:
    std::uint64_t frame_ = 0;
    std::uint64_t remainder_ = 0;
    std::uint32_t clock_hz_ = 1;
};

// The number of frames a clip of `bytes` bytes lasts, rounded up.
constexpr std::uint64_t clip_frames(std::uint64_t bytes) {
    const std::uint64_t scaled = bytes * 8u * clip_sample_divisor * output_rate_hz;
    return (scaled + timer_clock_hz - 1) / timer_clock_hz;
}

}  // namespace platform
