// Turns a recording into a voice clip: one-bit samples at 16,572 a second for the PC
// speaker. The speech is made into a target (speech_target.h) and coded by a look-ahead
// search (one_bit_search.h) that keeps its error out of the speech band as the playback
// hears it (error_weighting.h). Pauses and both ends of the clip are held at rest, all
// samples 0, so that they play silent and two clips join without a click.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/wav_file.h"
#include "voice/encoder/dsp.h"

namespace voice {

// Recordings outside these bounds are refused rather than made into clips.
constexpr std::uint32_t lowest_recording_rate_hz = 1'000;
constexpr std::uint32_t highest_recording_rate_hz = 384'000;
constexpr std::uint32_t longest_recording_s = 300;
// The longest clip that may be asked for: that of the longest recording, and a second more.
constexpr std::size_t longest_clip_bytes = std::size_t{longest_recording_s + 1} * clip_rate_hz / 8;

// Why the recording cannot be made into a clip ("its sample rate, 1 Hz, is not between
// ..."), or nothing when it can: it has a usable rate, and at least a millisecond and
// at most longest_recording_s seconds of sound.
std::optional<std::string> recording_problem(const platform::WavAudio& recording);

// The clip of the recording (one that recording_problem passes). With exact_bytes the
// clip has that length: a shorter recording is followed by silence (the resting level), a
// longer one is faded out and cut.
std::vector<std::uint8_t> encode_clip(const platform::WavAudio& recording, std::optional<std::size_t> exact_bytes = {});

// A warning for a clip of `bytes` written to `clip_name` that a quiz would cut short; none
// for a clip that fits (voice_file_buffer_bytes, about 4.8 s).
std::optional<std::string> clip_length_warning(const std::string& clip_name, std::size_t bytes);

}  // namespace voice
