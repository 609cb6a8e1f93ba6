// How much a coding error costs at each frequency, as the one-bit coder weighs it: the
// speech band 150 - 4,300 Hz (where intelligibility is heard and measured) about 30 dB
// above the rest, the lowest frequencies held enough to keep the cone centred while it
// sounds, half the sample rate held enough that the error does not settle there as a
// whistle, and everything as the playback hears it (the speaker's low-pass near 4.3 kHz
// and the hold of each sample). The error is pushed where this is small: above the speech
// band, where the speaker plays it quietly, as a hiss.
#pragma once
#include <cstddef>

#include "voice/encoder/dsp.h"

namespace voice {

constexpr std::size_t weighting_taps = 128;

// The weighting as a minimum-phase filter of weighting_taps taps at the clip rate.
Signal error_weighting();

}  // namespace voice
