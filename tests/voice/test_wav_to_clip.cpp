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

}  // namespace
