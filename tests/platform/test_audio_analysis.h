// Measurements on rendered or captured speaker sound, shared by the tests and the
// benchmarks: pitch, levels, where sound starts and ends, and what lies between the
// harmonics of a square wave.
#pragma once
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/audio_synth.h"
#include "platform/audio/audio_timing.h"
#include "platform/audio/fourier_transform.h"

namespace audio_analysis {

// Where a speaker tone's periods begin, in samples: its rising crossings (linearly
// interpolated) of a third of its peak, each counted only after the wave has gone below
// minus that level, since low notes through the speaker's high-pass are spikes that hover
// around zero between edges.
inline std::vector<double> period_starts(std::span<const float> s) {
    float peak = 0.0f;
    for (float x : s) peak = std::max(peak, std::fabs(x));
    const float level = peak / 3.0f;
    std::vector<double> starts;
    bool armed = false;
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (s[i] < -level) armed = true;
        if (armed && s[i - 1] < level && s[i] >= level) {
            armed = false;
            starts.push_back(double(i - 1) + double(level - s[i - 1]) / double(s[i] - s[i - 1]));
        }
    }
    return starts;
}

// Mean pitch of a steady tone from its period starts.
inline double measured_pitch(std::span<const float> s, double rate) {
    const std::vector<double> starts = period_starts(s);
    if (starts.size() < 2) return 0.0;
    return rate * double(starts.size() - 1) / (starts.back() - starts.front());
}

inline double rms(std::span<const float> s) {
    if (s.empty()) return 0.0;
    double sum = 0.0;
    for (float x : s) sum += double(x) * double(x);
    return std::sqrt(sum / double(s.size()));
}

inline double dbfs(double level) { return level <= 0.0 ? -400.0 : 20.0 * std::log10(level); }

struct Bounds {
    std::size_t first = 0;
    std::size_t last = 0;  // one past the last
    bool found = false;
};

// The first and last samples whose magnitude exceeds threshold.
inline Bounds sound_bounds(std::span<const float> s, float threshold) {
    Bounds b;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (std::fabs(s[i]) > threshold) {
            if (!b.found) b.first = i;
            b.found = true;
            b.last = i + 1;
        }
    }
    return b;
}

inline void fft(std::vector<std::complex<double>>& a) { platform::fourier_transform(a); }

// The frequency of the strongest component above min_hz (a zero-padded, windowed FFT
// with parabolic interpolation of the peak).
inline double dominant_frequency(std::span<const float> s, double rate, double min_hz = 50.0) {
    std::size_t n = 1;
    while (n < 4 * s.size()) n *= 2;
    std::vector<std::complex<double>> a(n);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(s.size()));
        a[i] = double(s[i]) * w;
    }
    fft(a);
    const double bin_hz = rate / double(n);
    std::size_t best = std::max<std::size_t>(1, static_cast<std::size_t>(min_hz / bin_hz));
    for (std::size_t k = best; k + 1 < n / 2; ++k)
        if (std::abs(a[k]) > std::abs(a[best])) best = k;
    const double l = std::abs(a[best - 1]), c = std::abs(a[best]), r = std::abs(a[best + 1]);
    const double shift = (l - r) / (2.0 * (l - 2.0 * c + r));
    return (double(best) + (std::isfinite(shift) ? shift : 0.0)) * bin_hz;
}

// Power of everything that is not a harmonic of pitch (nor DC), relative to the power of
// the fundamental, in dB, over the whole band up to half the rate. Uses the first 2^k
// samples with a Blackman-Harris window.
inline double alias_level_db(std::span<const float> s, double rate, double pitch) {
    std::size_t n = 1;
    while (n * 2 <= s.size()) n *= 2;
    std::vector<std::complex<double>> a(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double p = 2.0 * std::numbers::pi * double(i) / double(n);
        const double w = 0.35875 - 0.48829 * std::cos(p) + 0.14128 * std::cos(2 * p) - 0.01168 * std::cos(3 * p);
        a[i] = double(s[i]) * w;
    }
    fft(a);
    const double bin_hz = rate / double(n);
    constexpr double guard_bins = 6.0;  // the window's main lobe
    double fundamental = 0.0, other = 0.0;
    for (std::size_t k = 1; k < n / 2; ++k) {
        const double f = double(k) * bin_hz;
        const double power = std::norm(a[k]);
        const double harmonic = std::round(f / pitch);
        const bool near_harmonic = harmonic >= 1.0 && std::fabs(f - harmonic * pitch) <= guard_bins * bin_hz;
        if (f <= guard_bins * bin_hz) continue;  // DC and the high-pass's tail
        if (near_harmonic && harmonic == 1.0) fundamental += power;
        else if (!near_harmonic) other += power;
    }
    return 10.0 * std::log10(std::max(other, 1e-30) / std::max(fundamental, 1e-30));
}

// RMS of the part of s between low_hz and high_hz (a Hann-windowed FFT of the whole span,
// zero-padded to a power of two; Parseval with the window's power).
inline double band_rms(std::span<const float> s, double rate, double low_hz, double high_hz) {
    if (s.empty()) return 0.0;
    std::size_t n = 1;
    while (n < s.size()) n *= 2;
    std::vector<std::complex<double>> a(n);
    double window_power = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * (double(i) + 0.5) / double(s.size()));
        a[i] = double(s[i]) * w;
        window_power += w * w;
    }
    fft(a);
    double power = 0.0;
    for (std::size_t k = 1; k < n / 2; ++k) {
        const double f = double(k) * rate / double(n);
        if (f >= low_hz && f <= high_hz) power += std::norm(a[k]);
    }
    return std::sqrt(2.0 * power / (double(n) * window_power));
}

// band_rms of each whole frame of frame_seconds.
inline std::vector<double> band_envelope(std::span<const float> s, double rate, double frame_seconds, double low_hz,
                                         double high_hz) {
    const auto frame = static_cast<std::size_t>(rate * frame_seconds);
    std::vector<double> out;
    for (std::size_t at = 0; frame > 0 && at + frame <= s.size(); at += frame)
        out.push_back(band_rms(s.subspan(at, frame), rate, low_hz, high_hz));
    return out;
}

// Pearson correlation of the first min(a, b) values.
inline double correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    if (n < 2) return 0.0;
    double ma = 0.0, mb = 0.0;
    for (std::size_t i = 0; i < n; ++i) ma += a[i], mb += b[i];
    ma /= double(n);
    mb /= double(n);
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return aa > 0.0 && bb > 0.0 ? ab / std::sqrt(aa * bb) : 0.0;
}

// A clip as the speaker sounds it, from its first sample to its last.
inline std::vector<float> sounded(std::span<const std::uint8_t> clip) {
    platform::SpeakerSynth synth;
    synth.apply({platform::SpeakerEvent::Kind::clip, 0, 0, clip.data(), clip.size()});
    std::vector<float> out(platform::clip_frames(clip.size()));
    synth.render(out.data(), out.size());
    return out;
}

// How a sound's level moves: for each millisecond, the change of its RMS level over 1 ms
// across the next 2 ms. A click from rest is a step well above those of speech.
inline std::vector<double> level_steps(std::span<const float> s, double rate) {
    const auto per_ms = static_cast<std::size_t>(rate / 1000.0);
    std::vector<double> level;
    for (std::size_t at = 0; per_ms > 0 && at + per_ms <= s.size(); at += per_ms)
        level.push_back(rms(s.subspan(at, per_ms)));
    std::vector<double> steps;
    for (std::size_t ms = 0; ms + 2 < level.size(); ++ms) steps.push_back(std::fabs(level[ms + 2] - level[ms]));
    return steps;
}

struct JoinSteps {
    double join = 0.0;    // the largest step within margin_ms of the join
    double speech = 0.0;  // the largest elsewhere in the two clips
};

// Two clips played one after the other, from start_ms to end_ms of s, the second from
// join_ms: the largest level steps at their join and in their speech (the outer margin_ms
// of the pair left out, where each clip starts or ends).
inline JoinSteps join_steps(std::span<const float> s, double rate, std::size_t start_ms, std::size_t join_ms,
                            std::size_t end_ms, std::size_t margin_ms) {
    const auto steps = level_steps(s, rate);
    JoinSteps out;
    for (std::size_t ms = start_ms + margin_ms; ms + margin_ms < end_ms && ms < steps.size(); ++ms) {
        double& largest = ms + margin_ms >= join_ms && ms < join_ms + margin_ms ? out.join : out.speech;
        largest = std::max(largest, steps[ms]);
    }
    return out;
}

}  // namespace audio_analysis
