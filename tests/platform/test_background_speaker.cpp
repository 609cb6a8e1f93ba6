/*
 * Tests a BackgroundSpeaker whose device factory blocks on a promise until the test releases it,
 * so calls made before the device exists can be checked: only a tone still sounding then is passed
 * on, at its own time, an ended tone leaves silence, and a clip waits for the device.
 */
#include "platform/audio/background_speaker.h"

#include <gtest/gtest.h>

#include <array>
#include <future>

#include "support/recording_speaker.h"
#include "support/virtual_clock.h"

namespace {

using platform::BackgroundSpeaker;
using platform::RecordingSpeaker;
using Kind = RecordingSpeaker::Kind;

// A device that opens when the test lets it: the recording speaker stands for the card.
struct SlowDevice {
    // Declared before speaker so the clock and promise exist when the speaker's factory captures
    // them.
    platform::VirtualClock clock;
    // Set by the factory on the speaker's side; read only after ready() is true.
    RecordingSpeaker* device = nullptr;
    std::promise<void> open_now;
    BackgroundSpeaker speaker{[this, go = open_now.get_future().share()] {
        go.wait();
        auto recording = std::make_unique<RecordingSpeaker>(clock);
        device = recording.get();
        return std::unique_ptr<platform::Speaker>(std::move(recording));
    }};

    // A promise is set once, so each test opens the device at most once.
    void open_and_wait() {
        open_now.set_value();
        while (!speaker.ready()) std::this_thread::yield();
    }
};

TEST(BackgroundSpeaker, TonesBeforeTheDeviceAreSilentAndTheSoundingOneCarriesOver) {
    SlowDevice d;
    d.speaker.tone(440, 10);
    d.speaker.off(20);
    d.speaker.tone(880, 30);
    EXPECT_FALSE(d.speaker.ready());
    d.open_and_wait();
    ASSERT_EQ(d.device->events().size(), 1u);
    EXPECT_EQ(d.device->events()[0].kind, Kind::tone);
    EXPECT_EQ(d.device->events()[0].hz, 880u);
    EXPECT_EQ(d.device->events()[0].at_ms, 30u);
    d.speaker.off(40);
    EXPECT_EQ(d.device->events().back().kind, Kind::off);
}

TEST(BackgroundSpeaker, AToneEndedBeforeTheDeviceLeavesItSilent) {
    SlowDevice d;
    d.speaker.tone(440, 10);
    d.speaker.off(20);
    d.open_and_wait();
    EXPECT_TRUE(d.device->events().empty());
}

TEST(BackgroundSpeaker, AClipWaitsForTheDeviceAndPlaysWhole) {
    SlowDevice d;
    const std::array<std::uint8_t, 3> clip{0xF0, 0x0F, 0xAA};
    // Opened from another thread because play_bits waits for the device.
    auto opened = std::async(std::launch::async, [&d] { d.open_now.set_value(); });
    d.speaker.play_bits(clip, 0);
    opened.get();
    ASSERT_EQ(d.device->events().size(), 1u);
    EXPECT_EQ(d.device->events()[0].kind, Kind::clip);
    EXPECT_EQ(d.device->events()[0].bytes.size(), 3u);
}

}  // namespace
