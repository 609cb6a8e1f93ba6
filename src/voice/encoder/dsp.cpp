/*
 * Builds the coefficients of one Butterworth biquad section with the bilinear transform, and finds
 * prediction-error coefficients with Levinson's recursion over the signal's autocorrelation.
 */
#include "voice/encoder/dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace voice {

Biquad Biquad::low_pass(double hz, double rate_hz) { return Biquad(hz, rate_hz, true); }
Biquad Biquad::high_pass(double hz, double rate_hz) { return Biquad(hz, rate_hz, false); }

Biquad::Biquad(double hz, double rate_hz, bool low) {
    // The cutoff is capped at 0.45 of the rate, so w stays below pi; for example, 4,000 Hz at an
    // 8,000 Hz rate is designed as 3,600 Hz.
    const double w = 2.0 * std::numbers::pi * std::min(hz, 0.45 * rate_hz) / rate_hz;
    const double alpha = std::sin(w) / std::numbers::sqrt2;  // Q = 1 / sqrt 2
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha;
    // The numerator is g times 1, 2, 1 for a low-pass and g times 1, -2, 1 for a high-pass, all
    // divided by a0 to normalise.
    const double g = low ? (1.0 - c) / 2.0 : (1.0 + c) / 2.0;
    b0_ = g / a0;
    b1_ = (low ? 2.0 * g : -2.0 * g) / a0;
    b2_ = g / a0;
    a1_ = -2.0 * c / a0;
    a2_ = (1.0 - alpha) / a0;
}

void Biquad::run(Signal& s) {
    // The state starts at zero on every call, so each run filters as if silence came before.
    double z1 = 0.0, z2 = 0.0;  // transposed direct form II
    for (double& x : s) {
        const double y = b0_ * x + z1;
        z1 = b1_ * x - a1_ * y + z2;
        z2 = b2_ * x - a2_ * y;
        x = y;
    }
}

Signal prediction_error_filter(const Signal& s, int order, double noise_floor) {
    Signal r(static_cast<std::size_t>(order) + 1, 0.0);
    for (std::size_t k = 0; k < r.size(); ++k)
        for (std::size_t i = k; i < s.size(); ++i) r[k] += s[i] * s[i - k];
    // The 1e-12 keeps error above zero for an all-zero signal, so the first division is finite.
    r[0] = r[0] * (1.0 + noise_floor) + 1e-12;
    Signal a(r.size(), 0.0);
    a[0] = 1.0;
    double error = r[0];
    for (std::size_t i = 1; i < r.size(); ++i) {
        double acc = r[i];
        for (std::size_t j = 1; j < i; ++j) acc += a[j] * r[i - j];
        const double k = -acc / error;
        // a is copied first, because updating a[j] reads a[i - j], which this loop may already
        // have overwritten.
        const Signal previous = a;
        for (std::size_t j = 1; j < i; ++j) a[j] = previous[j] + k * previous[i - j];
        a[i] = k;
        error *= 1.0 - k * k;
    }
    return a;
}

}  // namespace voice
