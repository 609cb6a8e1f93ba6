#include "platform/audio/background_speaker.h"

namespace platform {

BackgroundSpeaker::BackgroundSpeaker(Opener open) : opener_([this, open = std::move(open)] { take_device(open()); }) {}

BackgroundSpeaker::~BackgroundSpeaker() {
    if (opener_.joinable()) opener_.join();
}

void BackgroundSpeaker::take_device(std::unique_ptr<Speaker> device) {
    const std::lock_guard lock(mutex_);
    device_ = std::move(device);
    if (pending_hz_ != 0) device_->tone(pending_hz_, pending_at_ms_);
}

bool BackgroundSpeaker::ready() const {
    const std::lock_guard lock(mutex_);
    return device_ != nullptr;
}

void BackgroundSpeaker::tone(unsigned hz, std::uint64_t at_ms) {
    const std::lock_guard lock(mutex_);
    if (device_) {
        device_->tone(hz, at_ms);
    } else {
        pending_hz_ = hz;
        pending_at_ms_ = at_ms;
    }
}

void BackgroundSpeaker::off(std::uint64_t at_ms) {
    const std::lock_guard lock(mutex_);
    if (device_) device_->off(at_ms);
    else pending_hz_ = 0;
}

void BackgroundSpeaker::play_bits(std::span<const std::uint8_t> clip, std::uint64_t at_ms) {
    // A clip is heard whole: it waits for the device (the probe takes a fraction of a
    // second, and the clip blocks for its own length anyway).
    if (opener_.joinable() && std::this_thread::get_id() != opener_.get_id()) opener_.join();
    device_->play_bits(clip, at_ms);
}

}  // namespace platform
