// A speaker whose real device is opened on a thread of its own, so that the program
// draws its first screen while the sound system is still being probed. Until the
// device is there, tones keep their timing (the caller's waits) without sound, the tone
// sounding when it arrives starts on it, and a clip waits for it before it plays.
#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/speaker.h"

namespace platform {

class BackgroundSpeaker final : public Speaker {
public:
    // open runs on the thread and gives the speaker to use from then on; it never fails.
    using Opener = std::function<std::unique_ptr<Speaker>()>;
    explicit BackgroundSpeaker(Opener open);
    // Waits for the opening to end, then closes the device.
    ~BackgroundSpeaker() override;
    BackgroundSpeaker(const BackgroundSpeaker&) = delete;
    BackgroundSpeaker& operator=(const BackgroundSpeaker&) = delete;

    void tone(unsigned hz, std::uint64_t at_ms) override;
    void off(std::uint64_t at_ms) override;
    void play_bits(std::span<const std::uint8_t> clip, std::uint64_t at_ms) override;

    // True once the device is open (or known to be absent) and takes the calls.
    bool ready() const;

private:
    void take_device(std::unique_ptr<Speaker> device);

    mutable std::mutex mutex_;
    std::unique_ptr<Speaker> device_;  // empty until opened
    unsigned pending_hz_ = 0;          // the tone sounding while the device is not there
    std::uint64_t pending_at_ms_ = 0;  // and when it began
    std::thread opener_;
};

}  // namespace platform
