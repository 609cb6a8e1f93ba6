// wav_tones: lists the tones of a speaker capture (OVANTER_AUDIO=wav:PATH), one line each:
// "<start ms> <length ms> <pitch Hz>". A tone is a stretch of sound; 10 ms of silence
// ends it.
//
//   wav_tones FILE.wav
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <vector>

#include "platform/audio/wav_file.h"
#include "platform/test_audio_analysis.h"

namespace {

constexpr std::size_t silence_to_end_ms = 10;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.wav\n", argv[0]);
        return 2;
    }
    const platform::WavDecodeResult wav = platform::read_wav_file(argv[1]);
    if (!wav.ok) {
        std::fprintf(stderr, "wav_tones: %s\n", wav.error.c_str());
        return 1;
    }
    const std::span<const float> samples = wav.audio.samples;
    const std::size_t per_ms = wav.audio.rate_hz / 1000;
    if (per_ms == 0) return 1;
    const std::size_t total_ms = samples.size() / per_ms;
    std::vector<double> level(total_ms);
    double loudest = 0.0;
    for (std::size_t ms = 0; ms < total_ms; ++ms) {
        level[ms] = audio_analysis::rms(samples.subspan(ms * per_ms, per_ms));
        loudest = std::max(loudest, level[ms]);
    }
    const double threshold = loudest / 10.0;
    std::size_t ms = 0;
    while (ms < total_ms) {
        if (level[ms] <= threshold) {
            ++ms;
            continue;
        }
        const std::size_t start = ms;
        std::size_t end = ms + 1;
        for (std::size_t quiet = 0; ms < total_ms && quiet < silence_to_end_ms; ++ms) {
            if (level[ms] > threshold) {
                quiet = 0;
                end = ms + 1;
            } else {
                ++quiet;
            }
        }
        const auto tone = samples.subspan(start * per_ms, (end - start) * per_ms);
        std::printf("%zu %zu %.0f\n", start, end - start, audio_analysis::measured_pitch(tone, wav.audio.rate_hz));
    }
    return 0;
}
