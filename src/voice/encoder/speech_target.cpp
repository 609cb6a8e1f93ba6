#include "voice/encoder/speech_target.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/resample/audio_resample.h"
#include "voice/encoder/one_bit_search.h"

namespace voice {

namespace {

constexpr double low_pass_hz = 4000.0;
constexpr double high_pass_hz = 80.0;
constexpr int flattening_order = 16;
constexpr double flattening_bandwidth = 0.99;  // < 1 leaves the flattening a little short of flat
constexpr double flattening_floor = 0.001;
// The speech's peak, in cone levels either side of the middle one: four times what the
// cone can swing.
constexpr double peak_level = 4.0;
constexpr double cut_fade_ms = 20.0;
// Pauses: runs of 10 ms frames this far below the loudest, lasting long enough.
constexpr double frame_ms = 10.0;
constexpr double pause_below_db = 40.0;
constexpr double pause_min_ms = 80.0;

void band_limit(Signal& s, double rate_hz) {
    // Two sections: fourth order, steep enough to keep the resampler free of alias.
    for (int i = 0; i < 2; ++i) Biquad::low_pass(low_pass_hz, rate_hz).run(s);
}

Signal at_clip_rate(const platform::WavAudio& recording) {
    Signal s(recording.samples.begin(), recording.samples.end());
    if (recording.rate_hz == 0) return {};
    band_limit(s, recording.rate_hz);
    const std::vector<float> narrow(s.begin(), s.end());
    const std::vector<float> resampled = platform::resample(narrow, recording.rate_hz, clip_rate_hz);
    s.assign(resampled.begin(), resampled.end());
    Biquad::high_pass(high_pass_hz, clip_rate_hz).run(s);
    band_limit(s, clip_rate_hz);
    return s;
}

void flatten_spectrum(Signal& s) {
    Signal a = prediction_error_filter(s, flattening_order, flattening_floor);
    for (std::size_t k = 1; k < a.size(); ++k) a[k] *= std::pow(flattening_bandwidth, double(k));
    for (std::size_t n = s.size(); n-- > 0;)
        for (std::size_t k = 1; k < a.size() && k <= n; ++k) s[n] += a[k] * s[n - k];
}

void set_peak(Signal& s, double level) {
    double peak = 0.0;
    for (double x : s) peak = std::max(peak, std::fabs(x));
    if (peak < 1e-9) return;  // silence stays silence
    for (double& x : s) x *= level / peak;
}

void fit_length(Signal& s, std::size_t samples) {
    if (s.size() > samples) {
        const std::size_t fade = std::min(samples, samples_in_ms(cut_fade_ms));
        for (std::size_t i = 0; i < fade; ++i) s[samples - 1 - i] *= double(i) / double(fade);
    }
    s.resize(samples, 0.0);
}

// 0 .. 1 along a raised cosine, for i of length.
double ramp(std::size_t i, std::size_t length) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * double(std::min(i, length)) / double(length));
}

// Whether each 10 ms frame is quiet: more than pause_below_db below the loudest frame.
std::vector<bool> quiet_frames(const Signal& s) {
    const std::size_t frame = samples_in_ms(frame_ms);
    std::vector<double> power((s.size() + frame - 1) / frame, 0.0);
    for (std::size_t i = 0; i < s.size(); ++i) power[i / frame] += s[i] * s[i];
    const double loudest = power.empty() ? 0.0 : *std::max_element(power.begin(), power.end());
    std::vector<bool> quiet(power.size());
    for (std::size_t f = 0; f < power.size(); ++f)
        quiet[f] = power[f] <= loudest * std::pow(10.0, -pause_below_db / 10.0);
    return quiet;
}

// How far each sample sounds: 0 at rest, 1 speaking. Pauses (and quiet stretches at the
// ends) rest, with a ramp inside the pause wherever it borders on sound; end_rest_ms at each
// end of the clip rest, and ramp up or down over the next ramp_ms.
Signal sounding(const Signal& s) {
    Signal level(s.size(), 1.0);
    const std::size_t frame = samples_in_ms(frame_ms), length = samples_in_ms(ramp_ms);
    const auto quiet = quiet_frames(s);
    for (std::size_t f = 0; f < quiet.size();) {
        std::size_t g = f;
        while (g < quiet.size() && quiet[g]) ++g;
        const std::size_t from = f * frame, to = std::min(s.size(), g * frame);
        const bool at_start = from == 0, at_end = to == s.size();
        if (g > f && (to - from >= samples_in_ms(pause_min_ms) || at_start || at_end)) {
            for (std::size_t i = from; i < to; ++i) {
                const double after_sound = at_start ? 0.0 : 1.0 - ramp(i - from, length);
                const double before_sound = at_end ? 0.0 : 1.0 - ramp(to - 1 - i, length);
                level[i] = std::max(after_sound, before_sound);
            }
        }
        f = std::max(g, f + 1);
    }
    const std::size_t rest = samples_in_ms(end_rest_ms);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::size_t to_end = s.size() - 1 - i;
        const double rising = i < rest ? 0.0 : ramp(i - rest, length);
        const double falling = to_end < rest ? 0.0 : ramp(to_end - rest, length);
        level[i] = std::min({level[i], rising, falling});
    }
    return level;
}

// The bits of the samples that do not fully sound: rest is 0s, and a ramp a share of
// 1s that follows the level (first-order sigma-delta), so that the cone's mean level
// glides to and from rest instead of stepping.
std::vector<std::int8_t> settled_bits(const Signal& level) {
    std::vector<std::int8_t> bits(level.size(), free_sample);
    double owed = 0.5;
    for (std::size_t i = 0; i < level.size(); ++i) {
        if (level[i] >= 1.0) {
            owed = 0.5;
            continue;
        }
        owed += level[i] / 2.0;
        const bool one = owed >= 1.0;
        owed -= one ? 1.0 : 0.0;
        bits[i] = one ? 1 : 0;
    }
    return bits;
}

}  // namespace

SpeechTarget speech_target(const platform::WavAudio& recording, std::optional<std::size_t> exact_samples) {
    Signal s = at_clip_rate(recording);
    const std::size_t margin = samples_in_ms(end_rest_ms + ramp_ms);
    if (exact_samples) {
        fit_length(s, *exact_samples);
    } else if (!s.empty()) {
        s.insert(s.begin(), margin, 0.0);
        s.resize(s.size() + margin, 0.0);
    }
    const Signal level = sounding(s);
    flatten_spectrum(s);
    set_peak(s, peak_level);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = level[i] * (1.0 + s[i]);
    return {std::move(s), settled_bits(level)};
}

}  // namespace voice
