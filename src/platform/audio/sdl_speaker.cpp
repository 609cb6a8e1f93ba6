/*
 * Drives the speaker through SDL's pull-style audio callback. On the program's thread, tone, off
 * and clip calls are placed on synthesis frames and pushed into a lock-free queue; on SDL's audio
 * thread, fill renders them with the synthesiser and publishes how far it got and when. The
 * program's thread reads that progress to place later events and to wait out clips. When the card
 * stops asking, give_up empties the queue and pauses the device under SDL's audio lock, and from
 * then on the calls only keep time.
 */
#include "platform/audio/sdl_speaker.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace platform {

namespace {

// Buffer sizes are tried in this order. The one the card accepts sets the mapper's granularity and
// the extra buffer waited for after a run's last frame.
constexpr std::uint32_t preferred_buffer_frames = 256;
constexpr std::uint32_t fallback_buffer_frames = 512;
// Longer than any card takes to ask for more; past it the card is taken to have stalled.
constexpr std::uint64_t stall_ms = 2000;

// Monotonic time in nanoseconds, used to estimate how far the card has played since the last fill.
std::int64_t steady_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Sound libraries print their complaints (ALSA: "cannot find card") on stderr, which
// would scribble over the screen: stderr goes to /dev/null while this lives.
class StderrMuted {
public:
    StderrMuted() {
        std::fflush(stderr);
        // The original stderr is duplicated so the destructor can restore it; if /dev/null cannot
        // be opened, stderr is left as it was.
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

}  // namespace

std::unique_ptr<SdlSpeaker> SdlSpeaker::open(Clock& clock) {
    // Stays in scope for the whole open, covering SDL's initialisation and its probing of devices.
    const StderrMuted muted;
    // The terminal layer owns SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    for (const std::uint32_t frames : {preferred_buffer_frames, fallback_buffer_frames}) {
        SDL_AudioSpec wanted{};
        wanted.freq = static_cast<int>(output_rate_hz);
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 1;
        wanted.samples = static_cast<Uint16>(frames);
        wanted.callback = &SdlSpeaker::fill;
        // The speaker is made before the device runs; the callback finds it through this.
        std::unique_ptr<SdlSpeaker> speaker(new SdlSpeaker(clock, 0, frames));
        wanted.userdata = speaker.get();
        SDL_AudioSpec obtained{};
        // With no allowed changes passed, SDL converts to the format asked for, so obtained is not
        // consulted.
        const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        if (device == 0) continue;
        speaker->device_ = device;
        // Unpausing starts the callback; from here on, synth_ is the audio thread's.
        SDL_PauseAudioDevice(device, 0);
        return speaker;
    }
    // Neither buffer size could be opened, so the audio subsystem is shut again and the caller
    // goes without sound.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

void SdlSpeaker::forget_thread_state() { SDL_TLSCleanup(); }

SdlSpeaker::SdlSpeaker(Clock& clock, std::uint32_t device, std::uint32_t buffer_frames)
    : clock_(clock), device_(device), buffer_frames_(buffer_frames), mapper_(buffer_frames) {}

SdlSpeaker::~SdlSpeaker() {
    if (device_ == 0) return;  // never opened
    // An off is posted only while a tone may sound and the card still runs. The wait covers the
    // fade, the synthesiser's delay and one buffer for the card to take it, but is capped at 100
    // ms.
    if (sounding_ && !stalled_) {
        const std::uint64_t frame = post({SpeakerEvent::Kind::off});
        wait_for_frame(frame + SpeakerSynth::fade_out_frames + SpeakerSynth::delay_frames + buffer_frames_, 100);
    }
    const StderrMuted muted;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSpeaker::fill(void* self, std::uint8_t* stream, int length) {
    auto& speaker = *static_cast<SdlSpeaker*>(self);
    // SDL hands out float buffers, suitably aligned, for the format asked for.
    float* out = reinterpret_cast<float*>(stream);
    // The device is mono, so every float in the stream is one frame.
    const auto count = static_cast<std::size_t>(length) / sizeof(float);
    render_with_events(speaker.synth_, speaker.queue_, out, count);
    // The time is stored before the release store of the position, so a reader that acquires a
    // position sees that fill's time or a later one.
    speaker.rendered_at_ns_.store(steady_ns(), std::memory_order_relaxed);
    speaker.rendered_.store(speaker.synth_.position(), std::memory_order_release);
}

std::uint64_t SdlSpeaker::start_frame() const {
    const std::uint64_t rendered = frames_rendered();
    const std::int64_t since_ns = steady_ns() - rendered_at_ns_.load(std::memory_order_relaxed);
    // The time since the last fill, turned into frames and capped at one buffer, since the card
    // cannot have played more than it was last given. A negative difference counts as 0; at 48
    // frames per ms, 3 ms gives 144 frames.
    const auto since_frames = static_cast<std::uint64_t>(std::max<std::int64_t>(since_ns, 0)) * output_rate_hz / 1'000'000'000u;
    return rendered + std::min<std::uint64_t>(since_frames, buffer_frames_);
}

std::uint64_t SdlSpeaker::post(SpeakerEvent event) {
    event.frame = mapper_.place(clock_.now_ms(), frames_rendered(), start_frame(), sounding_);
    // A full queue is retried every millisecond. If it stays full for stall_ms, the card is taken
    // as stalled and the event is dropped, though its frame is still returned.
    const std::uint64_t limit = clock_.now_ms() + stall_ms;
    while (!queue_.push(event)) {
        if (clock_.now_ms() >= limit) {
            give_up();
            return event.frame;
        }
        clock_.sleep_until_ms(clock_.now_ms() + 1);
    }
    // Only an event that was actually queued moves last_event_frame_.
    last_event_frame_ = event.frame;
    return event.frame;
}

void SdlSpeaker::tone(unsigned hz) {
    if (stalled_) return;
    post({SpeakerEvent::Kind::tone, 0, tone_divisor(hz)});
    sounding_ = true;
}

void SdlSpeaker::off() {
    if (stalled_) return;
    post({SpeakerEvent::Kind::off});
    sounding_ = false;
}

void SdlSpeaker::play_bits(std::span<const std::uint8_t> clip) {
    const std::uint64_t length_ms = clip_length_ms(clip.size());
    // When there is no card or the clip is empty, the tone is switched off and the clip's time is
    // slept through, so the timing still matches playback.
    if (stalled_ || clip.empty()) {
        off();
        clock_.sleep_until_ms(clock_.now_ms() + length_ms);
        return;
    }
    // The callback reads the bytes while the clip plays; they stay here until it is done.
    clip_bytes_.assign(clip.begin(), clip.end());
    const std::uint64_t start = post({SpeakerEvent::Kind::clip, 0, 0, clip_bytes_.data(), clip_bytes_.size()});
    // After a clip nothing is marked as sounding, so the destructor posts no off for it.
    sounding_ = false;
    // The wait is for the clip's last frame, past the synthesiser's delay, plus one more buffer.
    // The clip's length plus stall_ms is allowed before the card is given up on.
    const std::uint64_t last_frame = start + clip_frames(clip.size()) + SpeakerSynth::delay_frames;
    if (!wait_for_frame(last_frame + buffer_frames_, length_ms + stall_ms)) give_up();
}

bool SdlSpeaker::wait_for_frame(std::uint64_t frame, std::uint64_t limit_ms) {
    const std::uint64_t limit = clock_.now_ms() + limit_ms;
    // The renderer's position is polled in 1 ms steps of the program's clock.
    while (frames_rendered() < frame) {
        if (clock_.now_ms() >= limit) return false;
        clock_.sleep_until_ms(clock_.now_ms() + 1);
    }
    return true;
}

void SdlSpeaker::give_up() {
    if (stalled_) return;
    stalled_ = true;
    // The audio lock keeps the callback out while the queue is emptied and the synthesiser cut,
    // since otherwise only the callback touches them.
    SDL_LockAudioDevice(device_);
    while (queue_.front()) queue_.pop();
    synth_.cut();
    SDL_UnlockAudioDevice(device_);
    // Pausing ends the callbacks. stalled_ makes every later call skip posting and only keep time.
    SDL_PauseAudioDevice(device_, 1);
}

}  // namespace platform
