/*
 * Checks a recording against the encoder's bounds, encodes it, and warns about clips too long for
 * a quiz. encode_clip asks speech_target for one sample per bit (exact_bytes times eight), then
 * codes the target with one_bit_search against error_weighting's taps. Numbers in messages get
 * thousands separators.
 */
#include "voice/encoder/wav_to_clip.h"

#include "voice/encoder/error_weighting.h"
#include "voice/encoder/one_bit_search.h"
#include "voice/encoder/speech_target.h"
#include "voice/voice_playback.h"

namespace voice {

namespace {

std::string with_thousands(std::uint64_t n) {
    std::string digits = std::to_string(n);
    // Commas go in from the right every three digits: 384000 becomes "384,000", and at stops once
    // three or fewer digits lie ahead.
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

}  // namespace

std::optional<std::string> recording_problem(const platform::WavAudio& recording) {
    // The rate is checked first, so the later divisions by rate_hz never divide by zero.
    if (recording.rate_hz < lowest_recording_rate_hz || recording.rate_hz > highest_recording_rate_hz)
        return "its sample rate, " + with_thousands(recording.rate_hz) + " Hz, is not between " +
               with_thousands(lowest_recording_rate_hz) + " and " + with_thousands(highest_recording_rate_hz) + " Hz";
    if (recording.samples.empty()) return "it holds no sound";
    // Less would code to nothing but the rest at the clip's ends (many channels over few
    // bytes of data come to that).
    if (recording.samples.size() * 1000 < recording.rate_hz) return "it lasts less than a millisecond";
    // The division floors to whole seconds, so 299.9 s passes while exactly 300 s is refused.
    if (recording.samples.size() / recording.rate_hz >= longest_recording_s)
        return "it lasts more than " + std::to_string(longest_recording_s / 60) + " minutes";
    return std::nullopt;
}

std::vector<std::uint8_t> encode_clip(const platform::WavAudio& recording, std::optional<std::size_t> exact_bytes) {
    // Each sample is one bit, so N bytes need N * 8 samples.
    const SpeechTarget target = speech_target(recording, exact_bytes ? std::optional(*exact_bytes * 8) : std::nullopt);
    return one_bit_search(target.levels, target.settled, error_weighting());
}

std::optional<std::string> clip_length_warning(const std::string& clip_name, std::size_t bytes) {
    // A clip of exactly voice_file_buffer_bytes still fits and gets no warning.
    if (bytes <= voice_file_buffer_bytes) return std::nullopt;
    return "ovanvoice: warning: " + clip_name + " is " + std::to_string(bytes) +
           " bytes; a quiz's #V plays only its first " + std::to_string(voice_file_buffer_bytes) + " bytes (4.8 s)";
}

}  // namespace voice
