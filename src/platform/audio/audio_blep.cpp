#include "platform/audio/audio_blep.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace platform {

namespace {

// Cut-off of the sinc as a fraction of the output rate: just under the Nyquist limit.
constexpr double cutoff = 0.44;

// Four-term Blackman-Harris window over [-1, 1].
double window(double u) {
    const double a = std::numbers::pi * (u + 1.0);
    return 0.35875 - 0.48829 * std::cos(a) + 0.14128 * std::cos(2 * a) - 0.01168 * std::cos(3 * a);
}

double windowed_sinc(double x) {
    const double u = x / BlepTable::half_taps;
    const double arg = 2.0 * cutoff * x;
    const double sinc = x == 0.0 ? 1.0 : std::sin(std::numbers::pi * arg) / (std::numbers::pi * arg);
    return sinc * window(u);
}

}  // namespace

const BlepTable& BlepTable::instance() {
    static const BlepTable table;
    return table;
}

BlepTable::BlepTable() {
    // Integrate the impulse with the trapezoid rule on a grid finer than the table, then
    // normalise so that the rise ends at exactly 1.
    constexpr int fine = 8;
    const int points = taps * phases * fine;
    const double dx = 1.0 / (phases * fine);
    std::vector<double> sum(static_cast<std::size_t>(points) + 1, 0.0);
    double previous = windowed_sinc(-half_taps);
    for (int i = 1; i <= points; ++i) {
        const double current = windowed_sinc(-half_taps + i * dx);
        sum[static_cast<std::size_t>(i)] = sum[static_cast<std::size_t>(i - 1)] + 0.5 * (previous + current) * dx;
        previous = current;
    }
    const double total = sum.back();
    for (std::size_t i = 0; i < table_.size(); ++i) table_[i] = static_cast<float>(sum[i * fine] / total);
}

float BlepTable::rise(double x) const {
    const double position = (x + half_taps) * phases;
    if (position <= 0.0) return 0.0f;
    if (position >= double(taps * phases)) return 1.0f;
    const auto index = static_cast<std::size_t>(position);
    const auto weight = static_cast<float>(position - double(index));
    return table_[index] + weight * (table_[index + 1] - table_[index]);
}

}  // namespace platform
