// The recording made into what the one-bit coder aims at: speech at the clip rate,
// band-limited, its long-term spectrum made flat, loud, and centred on the cone's middle
// level while it speaks, with every pause and both ends held at rest.
//
// Flattening the spectrum (a prediction-error filter of the whole recording) gives every
// band of the speech the same footing against the coder's error, which is spread evenly
// across the speech band: left as recorded, the consonants' high bands drown while the
// vowels' low ones have room to spare. The level goes well past what one bit can swing
// (the coder clips the rare peaks), since in one bit quiet sounds are lost first.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/audio/wav_file.h"
#include "voice/encoder/dsp.h"

namespace voice {

// Each end of a clip rests this long, then ramps over ramp_ms to the middle level (and
// back); so does every pause, inside it.
constexpr double end_rest_ms = 2.0;
constexpr double ramp_ms = 30.0;

// What the one-bit coder is given for a recording.
struct SpeechTarget {
    // Cone levels to aim at (see one_bit_search): 0 at rest, around 1 while speaking.
    Signal levels;
    // The bits of the samples that do not fully sound, free_sample elsewhere: 0s where the
    // clip rests, and a ramp to and from rest as a share of 1s that follows the level, so
    // that the cone's mean level glides instead of stepping (a click).
    std::vector<std::int8_t> settled;
};

// The target for the recording. Each end gets end_rest_ms + ramp_ms more, so that a clip
// starts and ends at rest and two clips join without a click. With exact_samples the
// target has that length instead: a shorter recording is followed by rest, a longer one
// faded out and cut, and the rest and ramps lie inside.
SpeechTarget speech_target(const platform::WavAudio& recording, std::optional<std::size_t> exact_samples = {});

}  // namespace voice
