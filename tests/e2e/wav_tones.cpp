// wav_tones: lists the tones of a speaker capture (OVANTER_AUDIO=wav:PATH), one line each:
// "<start ms> <length ms> <pitch Hz>". A tone is a stretch of sound of one pitch: 10 ms of
// silence ends it, and so does a change of pitch (a tune that starts while the sound
// before it still fades is told from it).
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
// Periods further apart than this are of different pitches.
constexpr double pitch_step = 0.03;
// Periods of a new pitch in a row that start a new tone; fewer are a passing wobble.
constexpr std::size_t periods_to_change = 3;

struct Stretch {
    std::size_t start = 0;  // samples
    std::size_t end = 0;
};

bool same_pitch(double period, double other) { return std::fabs(period / other - 1.0) <= pitch_step; }

// The stretch split where its pitch changes, each part printed as a tone.
void print_tones(std::span<const float> samples, Stretch stretch, std::size_t per_ms, double rate) {
    const auto sound = samples.subspan(stretch.start, stretch.end - stretch.start);
    const std::vector<double> starts = audio_analysis::period_starts(sound);
    std::vector<std::size_t> splits;  // indices into starts where a new tone begins
    std::size_t run = 0;
    for (std::size_t i = 1; i + periods_to_change < starts.size(); ++i) {
        const double run_period = (starts[i] - starts[run]) / double(i - run);
        const double period = starts[i + 1] - starts[i];
        bool changed = !same_pitch(period, run_period);
        for (std::size_t k = 1; changed && k < periods_to_change; ++k)
            changed = same_pitch(starts[i + k + 1] - starts[i + k], period);
        if (changed) {
            splits.push_back(i);
            run = i;
        }
    }
    std::size_t from_sample = 0;
    std::size_t from_start = 0;
    splits.push_back(starts.size());
    for (const std::size_t split : splits) {
        const bool last = split == starts.size();
        const std::size_t to_sample = last ? sound.size() : static_cast<std::size_t>(starts[split]);
        const std::size_t crossings = (last ? starts.size() : split + 1) - from_start;
        double pitch = 0.0;
        if (crossings >= 2)
            pitch = rate * double(crossings - 1) / (starts[from_start + crossings - 1] - starts[from_start]);
        const std::size_t start_ms = (stretch.start + from_sample) / per_ms;
        const std::size_t end_ms = (stretch.start + to_sample + per_ms - 1) / per_ms;
        std::printf("%zu %zu %.0f\n", start_ms, end_ms - start_ms, pitch);
        from_sample = to_sample;
        from_start = split;
    }
}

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
        print_tones(samples, {start * per_ms, end * per_ms}, per_ms, wav.audio.rate_hz);
    }
    return 0;
}
