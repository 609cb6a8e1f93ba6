#include "voice/encoder/wav_to_clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/resample/audio_resample.h"
#include "platform/speaker.h"
#include "voice/voice_playback.h"

namespace voice {

namespace {

// The clip rate, 1,193,182 / 72, to the nearest whole sample per second.
constexpr std::uint32_t clip_rate_hz = (platform::timer_clock_hz + platform::clip_sample_divisor / 2) / platform::clip_sample_divisor;
constexpr double low_pass_hz = 4000.0;
constexpr double high_pass_hz = 80.0;
// The recording's peak goes to 1.4 times full scale: the modulator clips the rare peaks,
// and speech stands further above the modulator's noise.
constexpr float peak_level = 1.4f;
constexpr double cut_fade_ms = 20.0;
constexpr double butterworth_q = 1.0 / std::numbers::sqrt2;
// Pauses: 10 ms frames quieter than this (relative to full scale, after normalising) for
// at least pause_min_ms are held at the resting level; the hold fades in and out over
// hold_ramp_ms inside the pause, so that speech is never touched.
constexpr double frame_ms = 10.0;
constexpr double quiet_level = 0.05;
constexpr double pause_min_ms = 20.0;
constexpr double hold_ramp_ms = 3.0;
constexpr std::size_t ms_samples(double ms) { return static_cast<std::size_t>(ms * clip_rate_hz / 1000.0); }

// A second-order section (bilinear transform of a Butterworth pole pair).
class Biquad {
public:
    static Biquad low_pass(double hz, double rate) { return Biquad(hz, rate, true); }
    static Biquad high_pass(double hz, double rate) { return Biquad(hz, rate, false); }
    void run(std::vector<float>& s) {
        for (float& x : s) {
            const double in = x;
            const double out = b0_ * in + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
            x2_ = x1_;
            x1_ = in;
            y2_ = y1_;
            y1_ = out;
            x = static_cast<float>(out);
        }
    }

private:
    Biquad(double hz, double rate, bool low) {
        const double w = 2.0 * std::numbers::pi * std::min(hz, 0.45 * rate) / rate;
        const double alpha = std::sin(w) / (2.0 * butterworth_q);
        const double c = std::cos(w);
        const double a0 = 1.0 + alpha;
        const double g = low ? (1.0 - c) / 2.0 : (1.0 + c) / 2.0;
        b0_ = g / a0;
        b1_ = (low ? 2.0 * g : -2.0 * g) / a0;
        b2_ = g / a0;
        a1_ = -2.0 * c / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

void band_limit(std::vector<float>& s, double rate) {
    // Two sections: fourth order, steep enough to keep the resampler free of alias.
    for (int i = 0; i < 2; ++i) Biquad::low_pass(low_pass_hz, rate).run(s);
}

void normalise(std::vector<float>& s) {
    float peak = 0.0f;
    for (float x : s) peak = std::max(peak, std::fabs(x));
    if (peak < 1e-6f) return;  // silence stays silence
    for (float& x : s) x *= peak_level / peak;
}

void fit_length(std::vector<float>& s, std::size_t samples) {
    if (s.size() > samples) {
        s.resize(samples);
        const auto fade = std::min(samples, static_cast<std::size_t>(cut_fade_ms * clip_rate_hz / 1000.0));
        for (std::size_t i = 0; i < fade; ++i) s[samples - 1 - i] *= float(i) / float(fade);
    }
    s.resize(samples, 0.0f);
}

// Whether each 10 ms frame is quiet.
std::vector<bool> quiet_frames(const std::vector<float>& s) {
    const std::size_t frame = ms_samples(frame_ms);
    std::vector<bool> quiet((s.size() + frame - 1) / frame);
    for (std::size_t f = 0; f < quiet.size(); ++f) {
        const std::size_t end = std::min(s.size(), (f + 1) * frame);
        double sum = 0.0;
        for (std::size_t i = f * frame; i < end; ++i) sum += double(s[i]) * double(s[i]);
        quiet[f] = std::sqrt(sum / double(end - f * frame)) < quiet_level;
    }
    return quiet;
}

// How far each sample is held at rest, 0 (as recorded) to 1 (held): pauses of quiet frames
// long enough, with a raised-cosine ramp at each side that borders on sound.
std::vector<float> hold_weights(const std::vector<float>& s) {
    const std::size_t frame = ms_samples(frame_ms);
    const std::size_t ramp = ms_samples(hold_ramp_ms);
    const auto quiet = quiet_frames(s);
    std::vector<float> hold(s.size(), 0.0f);
    for (std::size_t f = 0; f < quiet.size();) {
        if (!quiet[f]) {
            ++f;
            continue;
        }
        std::size_t g = f;
        while (g < quiet.size() && quiet[g]) ++g;
        const std::size_t from = f * frame, to = std::min(s.size(), g * frame);
        const bool at_start = from == 0, at_end = to == s.size();
        if (to - from >= ms_samples(pause_min_ms) || ((at_start || at_end) && to - from > 2 * ramp)) {
            for (std::size_t i = from; i < to; ++i) {
                const std::size_t in = at_start ? ramp : i - from, out = at_end ? ramp : to - 1 - i;
                const double x = std::min<double>(1.0, double(std::min(in, out)) / double(ramp));
                hold[i] = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
            }
        }
        f = g;
    }
    return hold;
}

// Pauses move towards the resting level (every sample 0: the cone at rest), so that they
// play silent instead of as the modulator's whistle at half the sample rate.
void hold_pauses(std::vector<float>& s) {
    const auto hold = hold_weights(s);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = (1.0f - hold[i]) * s[i] - hold[i];
}

}  // namespace

std::vector<std::uint8_t> sigma_delta_bits(const std::vector<float>& samples) {
    std::vector<std::uint8_t> bits((samples.size() + 7) / 8, 0);
    double integral = 0.0;
    double output = 0.0;
    for (std::size_t i = 0; i < bits.size() * 8; ++i) {
        const double in = i < samples.size() ? std::clamp(double(samples[i]), -1.0, 1.0) : -1.0;
        integral += in - output;
        output = integral >= 0.0 ? 1.0 : -1.0;
        if (output > 0.0) bits[i / 8] = static_cast<std::uint8_t>(bits[i / 8] | (0x80u >> (i % 8)));
    }
    return bits;
}

std::optional<std::string> clip_length_warning(const std::string& clip_name, std::size_t bytes) {
    if (bytes <= voice_file_buffer_bytes) return std::nullopt;
    return "ovanvoice: warning: " + clip_name + " is " + std::to_string(bytes) + " bytes; a quiz's #V plays only its first " +
           std::to_string(voice_file_buffer_bytes) + " bytes (4.8 s)";
}

std::vector<std::uint8_t> encode_clip(const platform::WavAudio& recording, std::optional<std::size_t> exact_bytes) {
    std::vector<float> s = recording.samples;
    if (recording.rate_hz != 0) {
        band_limit(s, recording.rate_hz);
        s = platform::resample(s, recording.rate_hz, clip_rate_hz);
    } else {
        s.clear();
    }
    Biquad::high_pass(high_pass_hz, clip_rate_hz).run(s);
    band_limit(s, clip_rate_hz);
    normalise(s);
    if (exact_bytes) fit_length(s, *exact_bytes * 8);
    hold_pauses(s);
    return sigma_delta_bits(s);
}

}  // namespace voice
