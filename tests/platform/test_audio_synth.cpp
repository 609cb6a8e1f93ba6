#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "platform/audio/audio_queue.h"
#include "platform/audio/audio_synth.h"
#include "platform/audio/audio_timeline.h"
#include "platform/test_audio_analysis.h"
#include "support/case_name.h"

namespace {

using platform::SpeakerEvent;
using platform::SpeakerSynth;
using testing_support::PrintTo;

std::vector<float> render(SpeakerSynth& synth, std::size_t frames) {
    std::vector<float> out(frames);
    synth.render(out.data(), out.size());
    return out;
}

std::span<const float> part(const std::vector<float>& s, std::size_t from, std::size_t to) {
    return std::span<const float>(s).subspan(from, to - from);
}

TEST(FramePoint, AdvancesByTicksWithoutDrift) {
    // 100,000 half periods of divisor 4554 land exactly where one multiplication says.
    platform::FramePoint point(1000, platform::tone_clock_hz);
    for (int i = 0; i < 100'000; ++i) point.advance_ticks(2277);
    const std::uint64_t scaled = 100'000ull * 2277 * platform::output_rate_hz;
    EXPECT_EQ(point.whole(), 1000 + scaled / platform::tone_clock_hz);
    EXPECT_EQ(point.ceiling(), point.whole() + (scaled % platform::tone_clock_hz ? 1 : 0));
}

struct DivisorCase {
    unsigned hz;
    std::uint32_t divisor;
};
std::string case_name_of(const DivisorCase& c) { return "Hz" + std::to_string(c.hz); }
class ToneDivisor : public testing::TestWithParam<DivisorCase> {};
TEST_P(ToneDivisor, IsTheTimerDivisorAndNeverZero) {
    EXPECT_EQ(platform::tone_divisor(GetParam().hz), GetParam().divisor);
}
INSTANTIATE_TEST_SUITE_P(Hz, ToneDivisor,
                         testing::Values(DivisorCase{262, 4554}, DivisorCase{7902, 150}, DivisorCase{19, 62799},
                                         DivisorCase{18, 65536}, DivisorCase{0, 65536}, DivisorCase{1, 65536},
                                         DivisorCase{1'193'181, 1}, DivisorCase{4'000'000'000u, 1}),
                         testing_support::case_name);

class TonePitch : public testing::TestWithParam<unsigned> {};
TEST_P(TonePitch, IsTheTimerClockOverTheDivisor) {
    SpeakerSynth synth;
    const std::uint32_t divisor = platform::tone_divisor(GetParam());
    synth.apply({SpeakerEvent::Kind::tone, 0, divisor});
    const auto out = render(synth, 48'000);
    const double pitch = audio_analysis::measured_pitch(part(out, 4800, out.size()), platform::output_rate_hz);
    EXPECT_NEAR(pitch / platform::tone_pitch_hz(divisor), 1.0, 1e-4);
}
INSTANTIATE_TEST_SUITE_P(Hz, TonePitch, testing::Values(33u, 262u, 440u, 1000u, 4186u, 7902u),
                         testing_support::value_name("Hz"));

TEST(SpeakerSynth, StopsWithinAFadeAndFallsSilent) {
    SpeakerSynth playing;
    playing.apply({SpeakerEvent::Kind::tone, 0, platform::tone_divisor(440)});
    render(playing, 24'000);
    playing.apply({SpeakerEvent::Kind::off, playing.position()});
    const auto after = render(playing, 9600);
    EXPECT_TRUE(playing.idle());
    EXPECT_LT(audio_analysis::dbfs(audio_analysis::rms(part(after, 4800, 9600))), -60.0);
}

TEST(SpeakerSynth, ClipLastsItsSamplesAndLetsGoOfThem) {
    SpeakerSynth synth;
    std::vector<std::uint8_t> clip(2072, 0xF0);  // a 2 kHz square for about a second
    synth.apply({SpeakerEvent::Kind::clip, 0, 0, clip.data(), clip.size()});
    const auto out = render(synth, 60'000);
    clip.assign(clip.size(), 0);  // the synthesiser no longer reads them
    const auto bounds = audio_analysis::sound_bounds(out, 0.01f);
    ASSERT_TRUE(bounds.found);
    const auto expected = static_cast<double>(platform::clip_frames(clip.size()));
    // Then the last level fades and the speaker's high-pass lets it settle in a few ms.
    EXPECT_GE(double(bounds.last - bounds.first), expected - 48.0);
    EXPECT_LE(double(bounds.last - bounds.first), expected + 6 * 48.0);
    EXPECT_TRUE(synth.idle());
}

TEST(SpeakerSynth, AnyDivisorRendersFiniteSound) {
    for (std::uint32_t divisor : {1u, 2u, 59u, 60u, 61u, 1000u, 65535u, 65536u}) {
        SpeakerSynth synth;
        synth.apply({SpeakerEvent::Kind::tone, 0, divisor});
        for (float x : render(synth, 4800)) ASSERT_TRUE(std::isfinite(x) && std::fabs(x) < 1.0f) << divisor;
    }
}

TEST(SpeakerSynth, EventsTakeEffectAtTheirFrames) {
    struct Pending {
        std::vector<SpeakerEvent> events;
        std::size_t next = 0;
        const SpeakerEvent* front() const { return next < events.size() ? &events[next] : nullptr; }
        void pop() { ++next; }
    } pending{
        {{SpeakerEvent::Kind::tone, 4800, platform::tone_divisor(1000)}, {SpeakerEvent::Kind::off, 4800 + 20'976}}};
    SpeakerSynth synth;
    std::vector<float> out(48'000);
    // In uneven buffers, as a sound card asks for them.
    for (std::size_t at = 0; at < out.size();) {
        const std::size_t count = std::min<std::size_t>(out.size() - at, 100 + at % 317);
        platform::render_with_events(synth, pending, out.data() + at, count);
        at += count;
    }
    const auto bounds = audio_analysis::sound_bounds(out, 0.01f);
    ASSERT_TRUE(bounds.found);
    const auto delay = SpeakerSynth::delay_frames;
    EXPECT_NEAR(double(bounds.first), double(4800 + delay), 8.0);
    EXPECT_NEAR(double(bounds.last), double(4800 + 20'976 + delay + SpeakerSynth::fade_out_frames), 24.0);
}

TEST(SpscQueue, KeepsOrderAndRefusesWhenFull) {
    platform::SpscQueue<int, 4> queue;
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(queue.push(i));
    EXPECT_FALSE(queue.push(9));
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(queue.front(), nullptr);
        EXPECT_EQ(*queue.front(), i);
        queue.pop();
    }
    EXPECT_EQ(queue.front(), nullptr);
}

TEST(SpscQueue, PassesEveryItemBetweenThreads) {
    platform::SpscQueue<int, 64> queue;
    constexpr int count = 100'000;
    std::thread producer([&] {
        for (int i = 0; i < count;)
            if (queue.push(i)) ++i;
    });
    int expected = 0;
    while (expected < count) {
        if (const int* item = queue.front()) {
            ASSERT_EQ(*item, expected);
            queue.pop();
            ++expected;
        }
    }
    producer.join();
}

// Events land at their stamps' distances from the first of a run, to the frame, however
// close the renderer has come to them when they are posted.
TEST(FrameMapper, KeepsDistancesWhileSoundingAndStartsAfreshAfterARest) {
    constexpr std::uint64_t lead = 1920;
    platform::FrameMapper mapper(lead);
    constexpr std::uint64_t anchor = 5000 + lead;
    EXPECT_EQ(mapper.place(1000, 5000, false), anchor);  // first event: the lead ahead of the renderer
    EXPECT_EQ(mapper.place(1437, 5000 + 20'000, true), anchor + 437 * 48);  // exact spacing
    // Posted late, with the renderer a hundred frames short of it: still exact.
    EXPECT_EQ(mapper.place(1499, anchor + 499 * 48 - 100, false), anchor + 499 * 48);
    // After a second of rest the run is anchored again.
    EXPECT_EQ(mapper.place(4000, 200'000, false), 200'000u + lead);
    // An event that would land behind the renderer, or too far ahead of it, starts afresh.
    EXPECT_EQ(mapper.place(4001, 300'000, true), 300'000u + lead);
    EXPECT_EQ(mapper.place(4002, 100'000, true), 100'000u + lead);
}

}  // namespace

namespace {

// One-bit samples play most significant bit first: a 1 pushes the cone out, a 0 lets it
// rest, so a clip that opens with 0s is silent until its first 1.
TEST(SpeakerSynth, ClipBitsPlayHighBitFirstAndOneIsConeOutZeroAtRest) {
    std::size_t first_sound[2] = {};
    for (const bool out_first : {true, false}) {
        std::vector<std::uint8_t> clip;
        for (int i = 0; i < 50; ++i) clip.insert(clip.end(), {0xFF, 0xFF, 0x00, 0x00});
        if (!out_first) clip.erase(clip.begin(), clip.begin() + 2);
        SpeakerSynth synth;
        synth.apply({SpeakerEvent::Kind::clip, 0, 0, clip.data(), clip.size()});
        const auto out = render(synth, 960);
        const auto bounds = audio_analysis::sound_bounds(out, 0.05f);
        ASSERT_TRUE(bounds.found);
        EXPECT_GT(out[bounds.first], 0.0f);
        first_sound[out_first ? 0 : 1] = bounds.first;
    }
    // Sixteen samples of rest: 16 * 72 ticks of the timer clock, 46 frames (less the few
    // frames by which the fade-in delays the other clip's first sound).
    EXPECT_NEAR(double(first_sound[1] - first_sound[0]), 46.3, 4.0);
}

}  // namespace
