/*
 * Converts mono float samples from one rate to another through an SDL audio stream. It feeds the
 * input in pieces, drains whatever the stream has ready after each piece, and then flushes the
 * stream for the tail. An empty result stands for empty input, a zero or too-large rate, or a
 * stream SDL could not make or accept.
 */
#include "platform/audio_resample.h"

#include <SDL.h>

#include <limits>
#include <memory>

namespace platform {

namespace {

struct StreamFree {
    void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
};

// SDL takes lengths as int bytes: feed long recordings in pieces.
constexpr std::size_t piece_samples = 1 << 20;

}  // namespace

std::vector<float> resample(std::span<const float> samples, std::uint32_t from_hz, std::uint32_t to_hz) {
    if (samples.empty() || from_hz == 0 || to_hz == 0) return {};
    if (from_hz == to_hz) return {samples.begin(), samples.end()};
    // SDL takes rates as int, so a rate above the largest int is refused rather than cast.
    constexpr auto most = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    if (from_hz > most || to_hz > most) return {};
    const std::unique_ptr<SDL_AudioStream, StreamFree> stream(
        SDL_NewAudioStream(AUDIO_F32SYS, 1, static_cast<int>(from_hz), AUDIO_F32SYS, 1, static_cast<int>(to_hz)));
    if (!stream) return {};
    std::vector<float> out;
    // Reserves the expected length plus a margin: 1000 samples from 44100 to 48000 Hz give 1088
    // plus 64, 1152.
    out.reserve(static_cast<std::size_t>(double(samples.size()) * to_hz / from_hz) + 64);
    std::vector<float> piece(piece_samples);
    auto drain = [&] {
        for (;;) {
            const int got = SDL_AudioStreamGet(stream.get(), piece.data(), static_cast<int>(piece.size() * sizeof(float)));
            if (got <= 0) return;
            // got counts bytes, so dividing by sizeof(float) gives whole samples.
            out.insert(out.end(), piece.begin(), piece.begin() + got / static_cast<int>(sizeof(float)));
        }
    };
    for (std::size_t at = 0; at < samples.size(); at += piece_samples) {
        const std::size_t count = std::min(piece_samples, samples.size() - at);
        if (SDL_AudioStreamPut(stream.get(), samples.data() + at, static_cast<int>(count * sizeof(float))) != 0) return {};
        drain();
    }
    // Flushing pushes out samples the converter holds back while it waits for more input; without
    // it the end of the recording would be lost.
    SDL_AudioStreamFlush(stream.get());
    drain();
    return out;
}

}  // namespace platform
