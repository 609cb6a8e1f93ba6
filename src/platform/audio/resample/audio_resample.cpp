/*
 * Converts a mono float recording from one sample rate to another with libsamplerate's one-shot
 * converter, keeping the frame counts it is given within its long-typed fields.
 */
#include "platform/audio/resample/audio_resample.h"

#include <samplerate.h>

#include <limits>

namespace platform {

std::vector<float> resample(std::span<const float> samples, std::uint32_t from_hz, std::uint32_t to_hz) {
    if (samples.empty() || from_hz == 0 || to_hz == 0) return {};
    if (from_hz == to_hz) return {samples.begin(), samples.end()};
    // Frame counts reach libsamplerate as long; a quarter of long's range keeps both counts within
    // it.
    constexpr auto most = static_cast<std::size_t>(std::numeric_limits<long>::max() / 4);
    const double ratio = double(to_hz) / double(from_hz);
    const auto wanted = static_cast<std::size_t>(double(samples.size()) * ratio + 0.5);
    if (samples.size() > most || wanted > most) return {};
    // One spare frame gives the converter room beyond the rounded estimate. The result is cut to
    // wanted or to what was generated, whichever is fewer; 1000 frames from 44100 to 48000 Hz give
    // wanted = 1088.
    std::vector<float> out(wanted + 1);
    SRC_DATA data{};
    data.data_in = samples.data();
    data.input_frames = static_cast<long>(samples.size());
    data.data_out = out.data();
    data.output_frames = static_cast<long>(out.size());
    data.src_ratio = ratio;
    if (src_simple(&data, SRC_SINC_BEST_QUALITY, 1) != 0) return {};
    out.resize(std::min(wanted, static_cast<std::size_t>(data.output_frames_gen)));
    return out;
}

}  // namespace platform
