/*
 * Computes the discrete Fourier transform in place with an iterative radix-2 scheme: the entries
 * are first put into bit-reversed index order, then combined by butterfly passes whose length
 * doubles from 2 up to n.
 */
#include "platform/audio/fourier_transform.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace platform {

void fourier_transform(std::vector<std::complex<double>>& a, bool inverse) {
    // Radix 2, in place: the bit-reversed order first, then butterflies of growing length.
    const std::size_t n = a.size();
    // j holds the bit reversal of i, stepped by adding one from the top bit down. Swapping only
    // when i < j exchanges each pair once; for n = 8, i = 1 gives j = 4.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        // The sign of the angle picks the forward or the inverse rotation.
        const double angle = (inverse ? 2.0 : -2.0) * std::numbers::pi / double(length);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> w(1.0);
            for (std::size_t k = 0; k < length / 2; ++k) {
                const auto u = a[i + k];
                const auto v = a[i + k + length / 2] * w;
                a[i + k] = u + v;
                a[i + k + length / 2] = u - v;
                w *= step;
            }
        }
    }
}

}  // namespace platform
