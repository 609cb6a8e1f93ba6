#include "music/music_form_data.h"

#include <algorithm>
#include <optional>

#include "music/music_notation.h"
#include "text/text.h"

namespace music {

namespace {

constexpr std::size_t tempo_capacity = 3;

// The characters the form's number fields accept.
bool is_number_character(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '.' || text::upper_case_letter(c) == 'E';
}

// Reads "T" tempo "S" style "O" octave from the front of text into form; the length of
// those items, or nullopt when text does not begin with them.
std::optional<std::size_t> read_leading_items(std::string_view text, MusicFormData& form) {
    const auto letter_at = [&](std::size_t i, char letter) {
        return i < text.size() && text::upper_case_letter(text[i]) == letter;
    };
    if (!letter_at(0, 'T')) return std::nullopt;
    std::size_t i = 1;
    while (i <= tempo_capacity && i < text.size() && is_number_character(text[i])) ++i;
    if (!letter_at(i, 'S')) return std::nullopt;
    const std::string_view tempo = text.substr(1, i - 1);
    ++i;
    // The style is one character before the "O", or none when the "O" follows at once.
    std::string_view style;
    if (letter_at(i + 1, 'O')) style = text.substr(i++, 1);
    else if (!letter_at(i, 'O')) return std::nullopt;
    ++i;
    std::string_view octave;
    if (i < text.size() && is_number_character(text[i])) octave = text.substr(i++, 1);
    form.tempo = tempo;
    form.style = style;
    form.octave = octave;
    return i;
}

// Pieces of 30 characters while seven hold the notes; beyond that the last lines take up
// to 40 each, the seventh first.
std::array<std::size_t, music_line_count> line_lengths(std::size_t notes) {
    std::array<std::size_t, music_line_count> lengths{};
    lengths.fill(loaded_line_length);
    std::size_t extra =
        notes > music_line_count * loaded_line_length ? notes - music_line_count * loaded_line_length : 0;
    for (std::size_t k = music_line_count; k-- > 0 && extra > 0;) {
        const std::size_t more = std::min(extra, music_line_capacity - loaded_line_length);
        lengths[k] += more;
        extra -= more;
    }
    return lengths;
}

}  // namespace

std::string build_music_string(const MusicFormData& form) {
    std::string text = "T" + form.tempo + "S" + form.style + "O" + form.octave;
    for (const std::string& line : form.lines) text += line;
    return text.substr(0, std::min(text.size(), max_music_length));
}

MusicFormData load_music_form(std::string_view music_string) {
    const std::string_view text = music_string.substr(0, std::min(music_string.size(), max_music_length));
    MusicFormData form;
    const std::size_t items = read_leading_items(text, form).value_or(0);
    const std::string notes = text::upper_case(text.substr(items));
    const auto lengths = line_lengths(notes.size());
    std::size_t from = 0;
    for (std::size_t k = 0; k < music_line_count; ++k) {
        form.lines[k] = notes.substr(std::min(from, notes.size()), lengths[k]);
        from += lengths[k];
    }
    return form;
}

}  // namespace music
