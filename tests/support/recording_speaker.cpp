#include "support/recording_speaker.h"

namespace platform {

void RecordingSpeaker::tone(unsigned hz) { events_.push_back({clock_.now_ms(), Kind::tone, hz, {}}); }

void RecordingSpeaker::off() { events_.push_back({clock_.now_ms(), Kind::off, 0, {}}); }

void RecordingSpeaker::play_bits(std::span<const std::uint8_t> clip) {
    events_.push_back({clock_.now_ms(), Kind::clip, 0, {clip.begin(), clip.end()}});
    clock_.sleep_until_ms(clock_.now_ms() + clip_length_ms(clip.size()));
}

}  // namespace platform
