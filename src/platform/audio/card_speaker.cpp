#include "platform/audio/card_speaker.h"

#include <algorithm>
#include <chrono>

namespace platform {

namespace {

// The speaker's queue as render_with_events takes it, counting the clips it hands on.
class CountingClips {
public:
    CountingClips(SpscQueue<SpeakerEvent, 1024>& queue, std::uint64_t& clips) : queue_(queue), clips_(clips) {}
    const SpeakerEvent* front() const { return queue_.front(); }
    void pop() {
        if (queue_.front()->kind == SpeakerEvent::Kind::clip) ++clips_;
        queue_.pop();
    }

private:
    SpscQueue<SpeakerEvent, 1024>& queue_;
    std::uint64_t& clips_;
};

}  // namespace

CardSpeaker::CardSpeaker(Clock& clock, std::unique_ptr<PcmDevice> device)
    : clock_(clock),
      device_(std::move(device)),
      mapper_(std::max<std::uint64_t>(lead_frames, 2 * device_->period_frames())),
      renderer_([this] { render_loop(); }) {}

CardSpeaker::~CardSpeaker() {
    if (sounding_) off(clock_.now_ms());
    closing_.store(true, std::memory_order_release);
    renderer_.join();
}

void CardSpeaker::render_loop() {
    std::vector<float> period(device_->period_frames());
    std::uint64_t clips_started = 0;
    CountingClips pending(queue_, clips_started);
    while (!finished()) {
        // Taken before rendering: an event placed inside this period would sound late.
        taken_.store(synth_.position() + period.size(), std::memory_order_release);
        render_with_events(synth_, pending, period.data(), period.size());
        const std::uint64_t released = clips_started - (synth_.reading_clip() ? 1 : 0);
        if (!device_->write(period)) {
            // Nothing is rendered from here on, so no clip's bytes are read any more.
            publish({clips_started, true});
            return;
        }
        publish({released, false});
    }
    device_->drain();
}

bool CardSpeaker::finished() const {
    return closing_.load(std::memory_order_acquire) && queue_.empty() && synth_.at_rest();
}

void CardSpeaker::publish(const Progress& progress) {
    {
        const std::lock_guard lock(progress_mutex_);
        progress_ = progress;
        if (progress.stalled) stalled_.store(true, std::memory_order_release);
    }
    progress_changed_.notify_all();
}

void CardSpeaker::post(SpeakerEvent event, std::uint64_t at_ms) {
    event.frame = mapper_.place(at_ms, taken_.load(std::memory_order_acquire), sounding_);
    // A full queue empties as the renderer reaches its events.
    while (!queue_.push(event) && !stalled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void CardSpeaker::tone(unsigned hz, std::uint64_t at_ms) {
    if (stalled()) return;
    post({SpeakerEvent::Kind::tone, 0, tone_divisor(hz)}, at_ms);
    sounding_ = true;
}

void CardSpeaker::off(std::uint64_t at_ms) {
    if (stalled()) return;
    post({SpeakerEvent::Kind::off}, at_ms);
    sounding_ = false;
}

void CardSpeaker::play_bits(std::span<const std::uint8_t> clip, std::uint64_t at_ms) {
    if (!stalled() && !clip.empty()) {
        // The renderer reads the bytes while the clip plays; they stay here until it is
        // done with them.
        clip_bytes_.assign(clip.begin(), clip.end());
        post({SpeakerEvent::Kind::clip, 0, 0, clip_bytes_.data(), clip_bytes_.size()}, at_ms);
        sounding_ = false;
        ++clips_posted_;
        std::unique_lock lock(progress_mutex_);
        progress_changed_.wait(lock, [&] { return progress_.clips_released >= clips_posted_ || progress_.stalled; });
    }
    clock_.sleep_until_ms(at_ms + clip_length_ms(clip.size()));
}

}  // namespace platform
