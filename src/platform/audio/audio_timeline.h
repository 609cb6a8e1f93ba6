// Places speaker events, stamped with the program's clock, on the sound card's frames:
// a fixed offset set when sound starts after a rest, so that the distances between events
// are kept to the frame while the card plays.
#pragma once
#include <cstdint>

#include "platform/audio/audio_timing.h"

namespace platform {

class FrameMapper {
public:
    // buffer_frames: the card's buffer, how far ahead of the renderer events may lie.
    explicit FrameMapper(std::uint64_t buffer_frames) : buffer_frames_(buffer_frames) {}

    // The synthesis frame of an event at program time now_ms. The renderer has reached
    // `rendered`, and a new run of sound can start at `start` (the renderer's position
    // plus the time since it last ran: one buffer ahead of what the card is playing).
    // `sounding` tells whether a tone has been on since the last event. The offset is
    // set anew after a rest of a second, and whenever the program and the card have
    // drifted so far apart that the event would land in the past or too far ahead.
    std::uint64_t place(std::uint64_t now_ms, std::uint64_t rendered, std::uint64_t start, bool sounding) {
        const bool rested = !sounding && rendered >= last_frame_ + rest_frames;
        std::uint64_t frame = anchor_frame_ + ms_to_frames(now_ms - anchor_ms_);
        if (!anchored_ || rested || frame < rendered || frame > rendered + buffer_frames_ + slack_frames) {
            anchored_ = true;
            anchor_ms_ = now_ms;
            anchor_frame_ = start;
            frame = anchor_frame_;
        }
        last_frame_ = frame;
        return frame;
    }

private:
    static constexpr std::uint64_t rest_frames = ms_to_frames(1000);
    static constexpr std::uint64_t slack_frames = ms_to_frames(100);
    std::uint64_t buffer_frames_;
    bool anchored_ = false;
    std::uint64_t anchor_ms_ = 0;
    std::uint64_t anchor_frame_ = 0;
    std::uint64_t last_frame_ = 0;
};

}  // namespace platform
