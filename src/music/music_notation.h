// The music notation: a line of note letters with accidentals and beat durations, octave
// changes, pauses, tempo and style, turned into the tones and silences it stands for.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace music {

constexpr std::size_t max_music_length = 255;

// One note or pause: a tone of hz hertz (0 for a pause) for sound_ms, then silence_ms
// of silence. A pause waits sound_ms in silence.
//
// Times are whole milliseconds as the 16-bit delay takes them. The slowest tempos make
// longer notes than that (T001C9 would sound 472,500 ms and then rest 67,500 ms): the
// sounding time and the silence are each held to 65,535 ms.
struct MusicStep {
    unsigned hz = 0;
    std::uint16_t sound_ms = 0;
    std::uint16_t silence_ms = 0;
    friend bool operator==(const MusicStep&, const MusicStep&) = default;
};

// The steps of a music string, read up to its end, its first character that is not a
// command, or its 255th character.
std::vector<MusicStep> parse_music(std::string_view text);

// The equal-tempered pitch of semitone 0..11 (C = 0) in octave 1..8, C of octave 1 being
// 32.7032 Hz, rounded to whole hertz.
unsigned note_frequency(int octave, int semitone);

}  // namespace music
