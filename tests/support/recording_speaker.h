// A speaker for tests: a log of what was played and the time each sound was meant for.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/clock.h"
#include "platform/speaker.h"

namespace platform {

class RecordingSpeaker final : public Speaker {
public:
    enum class Kind { tone, off, clip };
    struct Event {
        std::uint64_t at_ms;
        Kind kind;
        unsigned hz = 0;                  // tone
        std::vector<std::uint8_t> bytes;  // clip
    };
    explicit RecordingSpeaker(Clock& clock) : clock_(clock) {}
    void tone(unsigned hz, std::uint64_t at_ms) override;
    void off(std::uint64_t at_ms) override;
    // Logs the clip and lets it take its time on the clock.
    void play_bits(std::span<const std::uint8_t> clip, std::uint64_t at_ms) override;
    const std::vector<Event>& events() const { return events_; }
    void clear() { events_.clear(); }

private:
    Clock& clock_;
    std::vector<Event> events_;
};

}  // namespace platform
