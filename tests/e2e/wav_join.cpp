// wav_join: how a phrase of two clips jumps in level at its join, in a speaker capture
// (OVANTER_AUDIO=wav:PATH) that holds the phrase as its first sound. Prints
// "join <step> speech <step>": the largest change of the 1 ms level across 2 ms within
// 32 ms of the join, and elsewhere in the phrase's sound.
//
//   wav_join CAPTURE.wav PHRASE.voi FIRST_CLIP_BYTES
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/audio/wav_file.h"
#include "platform/files/whole_file.h"
#include "platform/run_error.h"
#include "platform/test_audio_analysis.h"

namespace {

constexpr std::size_t join_margin_ms = 32;
constexpr float sound_threshold = 1e-3f;

std::size_t first_sound(std::span<const float> s) {
    std::size_t i = 0;
    while (i < s.size() && std::fabs(s[i]) <= sound_threshold) ++i;
    return i;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s CAPTURE.wav PHRASE.voi FIRST_CLIP_BYTES\n", argv[0]);
        return 2;
    }
    const platform::WavDecodeResult wav = platform::read_wav_file(argv[1]);
    if (!wav.ok) {
        std::fprintf(stderr, "wav_join: %s\n", wav.error.c_str());
        return 1;
    }
    std::vector<std::uint8_t> phrase;
    try {
        phrase = platform::read_whole_file(argv[2], argv[2]);
    } catch (const platform::RunError& e) {
        std::fprintf(stderr, "wav_join: %s\n", e.report().c_str());
        return 1;
    }
    const auto first_bytes = std::strtoull(argv[3], nullptr, 10);
    // The capture's first sound is the phrase's: where the phrase starts follows from
    // where its own first sound lies.
    const std::span<const float> capture = wav.audio.samples;
    const std::size_t start = first_sound(capture) - first_sound(audio_analysis::sounded(phrase));
    const std::size_t per_ms = wav.audio.rate_hz / 1000;
    const std::size_t start_ms = start / per_ms;
    const auto steps = audio_analysis::join_steps(capture, wav.audio.rate_hz, start_ms,
                                                  start_ms + platform::clip_length_ms(first_bytes),
                                                  start_ms + platform::clip_length_ms(phrase.size()), join_margin_ms);
    std::printf("join %.5f speech %.5f\n", steps.join, steps.speech);
    return 0;
}
