#include "platform/audio/card_speaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "platform/audio/alsa_device.h"
#include "support/test_machine.h"

namespace {

using platform::CardSpeaker;
using platform::SpeakerEvent;
using Frames = std::vector<float>;

constexpr std::size_t period = 256;

// What a fake card was given, shared with the test, which outlives the device.
struct CardLog {
    std::mutex mutex;
    std::condition_variable changed;
    Frames frames;
    std::size_t periods = 0;
    std::size_t allowed = 0;  // periods the card may still take
    bool open = false;        // takes every period at once
    bool drained = false;

    // Lets n more periods through and waits until the card has them.
    void let_through(std::size_t n) {
        std::unique_lock lock(mutex);
        const std::size_t target = periods + n;
        allowed += n;
        changed.notify_all();
        changed.wait(lock, [&] { return periods >= target; });
    }
    void let_everything_through() {
        const std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
};

// A card that takes periods only when the test lets it, and keeps them.
class FakeCard final : public platform::PcmDevice {
public:
    explicit FakeCard(CardLog& log) : log_(log) {}
    std::size_t period_frames() const override { return period; }
    bool write(std::span<const float> frames) override {
        std::unique_lock lock(log_.mutex);
        log_.changed.wait(lock, [&] { return log_.open || log_.allowed > 0; });
        if (!log_.open) --log_.allowed;
        log_.frames.insert(log_.frames.end(), frames.begin(), frames.end());
        ++log_.periods;
        log_.changed.notify_all();
        return true;
    }
    void drain() override {
        const std::lock_guard lock(log_.mutex);
        log_.drained = true;
    }

private:
    CardLog& log_;
};

// A card that takes nothing: it has stalled from the start.
class StalledCard final : public platform::PcmDevice {
public:
    std::size_t period_frames() const override { return period; }
    bool write(std::span<const float>) override { return false; }
    void drain() override {}
};

// The sound from its first frame that is not silent to its last: where a run starts on
// the card is the card's business, the rest must be exact.
Frames sound_of(const Frames& frames) {
    const auto sounding = [](float x) { return x != 0.0f; };
    const auto first = std::find_if(frames.begin(), frames.end(), sounding);
    const auto last = std::find_if(frames.rbegin(), frames.rend(), sounding).base();
    return first < last ? Frames(first, last) : Frames{};
}

// The same events rendered offline, with nothing late: (milliseconds from the first, event).
Frames reference(const std::vector<std::pair<std::uint64_t, SpeakerEvent>>& events, std::uint64_t length_ms) {
    platform::SpeakerSynth synth;
    Frames out(platform::ms_to_frames(length_ms));
    std::size_t done = 0;
    for (auto [ms, event] : events) {
        const auto frame = static_cast<std::size_t>(platform::ms_to_frames(ms));
        synth.render(out.data() + done, frame - done);
        done = frame;
        event.frame = frame;
        synth.apply(event);
    }
    synth.render(out.data() + done, out.size() - done);
    return sound_of(out);
}

void expect_exact(const Frames& card, const Frames& expected) {
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(card.size(), expected.size());
    EXPECT_TRUE(card == expected) << "the card's sound differs from the sound on exact times";
}

SpeakerEvent tone(unsigned hz) { return {SpeakerEvent::Kind::tone, 0, platform::tone_divisor(hz)}; }
constexpr SpeakerEvent off{SpeakerEvent::Kind::off};

// Two notes of a tune, the end of the first posted when the renderer has come within
// a period of it (the program's thread woke most of the lead late): every frame is where
// an offline rendering on exact times puts it.
TEST(CardSpeaker, PlaysEveryEventAtItsTimeThoughPostedLate) {
    CardLog log;
    platform::VirtualClock clock;
    {
        CardSpeaker speaker(clock, std::make_unique<FakeCard>(log));
        log.let_through(3);
        speaker.tone(659, 1000);
        // From the tone's frame (the lead ahead of what was taken) to the off's, less two
        // periods: the renderer stops short of the off by at most two periods.
        log.let_through((CardSpeaker::lead_frames + 437 * 48) / period - 2);
        speaker.off(1437);
        speaker.tone(523, 1499);
        speaker.off(1936);
        log.let_everything_through();
    }
    const Frames expected = reference({{0, tone(659)}, {437, off}, {499, tone(523)}, {936, off}}, 1100);
    const std::lock_guard lock(log.mutex);
    expect_exact(sound_of(log.frames), expected);
    EXPECT_TRUE(log.drained);
}

TEST(CardSpeaker, PlaysAClipWholeAndReturnsWhenItIsDone) {
    CardLog log;
    platform::VirtualClock clock;
    std::vector<std::uint8_t> clip(207);
    for (std::size_t i = 0; i < clip.size(); ++i) clip[i] = static_cast<std::uint8_t>(i * 37);
    {
        CardSpeaker speaker(clock, std::make_unique<FakeCard>(log));
        log.let_everything_through();
        clock.advance(500);
        speaker.play_bits(clip, 480);
        EXPECT_EQ(clock.now_ms(), 480 + platform::clip_length_ms(clip.size()));
        const std::lock_guard lock(log.mutex);
        EXPECT_TRUE(std::any_of(log.frames.begin(), log.frames.end(), [](float x) { return x != 0.0f; }));
    }
    const Frames expected = reference({{0, {SpeakerEvent::Kind::clip, 0, 0, clip.data(), clip.size()}}}, 300);
    const std::lock_guard lock(log.mutex);
    expect_exact(sound_of(log.frames), expected);
}

// Closed while a tone sounds: the tone fades out, what was written plays out.
TEST(CardSpeaker, ClosingEndsASoundingToneWithItsFade) {
    CardLog log;
    platform::VirtualClock clock;
    {
        CardSpeaker speaker(clock, std::make_unique<FakeCard>(log));
        speaker.tone(440, 0);
        clock.advance(100);
        log.let_everything_through();
    }
    const std::lock_guard lock(log.mutex);
    EXPECT_GE(sound_of(log.frames).size(), platform::ms_to_frames(100));
    EXPECT_EQ(log.frames.back(), 0.0f);
    EXPECT_TRUE(log.drained);
}

// A card that takes nothing is given up: the speaker keeps the program's time in
// silence and closes at once.
TEST(CardSpeaker, KeepsTimeWithoutACardThatStalled) {
    platform::VirtualClock clock;
    CardSpeaker speaker(clock, std::make_unique<StalledCard>());
    speaker.tone(440, 0);
    while (!speaker.stalled()) std::this_thread::yield();
    speaker.tone(4'000'000'000u, 10);
    speaker.off(20);
    const std::vector<std::uint8_t> clip(207, 0xAA);
    speaker.play_bits(clip, 30);
    EXPECT_EQ(clock.now_ms(), 30 + platform::clip_length_ms(clip.size()));
}

// ALSA's own path, into its file device (which writes what it is given and plays nothing):
// the file holds the exact sound, and the device that takes frames as fast as they come
// is held to the clock rather than raced through.
TEST(AlsaDevice, WritesTheExactSoundThroughAlsasFileDevice) {
    testing_support::TempDir dir;
    const auto raw = dir.path() / "out.raw";
    auto device = platform::AlsaDevice::open(("file:FILE=" + raw.string() + ",FORMAT=raw").c_str());
    if (!device) GTEST_SKIP() << "ALSA has no file device here";
    platform::VirtualClock clock;
    const auto started = std::chrono::steady_clock::now();
    {
        CardSpeaker speaker(clock, std::move(device));
        speaker.tone(880, 0);
        speaker.off(100);
    }
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(100));
    const auto bytes = dir.read("out.raw");
    Frames frames(bytes.size() / sizeof(float));
    std::memcpy(frames.data(), bytes.data(), frames.size() * sizeof(float));
    expect_exact(sound_of(frames), reference({{0, tone(880)}, {100, off}}, 250));
}

TEST(AlsaDevice, AMissingDeviceIsNone) { EXPECT_EQ(platform::AlsaDevice::open("no_such_device_here"), nullptr); }

}  // namespace
