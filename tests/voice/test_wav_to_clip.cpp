#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "platform/audio/audio_synth.h"
#include "platform/test_audio_analysis.h"
#include "support/case_name.h"
#include "voice/encoder/error_weighting.h"
#include "voice/encoder/one_bit_search.h"
#include "voice/encoder/speech_target.h"
#include "voice/encoder/wav_to_clip.h"

namespace {

platform::WavAudio sine(double hz, std::uint32_t rate, double seconds, float level) {
    platform::WavAudio a;
    a.rate_hz = rate;
    a.samples.resize(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < a.samples.size(); ++i) {
        a.samples[i] = level * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * double(i) / rate));
    }
    return a;
}

// The level a clip's bits give the cone, sample by sample: 0 at rest, 2 fully out.
std::vector<double> cone_levels(const std::vector<std::uint8_t>& clip) {
    std::vector<double> levels;
    for (std::uint8_t byte : clip)
        for (int bit = 7; bit >= 0; --bit) levels.push_back((byte >> bit) & 1u ? 2.0 : 0.0);
    return levels;
}

std::vector<float> floats(const std::vector<double>& s) { return {s.begin(), s.end()}; }

// Of the speech band, 300 - 3,400 Hz, how far the coded levels stand above their error
// from the target, in dB.
double speech_band_snr_db(const std::vector<double>& target, const std::vector<double>& coded) {
    std::vector<float> error(target.size());
    for (std::size_t i = 0; i < target.size(); ++i) error[i] = static_cast<float>(coded[i] - target[i]);
    const double rate = voice::clip_rate_hz;
    return audio_analysis::dbfs(audio_analysis::band_rms(floats(target), rate, 300.0, 3400.0)) -
           audio_analysis::dbfs(audio_analysis::band_rms(error, rate, 300.0, 3400.0));
}

std::vector<double> tone_around_the_middle(double hz, double level, std::size_t samples) {
    std::vector<double> target(samples);
    for (std::size_t i = 0; i < samples; ++i)
        target[i] = 1.0 + level * std::sin(2.0 * std::numbers::pi * hz * double(i) / voice::clip_rate_hz);
    return target;
}

TEST(OneBitSearch, SilenceCodesToRest) {
    EXPECT_EQ(voice::one_bit_search(std::vector<double>(800, 0.0), {}, voice::error_weighting()),
              std::vector<std::uint8_t>(100, 0x00));
}

TEST(OneBitSearch, SettledSamplesKeepTheirBitsAmidSound) {
    const auto target = tone_around_the_middle(1000.0, 0.5, 803);
    std::vector<std::int8_t> settled(target.size(), voice::free_sample);
    std::fill(settled.begin() + 400, settled.begin() + 480, 0);
    std::fill(settled.begin() + 600, settled.begin() + 640, 1);
    std::fill(settled.begin() + 800, settled.end(), 1);
    const auto bits = voice::one_bit_search(target, settled, voice::error_weighting());
    ASSERT_EQ(bits.size(), 101u);
    for (std::size_t byte = 50; byte < 60; ++byte) EXPECT_EQ(bits[byte], 0x00) << byte;
    for (std::size_t byte = 75; byte < 80; ++byte) EXPECT_EQ(bits[byte], 0xFF) << byte;
    // A last partial byte is filled with rest.
    EXPECT_EQ(bits.back(), 0xE0);
}

TEST(OneBitSearch, ATargetAtTheMiddleLevelKeepsTheConeCentred) {
    const auto bits = voice::one_bit_search(std::vector<double>(8000, 1.0), {}, voice::error_weighting());
    int ones = 0;
    for (auto b : bits) ones += std::popcount(b);
    EXPECT_NEAR(ones, 4000, 400);
}

// A tone anywhere in the speech band comes out of the coder with its error below it.
class OneBitTone : public testing::TestWithParam<unsigned> {};
TEST_P(OneBitTone, StandsWellAboveItsErrorInTheSpeechBand) {
    const auto target = tone_around_the_middle(GetParam(), 0.5, 16'384);
    const auto coded = cone_levels(voice::one_bit_search(target, {}, voice::error_weighting()));
    EXPECT_GT(speech_band_snr_db(target, coded), 5.0);
}
INSTANTIATE_TEST_SUITE_P(Pitches, OneBitTone, testing::Values(300u, 1000u, 3000u), testing_support::value_name("Hz"));

class EncodeClip : public testing::TestWithParam<std::uint32_t> {};

TEST_P(EncodeClip, KeepsThePitchOfARecordingAtAnyRate) {
    const auto clip = voice::encode_clip(sine(440.0, GetParam(), 1.0, 0.5f));
    // A second of sound, and rest and a ramp at either end.
    const double ends_s = 2 * (voice::end_rest_ms + voice::ramp_ms) / 1000.0;
    EXPECT_NEAR(double(clip.size()), (1.0 + ends_s) * 16'572.0 / 8, 4);
    const auto s = audio_analysis::sounded(clip);
    const double pitch =
        audio_analysis::dominant_frequency(std::span<const float>(s).subspan(4800, 38'400), platform::output_rate_hz);
    EXPECT_NEAR(pitch, 440.0, 1.0);
}
INSTANTIATE_TEST_SUITE_P(Rates, EncodeClip, testing::Values(8000u, 16572u, 22050u, 44100u, 48000u),
                         testing_support::value_name("Hz"));

TEST(EncodeClip, ExactLengthPadsWithSilenceOrCuts) {
    const auto shorter = voice::encode_clip(sine(300.0, 22050, 0.5, 0.5f), 6020);
    ASSERT_EQ(shorter.size(), 6020u);
    // The padding is held at rest (all 0s), never the modulator's alternating whistle.
    for (std::size_t i = 5000; i < 6020; ++i) EXPECT_EQ(shorter[i], 0x00) << i;
    EXPECT_EQ(voice::encode_clip(sine(300.0, 22050, 5.0, 0.5f), 6020).size(), 6020u);
}

TEST(EncodeClip, EmptyOrSilentRecordingsGiveSilence) {
    EXPECT_TRUE(voice::encode_clip(platform::WavAudio{22050, {}}).empty());
    const auto quiet = voice::encode_clip(platform::WavAudio{22050, std::vector<float>(22050, 0.0f)}, 100);
    EXPECT_EQ(quiet, std::vector<std::uint8_t>(100, 0x00));
}

// Speech-like bursts with a pause between them: the pause, silent or merely quiet, is
// held at rest, and the bursts keep their level.
struct Pause {
    const char* name;
    float level;  // of the noise in the pause
};
class EncodeClipPause : public testing::TestWithParam<Pause> {};
TEST_P(EncodeClipPause, IsHeldAtRestAndPlaysSilent) {
    constexpr std::uint32_t rate = 22050;
    auto recording = sine(300.0, rate, 1.5, 0.5f);
    std::uint32_t noise = 12345;
    for (std::size_t i = rate / 2; i < rate; ++i) {
        noise = noise * 1664525u + 1013904223u;
        recording.samples[i] = GetParam().level * (float(noise >> 8) / float(1u << 23) - 1.0f);
    }
    const auto clip = voice::encode_clip(recording);
    // The middle of the pause, away from its edges and the filters' tails.
    for (std::size_t byte = 1300; byte < 1700; ++byte) ASSERT_EQ(clip[byte], 0x00) << byte;
    const auto s = audio_analysis::sounded(clip);
    const auto pause = std::span<const float>(s).subspan(28'000, 16'000);
    EXPECT_LT(audio_analysis::dbfs(audio_analysis::band_rms(pause, platform::output_rate_hz, 7000.0, 9000.0)), -50.0);
    const auto burst = std::span<const float>(s).subspan(56'000, 16'000);
    EXPECT_GT(audio_analysis::dbfs(audio_analysis::rms(burst)), -20.0);
}
INSTANTIATE_TEST_SUITE_P(Levels, EncodeClipPause, testing::Values(Pause{"silent", 0.0f}, Pause{"quiet_hiss", 0.003f}),
                         testing_support::case_name);

// Whatever the recording, the clip starts and ends at rest: all 0s in its first and last
// milliseconds, its last 5 ms well below the sound, and nothing after it, so that it starts
// and stops, and two clips join, without a click. Sound right up to the recording's ends
// (a clip trimmed to its speech) as well as padding and a cut.
struct ClipEnds {
    const char* name;
    double seconds;
    std::optional<std::size_t> exact_bytes;
};
class EncodeClipEnds : public testing::TestWithParam<ClipEnds> {};
TEST_P(EncodeClipEnds, AreAtRestAndSilent) {
    const auto clip = voice::encode_clip(sine(300.0, 22050, GetParam().seconds, 0.5f), GetParam().exact_bytes);
    ASSERT_GT(clip.size(), 100u);
    for (std::size_t byte : {std::size_t{0}, std::size_t{1}, clip.size() - 2, clip.size() - 1})
        EXPECT_EQ(clip[byte], 0x00) << byte;
    platform::SpeakerSynth synth;
    synth.apply({platform::SpeakerEvent::Kind::clip, 0, 0, clip.data(), clip.size()});
    const auto end = static_cast<std::size_t>(platform::clip_frames(clip.size()));
    std::vector<float> out(end + 4800);
    synth.render(out.data(), out.size());
    const auto peak_dbfs = [&](std::size_t from, std::size_t to) {
        float peak = 0.0f;
        for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::fabs(out[i]));
        return audio_analysis::dbfs(peak);
    };
    EXPECT_LT(peak_dbfs(end - platform::ms_to_frames(5), end), -25.0);
    EXPECT_LT(peak_dbfs(end + platform::ms_to_frames(3), out.size()), -60.0);
    EXPECT_GT(peak_dbfs(end / 2 - 2400, end / 2 + 2400), -12.0);
}
INSTANTIATE_TEST_SUITE_P(Recordings, EncodeClipEnds,
                         testing::Values(ClipEnds{"sound_to_both_ends", 0.5, std::nullopt},
                                         ClipEnds{"padded", 0.5, 2000}, ClipEnds{"cut", 1.0, 1000}),
                         testing_support::case_name);

// The farewell's recording, a spoken sentence: in the speech band the clip stands well
// above its error from what the coder aims at.
TEST(EncodeClip, ASentenceStandsAboveItsErrorInTheSpeechBand) {
    const auto recording =
        platform::read_wav_file(std::filesystem::path(OVANTER_SOURCE_DIR) / "bench/farewell_source.wav");
    ASSERT_TRUE(recording.ok);
    const auto target = voice::speech_target(recording.audio).levels;
    auto coded = cone_levels(voice::encode_clip(recording.audio));
    coded.resize(target.size());
    EXPECT_GT(speech_band_snr_db(target, coded), 5.0);
}

struct RecordingCase {
    const char* name;
    std::uint32_t rate_hz;
    std::size_t samples;
    const char* problem;  // "" : none
};
class RecordingProblem : public testing::TestWithParam<RecordingCase> {};
TEST_P(RecordingProblem, RefusesAbsurdRatesNoSoundAndLongRecordings) {
    const RecordingCase& c = GetParam();
    const auto problem = voice::recording_problem(platform::WavAudio{c.rate_hz, std::vector<float>(c.samples, 0.1f)});
    EXPECT_EQ(problem.value_or(""), c.problem);
}
INSTANTIATE_TEST_SUITE_P(
    Recordings, RecordingProblem,
    testing::Values(RecordingCase{"one_hertz", 1, 10, "its sample rate, 1 Hz, is not between 1,000 and 384,000 Hz"},
                    RecordingCase{"just_too_slow", 999, 10,
                                  "its sample rate, 999 Hz, is not between 1,000 and 384,000 Hz"},
                    RecordingCase{"slowest", 1000, 10, ""}, RecordingCase{"fastest", 384'000, 384, ""},
                    RecordingCase{"too_fast", 4'000'000'000u, 10,
                                  "its sample rate, 4,000,000,000 Hz, is not between 1,000 and 384,000 Hz"},
                    RecordingCase{"no_frames", 22050, 0, "it holds no sound"},
                    RecordingCase{"less_than_a_millisecond", 22050, 22, "it lasts less than a millisecond"},
                    RecordingCase{"a_millisecond", 22050, 23, ""},
                    RecordingCase{"almost_five_minutes", 1000, 299'999, ""},
                    RecordingCase{"five_minutes", 1000, 300'000, "it lasts more than 5 minutes"}),
    testing_support::case_name);

struct LengthWarning {
    const char* name;
    std::size_t bytes;
    const char* warning;  // empty: none
};
class ClipLengthWarning : public testing::TestWithParam<LengthWarning> {};
TEST_P(ClipLengthWarning, OnlyForClipsAQuizCutsShort) {
    const auto warning = voice::clip_length_warning("long.voi", GetParam().bytes);
    EXPECT_EQ(warning.value_or(""), GetParam().warning);
}
INSTANTIATE_TEST_SUITE_P(
    Sizes, ClipLengthWarning,
    testing::Values(
        LengthWarning{"fits", 10'000, ""},
        LengthWarning{
            "one_byte_over", 10'001,
            "ovanvoice: warning: long.voi is 10001 bytes; a quiz's #V plays only its first 10000 bytes (4.8 s)"}),
    testing_support::case_name);

}  // namespace
