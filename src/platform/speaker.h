// The PC speaker: a square-wave tone, silence, and one-bit sample clips.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/clock.h"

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

// No sound; a clip still takes its time.
class SilentSpeaker final : public Speaker {
public:
    explicit SilentSpeaker(Clock& clock) : clock_(clock) {}
    void tone(unsigned) override {}
    void off() override {}
    void play_bits(std::span<const std::uint8_t> clip) override;

private:
    Clock& clock_;
};

// For tests: a log of what was played and when.
class RecordingSpeaker final : public Speaker {
public:
    enum class Kind { tone, off, clip };
    struct Event {
        std::uint64_t at_ms;
        Kind kind;
        unsigned hz = 0;                 // tone
        std::vector<std::uint8_t> bytes; // clip
    };
    explicit RecordingSpeaker(Clock& clock) : clock_(clock) {}
    void tone(unsigned hz) override;
    void off() override;
    void play_bits(std::span<const std::uint8_t> clip) override;
    const std::vector<Event>& events() const { return events_; }
    void clear() { events_.clear(); }

private:
    Clock& clock_;
    std::vector<Event> events_;
};

}  // namespace platform
