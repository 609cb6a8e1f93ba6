/*
 * Plays nothing, but sleeps until each clip would have ended.
 */
#include "platform/audio/silent_speaker.h"

namespace platform {

void SilentSpeaker::play_bits(std::span<const std::uint8_t> clip, std::uint64_t at_ms) {
    clock_.sleep_until_ms(at_ms + clip_length_ms(clip.size()));
}

}  // namespace platform
