#include "platform/speaker.h"

namespace platform {

std::uint64_t clip_length_ms(std::size_t bytes) {
    const std::uint64_t samples = static_cast<std::uint64_t>(bytes) * 8u;
    return (samples * clip_sample_divisor * 1000u + timer_clock_hz - 1) / timer_clock_hz;
}

void SilentSpeaker::play_bits(std::span<const std::uint8_t> clip) {
    clock_.sleep_until_ms(clock_.now_ms() + clip_length_ms(clip.size()));
}

void RecordingSpeaker::tone(unsigned hz) { events_.push_back({clock_.now_ms(), Kind::tone, hz, {}}); }

void RecordingSpeaker::off() { events_.push_back({clock_.now_ms(), Kind::off, 0, {}}); }

void RecordingSpeaker::play_bits(std::span<const std::uint8_t> clip) {
    events_.push_back({clock_.now_ms(), Kind::clip, 0, {clip.begin(), clip.end()}});
    clock_.sleep_until_ms(clock_.now_ms() + clip_length_ms(clip.size()));
}

}  // namespace platform
