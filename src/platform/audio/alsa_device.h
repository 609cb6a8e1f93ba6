// A playback stream of ALSA's library (libasound2), which every Linux sound system serves:
// a card directly, or PipeWire, PulseAudio and JACK through their ALSA plugins.
#pragma once
#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/audio/pcm_device.h"

struct _snd_pcm;

namespace platform {

class AlsaDevice final : public PcmDevice {
public:
    // The named device ("default": the user's sound system) as a mono stream of floats at
    // output_rate_hz, converted and resampled by ALSA where the card needs it; nullptr
    // when there is no such device or it cannot play that. Prints nothing.
    static std::unique_ptr<AlsaDevice> open(const char* name);
    ~AlsaDevice() override;
    AlsaDevice(const AlsaDevice&) = delete;
    AlsaDevice& operator=(const AlsaDevice&) = delete;

    std::size_t period_frames() const override { return period_frames_; }
    // Gives up after a second in which the device took nothing.
    bool write(std::span<const float> frames) override;
    void drain() override;

private:
    AlsaDevice(_snd_pcm* pcm, std::size_t buffer_frames, std::size_t period_frames);
    // Holds the writer to the clock while the device has never pushed back.
    void keep_to_clock(std::size_t frames);

    _snd_pcm* pcm_;
    std::size_t buffer_frames_;
    std::size_t period_frames_;
    // Devices that are no card (ALSA's null and file devices) take every frame at once;
    // until a device shows that it keeps time by making the writer wait, the writer is
    // held to the clock from the stream's start.
    bool keeps_time_ = false;
    std::chrono::steady_clock::time_point started_;
    std::uint64_t frames_written_ = 0;
};

}  // namespace platform
