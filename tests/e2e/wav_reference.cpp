// wav_reference: what a speaker capture (OVANTER_AUDIO=wav:PATH) holds for a tune or a
// clip played on exact times: the program's own music player or clip player on a virtual
// clock, captured by the program's own WAV speaker. A capture from the real program,
// however busy the machine, holds the same samples.
//
//   wav_reference tune MUSIC_STRING OUT.wav
//   wav_reference clip CLIP.voi OUT.wav
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "music/music_player.h"
#include "platform/audio/wav_speaker.h"
#include "platform/files/whole_file.h"
#include "support/test_machine.h"
#include "voice/voice_playback.h"

namespace {

constexpr std::uint64_t rest_ms = 100;

int usage(const char* self) {
    std::fprintf(stderr, "usage: %s tune MUSIC_STRING OUT.wav\n       %s clip CLIP.voi OUT.wav\n", self, self);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return usage(argv[0]);
    const std::string_view kind = argv[1];
    if (kind != "tune" && kind != "clip") return usage(argv[0]);
    try {
        testing_support::TestMachine m;
        platform::WavSpeaker speaker(m.clock, argv[3]);
        if (!speaker.ok()) {
            std::fprintf(stderr, "wav_reference: cannot write %s: %s\n", argv[3], speaker.reason().c_str());
            return 1;
        }
        platform::Machine machine{m.display, m.keys, m.clock, speaker, m.shell, m.files};
        screen::Session session(machine);
        m.clock.advance(rest_ms);
        if (kind == "tune") {
            music::play_music(session.console, argv[2]);
        } else {
            voice::play_voice_clip(session.console, platform::read_whole_file(argv[2], argv[2]));
        }
        m.clock.advance(rest_ms);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wav_reference: %s\n", e.what());
        return 1;
    }
    return 0;
}
