// capture_clips: plays voice clips through the speaker as OVANTER_AUDIO=wav: captures them
// (the same synthesiser, on a virtual clock), each into a 48 kHz WAV file of its own: the
// clip from its first sample, then a tail of rest long enough for the speaker to settle.
//
//   capture_clips CLIP.voi CAPTURE.wav [CLIP.voi CAPTURE.wav]...
#include <cstdio>
#include <string>

#include "platform/audio/wav_speaker.h"
#include "platform/files/whole_file.h"
#include "platform/run_error.h"
#include "support/virtual_clock.h"

namespace {

constexpr std::uint64_t tail_ms = 100;

bool capture(const char* clip_path, const char* capture_path) {
    try {
        const auto clip = platform::read_whole_file(clip_path, clip_path);
        platform::VirtualClock clock;
        platform::WavSpeaker speaker(clock, capture_path);
        if (!speaker.ok()) {
            std::fprintf(stderr, "capture_clips: cannot write %s: %s\n", capture_path, speaker.reason().c_str());
            return false;
        }
        speaker.play_bits(clip, clock.now_ms());
        clock.advance(tail_ms);
        return true;
    } catch (const platform::RunError& e) {
        std::fprintf(stderr, "capture_clips: %s\n", e.report().c_str());
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc % 2 == 0) {
        std::fputs("usage: capture_clips CLIP.voi CAPTURE.wav [CLIP.voi CAPTURE.wav]...\n", stderr);
        return 2;
    }
    for (int i = 1; i + 1 < argc; i += 2)
        if (!capture(argv[i], argv[i + 1])) return 1;
    return 0;
}
