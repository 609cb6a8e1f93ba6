// No sound; a clip still takes its time. Used without a sound card and with
// OVANTER_AUDIO=none.
#pragma once
#include <cstdint>
#include <span>

#include "platform/clock.h"
#include "platform/speaker.h"

namespace platform {

class SilentSpeaker final : public Speaker {
public:
    explicit SilentSpeaker(Clock& clock) : clock_(clock) {}
    void tone(unsigned, std::uint64_t) override {}
    void off(std::uint64_t) override {}
    void play_bits(std::span<const std::uint8_t> clip, std::uint64_t at_ms) override;

private:
    Clock& clock_;
};

}  // namespace platform
