// The speaker on the sound card through SDL2's audio callback. The program's calls become
// time-stamped events in a lock-free queue; the callback renders them with SpeakerSynth.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_queue.h"
#include "platform/audio/audio_synth.h"
#include "platform/audio/audio_timeline.h"
#include "platform/clock.h"
#include "platform/speaker.h"

namespace platform {

class SdlSpeaker final : public Speaker {
public:
    // The sound card, or nullptr when there is none or it cannot be opened. Prints nothing.
    static std::unique_ptr<SdlSpeaker> open(Clock& clock);
    // Frees what SDL keeps for the calling thread (its error text): for a thread that
    // opened the card and is about to end.
    static void forget_thread_state();
    // Lets a sounding tone fade out, then closes the device.
    ~SdlSpeaker() override;
    SdlSpeaker(const SdlSpeaker&) = delete;
    SdlSpeaker& operator=(const SdlSpeaker&) = delete;

    void tone(unsigned hz) override;
    void off() override;
    // Returns once the callback has handed the clip's last frame to the card and the card
    // has asked for the buffer after it.
    void play_bits(std::span<const std::uint8_t> clip) override;

    std::uint32_t buffer_frames() const { return buffer_frames_; }
    // Synthesis frames rendered so far, and where the last event was placed.
    std::uint64_t frames_rendered() const { return rendered_.load(std::memory_order_acquire); }
    std::uint64_t last_event_frame() const { return last_event_frame_; }
    // Where a new run of sound can start now: the renderer's position plus the frames
    // the card has played since the renderer last ran (at most one buffer). What the
    // card plays now lies one buffer before it.
    std::uint64_t start_frame() const;

private:
    SdlSpeaker(Clock& clock, std::uint32_t device, std::uint32_t buffer_frames);
    static void fill(void* self, std::uint8_t* stream, int length);
    // Places and queues an event; returns its frame.
    std::uint64_t post(SpeakerEvent event);
    // Waits until the renderer reaches frame; false when the card stopped asking.
    bool wait_for_frame(std::uint64_t frame, std::uint64_t limit_ms);
    // The card stalled: silence it for good and keep time without it.
    void give_up();

    Clock& clock_;
    std::uint32_t device_;
    std::uint32_t buffer_frames_;
    SpscQueue<SpeakerEvent, 1024> queue_;
    SpeakerSynth synth_;  // touched only by the callback once the device runs
    std::atomic<std::uint64_t> rendered_{0};
    std::atomic<std::int64_t> rendered_at_ns_{0};  // steady clock time of the last fill
    FrameMapper mapper_;
    std::vector<std::uint8_t> clip_bytes_;
    std::uint64_t last_event_frame_ = 0;
    bool sounding_ = false;
    bool stalled_ = false;
};

}  // namespace platform
