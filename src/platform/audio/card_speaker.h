// The speaker on a sound card. The program's calls become events, placed on the
// synthesiser's frames by the times they were meant for (FrameMapper) and passed through
// a lock-free queue to a thread of the speaker's own, which renders them with
// SpeakerSynth a period at a time and writes them to the device. Sound reaches the card
// a fixed lead after the program's timeline, every distance between events kept to the
// frame.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/audio_queue.h"
#include "platform/audio/audio_synth.h"
#include "platform/audio/audio_timeline.h"
#include "platform/audio/pcm_device.h"
#include "platform/clock.h"
#include "platform/speaker.h"

namespace platform {

class CardSpeaker final : public Speaker {
public:
    // How far ahead of what the renderer has taken a run of sound is placed: the most a
    // late thread can fall behind without moving a note (two of the card's periods where
    // they are longer). Sound is heard this lead plus the card's own buffer after the
    // program's timeline.
    static constexpr std::uint64_t lead_frames = ms_to_frames(40);

    // Starts the rendering thread on the open device.
    CardSpeaker(Clock& clock, std::unique_ptr<PcmDevice> device);
    // Lets a sounding tone fade out and everything written play out, then closes the
    // device.
    ~CardSpeaker() override;
    CardSpeaker(const CardSpeaker&) = delete;
    CardSpeaker& operator=(const CardSpeaker&) = delete;

    void tone(unsigned hz, std::uint64_t at_ms) override;
    void off(std::uint64_t at_ms) override;
    // Returns once the renderer is done with the clip (and the clock has reached at_ms + its
    // length); the clip's bytes are copied.
    void play_bits(std::span<const std::uint8_t> clip, std::uint64_t at_ms) override;

    // True once the device stopped taking frames, after which the speaker keeps the
    // program's time without sound.
    bool stalled() const { return stalled_.load(std::memory_order_acquire); }

private:
    // What the rendering thread has done, for the program's thread to wait on.
    struct Progress {
        std::uint64_t clips_released = 0;  // clips whose bytes are no longer read
        bool stalled = false;
    };

    void render_loop();
    bool finished() const;
    void publish(const Progress& progress);
    // Places and queues an event.
    void post(SpeakerEvent event, std::uint64_t at_ms);

    Clock& clock_;
    std::unique_ptr<PcmDevice> device_;
    SpscQueue<SpeakerEvent, 1024> queue_;
    SpeakerSynth synth_;  // the rendering thread's alone
    FrameMapper mapper_;
    std::vector<std::uint8_t> clip_bytes_;
    std::uint64_t clips_posted_ = 0;
    bool sounding_ = false;

    // Shared with the rendering thread.
    std::atomic<std::uint64_t> taken_{0};  // frames the renderer has started on
    std::atomic<bool> stalled_{false};
    std::atomic<bool> closing_{false};
    mutable std::mutex progress_mutex_;
    std::condition_variable progress_changed_;
    Progress progress_;  // under progress_mutex_
    std::thread renderer_;
};

}  // namespace platform
