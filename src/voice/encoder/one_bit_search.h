// The one-bit coder: a look-ahead search (the M-algorithm) for the samples whose sound,
// filtered by an error weighting, comes closest to the target's. It keeps the 32 best
// sequences, extends each by a 0 and a 1 at every sample, and settles a sample for good
// once it lies 32 samples back, where the sequences still in the running agree on it.
// Looking ahead lets it shape its error far more steeply than a feedback loop could
// without going unstable.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace voice {

// Marks a sample whose bit the search chooses (see settled below).
constexpr std::int8_t free_sample = -1;

// The samples for target, 8 to a byte, most significant bit first, the last byte filled
// with 0s. The target is in cone levels: 0 at rest (a 0 bit), 2 fully out (a 1 bit), so
// that its sound is centred on 1 while it speaks. settled gives each sample's bit, 0 or 1,
// or free_sample where the search chooses; it is as long as target, or empty when every
// sample is free. weighting: at most 128 taps, the first applying to the newest error.
std::vector<std::uint8_t> one_bit_search(std::span<const double> target, std::span<const std::int8_t> settled,
                                         std::span<const double> weighting);

}  // namespace voice
