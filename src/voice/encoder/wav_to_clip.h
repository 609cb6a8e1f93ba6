// Turns a recording into a voice clip: one-bit samples at 16,572 a second for the PC
// speaker. The sound is band-limited near 4 kHz, freed of its DC, normalised, and
// quantised to one bit by a first-order sigma-delta modulator, which keeps speech
// intelligible where plain thresholding would not. Pauses (quiet stretches and the
// padding) are held at the resting level, all samples 0, so that they play silent.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/wav_file.h"

namespace voice {

// The clip of the recording. With exact_bytes the clip has that length: a shorter
// recording is followed by silence (the resting level), a longer one is faded out and cut.
std::vector<std::uint8_t> encode_clip(const platform::WavAudio& recording, std::optional<std::size_t> exact_bytes = {});

// A warning for a clip of `bytes` written to `clip_name` that a quiz would cut short; none
// for a clip that fits (voice_file_buffer_bytes, about 4.8 s).
std::optional<std::string> clip_length_warning(const std::string& clip_name, std::size_t bytes);

// The modulator alone: samples in [-1, 1] at the clip rate to bits, most significant
// first, 1 for a positive output (cone out); the last byte is filled with 0s (at rest).
std::vector<std::uint8_t> sigma_delta_bits(const std::vector<float>& samples);

}  // namespace voice
