// The signal processing the clip encoder is built from: the clip rate, second-order
// filter sections and linear prediction. Signals are plain vectors of doubles at the clip
// rate unless a rate is given.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/speaker.h"

namespace voice {

using Signal = std::vector<double>;

// The clip rate, 1,193,182 / 72, to the nearest whole sample per second.
constexpr std::uint32_t clip_rate_hz =
    (platform::timer_clock_hz + platform::clip_sample_divisor / 2) / platform::clip_sample_divisor;

constexpr std::size_t samples_in_ms(double ms, double rate_hz = clip_rate_hz) {
    return static_cast<std::size_t>(ms * rate_hz / 1000.0);
}

// A second-order Butterworth section (bilinear transform), run in place.
class Biquad {
public:
    static Biquad low_pass(double hz, double rate_hz);
    static Biquad high_pass(double hz, double rate_hz);
    void run(Signal& s);

private:
    Biquad(double hz, double rate_hz, bool low);
    double b0_, b1_, b2_, a1_, a2_;
};

// The prediction-error filter of the given order for the whole signal (autocorrelation
// method, Levinson's recursion): a[0] = 1, and s[n] + sum a[k] s[n - k] is what the
// signal's spectral envelope does not predict. noise_floor raises the zero-lag term by
// that fraction, so that bands where the signal is silent are not boosted without end.
Signal prediction_error_filter(const Signal& s, int order, double noise_floor);

}  // namespace voice
