// A sound card's playback stream as the card speaker sees it: mono float frames at
// output_rate_hz, written a period at a time from the speaker's own thread.
#pragma once
#include <cstddef>
#include <span>

namespace platform {

class PcmDevice {
public:
    virtual ~PcmDevice() = default;
    // How many frames the speaker renders and writes at a time.
    virtual std::size_t period_frames() const = 0;
    // Hands the frames to the card, waiting while its buffer is full; false when the card
    // has stopped taking frames or failed for good, after which it is not written again.
    virtual bool write(std::span<const float> frames) = 0;
    // Lets what was written play out, within a bounded time, and stops the stream.
    virtual void drain() = 0;
};

}  // namespace platform
