// The discrete Fourier transform, for the clip encoder's filter design and for measuring
// sound in the tests and benchmarks.
#pragma once
#include <complex>
#include <vector>

namespace platform {

// Transforms a in place (its inverse, unscaled, when inverse is set); a's size must be a
// power of two.
void fourier_transform(std::vector<std::complex<double>>& a, bool inverse = false);

}  // namespace platform
