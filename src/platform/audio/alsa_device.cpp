#include "platform/audio/alsa_device.h"

#include <alsa/asoundlib.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <thread>

#include "platform/audio/audio_timing.h"

namespace platform {

namespace {

using namespace std::chrono_literals;

// The card's buffer asked for: short, since sound is heard this long after it is
// rendered, and long enough that a busy machine seldom lets it run dry.
constexpr unsigned buffer_us = 25'000;
// A device that takes nothing for this long has stalled.
constexpr auto stall_limit = 1s;
constexpr int wait_step_ms = 100;

// ALSA reports its troubles (no card, a missing plugin) on stderr, over the screen.
void quiet(const char*, int, const char*, int, const char*, ...) {}

// The plugins of sound servers may print on stderr while they connect, past ALSA's own
// error handler: stderr goes to /dev/null while this lives.
class StderrMuted {
public:
    StderrMuted() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~StderrMuted() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    StderrMuted(const StderrMuted&) = delete;
    StderrMuted& operator=(const StderrMuted&) = delete;

private:
    int saved_ = -1;
};

std::chrono::nanoseconds frames_duration(std::uint64_t frames) {
    return std::chrono::nanoseconds(frames * 1'000'000'000u / output_rate_hz);
}

}  // namespace

std::unique_ptr<AlsaDevice> AlsaDevice::open(const char* name) {
    const StderrMuted muted;
    snd_lib_error_set_handler(&quiet);
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, name, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
    snd_pcm_uframes_t buffer = 0;
    snd_pcm_uframes_t period = 0;
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_FLOAT, SND_PCM_ACCESS_RW_INTERLEAVED, 1, output_rate_hz, 1, buffer_us) <
            0 ||
        snd_pcm_get_params(pcm, &buffer, &period) < 0 || period == 0) {
        snd_pcm_close(pcm);
        return nullptr;
    }
    return std::unique_ptr<AlsaDevice>(new AlsaDevice(pcm, buffer, period));
}

AlsaDevice::AlsaDevice(snd_pcm_t* pcm, std::size_t buffer_frames, std::size_t period_frames)
    : pcm_(pcm),
      buffer_frames_(buffer_frames),
      period_frames_(period_frames),
      started_(std::chrono::steady_clock::now()) {}

AlsaDevice::~AlsaDevice() {
    snd_pcm_close(pcm_);
    // The configuration ALSA read for the device is kept until freed: no other stream
    // of the program is open.
    snd_config_update_free_global();
}

void AlsaDevice::keep_to_clock(std::size_t frames) {
    if (keeps_time_) return;
    // A card that keeps time makes the writer wait once its buffer is full, before
    // this would.
    const std::uint64_t ahead = buffer_frames_ + period_frames_;
    if (frames_written_ > ahead) std::this_thread::sleep_until(started_ + frames_duration(frames_written_ - ahead));
    frames_written_ += frames;
}

bool AlsaDevice::write(std::span<const float> frames) {
    keep_to_clock(frames.size());
    auto limit = std::chrono::steady_clock::now() + stall_limit;
    while (!frames.empty()) {
        const snd_pcm_sframes_t written = snd_pcm_writei(pcm_, frames.data(), frames.size());
        if (written > 0) {
            frames = frames.subspan(static_cast<std::size_t>(written));
            limit = std::chrono::steady_clock::now() + stall_limit;
        } else if (written == 0 || written == -EAGAIN) {
            keeps_time_ = true;
            if (std::chrono::steady_clock::now() >= limit) return false;
            snd_pcm_wait(pcm_, wait_step_ms);
        } else if (snd_pcm_recover(pcm_, static_cast<int>(written), 1) < 0) {
            // An underrun (the writer was held up) or a suspend starts the stream again;
            // anything else ends it.
            return false;
        }
    }
    return true;
}

void AlsaDevice::drain() {
    const auto limit = std::chrono::steady_clock::now() + stall_limit;
    if (snd_pcm_state(pcm_) == SND_PCM_STATE_PREPARED) snd_pcm_start(pcm_);
    snd_pcm_sframes_t queued = 0;
    while (snd_pcm_delay(pcm_, &queued) == 0 && queued > 0 && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(frames_duration(std::uint64_t(queued)), 10ms));
    }
    snd_pcm_drop(pcm_);
}

}  // namespace platform
