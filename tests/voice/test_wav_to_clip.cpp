#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>

#include "platform/audio/audio_synth.h"
#include "platform/test_audio_analysis.h"
#include "support/case_name.h"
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

// The clip as the speaker sounds it.
std::vector<float> sounded(const std::vector<std::uint8_t>& clip) {
    platform::SpeakerSynth synth;
    synth.apply({platform::SpeakerEvent::Kind::clip, 0, 0, clip.data(), clip.size()});
    std::vector<float> out(platform::clip_frames(clip.size()));
    synth.render(out.data(), out.size());
    return out;
}

TEST(SigmaDelta, SilenceAlternatesAndFullScaleHolds) {
    EXPECT_EQ(voice::sigma_delta_bits(std::vector<float>(16, 0.0f)), (std::vector<std::uint8_t>{0xAA, 0xAA}));
    EXPECT_EQ(voice::sigma_delta_bits(std::vector<float>(16, 1.0f)), (std::vector<std::uint8_t>{0xFF, 0xFF}));
    EXPECT_EQ(voice::sigma_delta_bits(std::vector<float>(8, -1.0f)), (std::vector<std::uint8_t>{0x00}));
    // Half scale: three ones in four.
    const auto half = voice::sigma_delta_bits(std::vector<float>(800, 0.5f));
    int ones = 0;
    for (auto b : half) ones += std::popcount(b);
    EXPECT_NEAR(ones, 600, 2);
    // A last partial byte is filled with silence, never left unset.
    EXPECT_EQ(voice::sigma_delta_bits(std::vector<float>(3, 1.0f)).size(), 1u);
}

class EncodeClip : public testing::TestWithParam<std::uint32_t> {};

TEST_P(EncodeClip, KeepsThePitchOfARecordingAtAnyRate) {
    const auto clip = voice::encode_clip(sine(440.0, GetParam(), 1.0, 0.5f));
    EXPECT_NEAR(double(clip.size()), 16'572.0 / 8, 4);
    const auto s = sounded(clip);
    const double pitch = audio_analysis::dominant_frequency(std::span<const float>(s).subspan(4800, 38'400), platform::output_rate_hz);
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
    const auto s = sounded(clip);
    const auto pause = std::span<const float>(s).subspan(28'000, 16'000);
    EXPECT_LT(audio_analysis::dbfs(audio_analysis::band_rms(pause, platform::output_rate_hz, 7000.0, 9000.0)), -50.0);
    const auto burst = std::span<const float>(s).subspan(56'000, 16'000);
    EXPECT_GT(audio_analysis::dbfs(audio_analysis::rms(burst)), -20.0);
}
INSTANTIATE_TEST_SUITE_P(Levels, EncodeClipPause, testing::Values(Pause{"silent", 0.0f}, Pause{"quiet_hiss", 0.003f}),
                         testing_support::case_name);

// A clip padded to its length ends at rest: no click when the speaker lets go of it.
TEST(EncodeClip, PaddedClipEndsWithoutAClick) {
    const auto clip = voice::encode_clip(sine(300.0, 22050, 0.5, 0.5f), 2000);
    platform::SpeakerSynth synth;
    synth.apply({platform::SpeakerEvent::Kind::clip, 0, 0, clip.data(), clip.size()});
    const auto end = static_cast<std::size_t>(platform::clip_frames(clip.size()));
    std::vector<float> out(end + 4800);
    synth.render(out.data(), out.size());
    float peak = 0.0f;
    for (std::size_t i = end - 240; i < out.size(); ++i) peak = std::max(peak, std::fabs(out[i]));
    EXPECT_LT(audio_analysis::dbfs(peak), -40.0);
}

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
    testing::Values(LengthWarning{"fits", 10'000, ""},
                    LengthWarning{"one_byte_over", 10'001,
                                  "ovanvoice: warning: long.voi is 10001 bytes; a quiz's #V plays only its first 10000 bytes (4.8 s)"}),
    testing_support::case_name);

}  // namespace
