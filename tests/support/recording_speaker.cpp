/*
 * Logs each speaker call with its requested time instead of sounding it.
 */
#include "support/recording_speaker.h"

namespace platform {

void RecordingSpeaker::tone(unsigned hz, std::uint64_t at_ms) { events_.push_back({at_ms, Kind::tone, hz, {}}); }

void RecordingSpeaker::off(std::uint64_t at_ms) { events_.push_back({at_ms, Kind::off, 0, {}}); }

void RecordingSpeaker::play_bits(std::span<const std::uint8_t> clip, std::uint64_t at_ms) {
    events_.push_back({at_ms, Kind::clip, 0, {clip.begin(), clip.end()}});
    // Moves the clock past the clip's end, so anything timed after the clip starts later on the
    // virtual clock.
    clock_.sleep_until_ms(at_ms + clip_length_ms(clip.size()));
}

}  // namespace platform
