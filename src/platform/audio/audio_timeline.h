// Places speaker events on the synthesiser's frames by the program time each was meant
// for. A run of sound is anchored a fixed lead ahead of the renderer, and every later
// event of the run lands at its time's distance from the anchor, to the frame: a note
// keeps its length however late the program's thread posted its end, as long as the
// post comes within the lead.
#pragma once
#include <cstdint>

#include "platform/audio/audio_timing.h"

namespace platform {

class FrameMapper {
public:
    explicit FrameMapper(std::uint64_t lead_frames) : lead_frames_(lead_frames) {}

    // The frame of an event meant for program time at_ms (which never goes back).
    // `taken` is the first frame the renderer has not taken yet: an event placed before
    // it would sound late. `sounding` tells whether a tone has been on since the last
    // event. A new run is anchored after a rest of a second (so that the card's clock and
    // the program's never drift apart), and whenever the event would land before `taken`
    // (the program fell behind by more than the lead) or further ahead than a program
    // that keeps to its timeline ever runs (the clocks did drift apart).
    std::uint64_t place(std::uint64_t at_ms, std::uint64_t taken, bool sounding) {
        const bool rested = !sounding && at_ms >= last_ms_ + rest_ms;
        const std::uint64_t since_anchor = at_ms >= anchor_ms_ ? at_ms - anchor_ms_ : 0;
        std::uint64_t frame = anchor_frame_ + ms_to_frames(since_anchor);
        if (!anchored_ || rested || frame < taken || frame > taken + lead_frames_ + ahead_frames) {
            anchored_ = true;
            anchor_ms_ = at_ms;
            anchor_frame_ = taken + lead_frames_;
            frame = anchor_frame_;
        }
        last_ms_ = at_ms;
        return frame;
    }

private:
    static constexpr std::uint64_t rest_ms = 1000;
    // More than the program's timeline ever runs ahead of the clock after falling behind:
    // it gives up keeping to a run it is a second late for.
    static constexpr std::uint64_t ahead_frames = ms_to_frames(1500);
    std::uint64_t lead_frames_;
    bool anchored_ = false;
    std::uint64_t anchor_ms_ = 0;
    std::uint64_t anchor_frame_ = 0;
    std::uint64_t last_ms_ = 0;
};

}  // namespace platform
