#include "voice/encoder/error_weighting.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "platform/audio/fourier_transform.h"

namespace voice {

namespace {

struct Point {
    double hz;
    double db;
};

// The weighting before the playback's own response; straight lines in dB between points.
// It rises again towards half the sample rate: there the playback is quietest, and the
// error would gather into runs of alternating bits, a whistle, rather than spread.
constexpr Point weighting_points[] = {{0, 20},    {60, 20},   {100, 28}, {150, 32}, {600, 30},
                                      {3600, 30}, {4300, 20}, {4800, 0}, {6500, 0}, {8300, 35}};
constexpr double speaker_low_pass_hz = 4300.0;
constexpr std::size_t design_points = 8192;
constexpr std::size_t tapered_taps = 8;

double weighting_db(double hz) {
    const auto* next = std::find_if(std::begin(weighting_points), std::end(weighting_points),
                                    [hz](const Point& p) { return p.hz >= hz; });
    if (next == std::begin(weighting_points)) return next->db;
    if (next == std::end(weighting_points)) return std::prev(next)->db;
    const Point& before = *std::prev(next);
    return before.db + (next->db - before.db) * (hz - before.hz) / (next->hz - before.hz);
}

// The playback's magnitude: its second-order Butterworth low-pass and the sample hold.
double playback_gain(double hz) {
    const std::complex<double> s(0.0, 2.0 * std::numbers::pi * hz);
    const double wc = 2.0 * std::numbers::pi * speaker_low_pass_hz;
    const double low_pass = std::abs(wc * wc / (s * s + std::numbers::sqrt2 * wc * s + wc * wc));
    const double x = hz / clip_rate_hz;
    const double hold = x == 0.0 ? 1.0 : std::fabs(std::sin(std::numbers::pi * x) / (std::numbers::pi * x));
    return low_pass * hold;
}

}  // namespace

Signal error_weighting() {
    // A minimum-phase filter of the wanted magnitude, through the real cepstrum: the log
    // magnitude's cepstrum folded onto its causal half is that of the minimum-phase filter.
    constexpr std::size_t n = design_points;
    std::vector<std::complex<double>> a(n);
    for (std::size_t k = 0; k <= n / 2; ++k) {
        const double hz = double(k) * clip_rate_hz / double(n);
        const double gain = std::max(1e-4, std::pow(10.0, weighting_db(hz) / 20.0) * playback_gain(hz));
        a[k] = std::log(gain);
        if (k > 0 && k < n / 2) a[n - k] = a[k];
    }
    platform::fourier_transform(a, true);
    for (auto& c : a) c = c.real() / double(n);
    for (std::size_t k = 1; k < n / 2; ++k) a[k] *= 2.0;
    for (std::size_t k = n / 2 + 1; k < n; ++k) a[k] = 0.0;
    platform::fourier_transform(a);
    for (auto& c : a) c = std::exp(c);
    platform::fourier_transform(a, true);
    Signal taps(weighting_taps);
    for (std::size_t i = 0; i < taps.size(); ++i) taps[i] = a[i].real() / double(n);
    // The last taps fade out (the falling half of a Hann window), so the cut is smooth.
    for (std::size_t i = 0; i < tapered_taps; ++i) {
        const double x = double(tapered_taps + i) / double(2 * tapered_taps - 1);
        taps[weighting_taps - tapered_taps + i] *= 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * x);
    }
    return taps;
}

}  // namespace voice
