// The music editor's form as plain data: tempo, style, octave and seven lines of notes,
// the music string built from them and a music string taken back apart into them.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace music {

constexpr std::size_t music_line_count = 7;
constexpr std::size_t music_line_capacity = 40;
// A loaded tune fills the lines with this many characters each while they hold it all.
constexpr std::size_t loaded_line_length = 30;

// The ten fields of the form; a default one holds the values of a new file.
struct MusicFormData {
    std::string tempo = "120";                          // text 3
    std::string style = "N";                            // text 1
    std::string octave = "4";                           // text 1
    std::array<std::string, music_line_count> lines{};  // text 40 each
    friend bool operator==(const MusicFormData&, const MusicFormData&) = default;
};

// "T" tempo "S" style "O" octave, then the seven lines without separators, cut at 255
// characters: CDEFGAB with the defaults gives T120SNO4CDEFGAB.
std::string build_music_string(const MusicFormData& form);

// The fields of a music string (a music file's line). The leading "T", "S" and "O" items
// are read up to their letters, so a tempo of fewer than three digits (T90SNO4...) keeps
// the style, the octave and the first note apart. The notes, in capitals, fill the lines
// 30 characters at a time; a tune longer than seven such lines has its last lines filled
// up to 40, so no character is lost and building the string again gives the same line. A
// string that does not begin with those items keeps the default tempo, style and octave
// (which play the same) and all of it goes to the lines.
MusicFormData load_music_form(std::string_view music_string);

}  // namespace music
