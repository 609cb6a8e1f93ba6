/*
 * Turns a music string into MusicSteps in one pass of MusicReader, which holds tempo, style and
 * octave as state that each T, S and O command changes for the notes after it. Each note letter
 * becomes a step whose pitch comes from note_frequency and whose sounding and silent times come
 * from the tempo, the style and the run of duration characters after it; P gives a silent step.
 * Reading stops at the first character that is not a command, and an argument that O or S does not
 * accept is left to be read as the next command.
 */
#include "music/music_notation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "text/text.h"

namespace music {

namespace {

constexpr double lowest_c_hz = 32.7032;
constexpr double semitone_ratio = 1.059463094;
constexpr double normal_style = 0.875;
constexpr double staccato_style = 0.75;
constexpr double default_tempo = 120.0;
constexpr int default_octave = 4;
constexpr int lowest_octave = 1;
constexpr int highest_octave = 8;
// A two-digit tempo is at least this; a three-digit one at most 255. A three-digit zero
// would stop time altogether and counts as the two-digit floor.
constexpr int slowest_two_digit_tempo = 32;
constexpr int fastest_tempo = 255;

// Built at compile time: f[k] is the ratio raised to k, so f[0] is 1 and f[11] is about 1.888, one
// semitone short of the octave's doubling.
constexpr std::array<double, 12> semitone_factors = [] {
    std::array<double, 12> f{};
    f[0] = 1.0;
    for (std::size_t k = 1; k < f.size(); ++k) f[k] = f[k - 1] * semitone_ratio;
    return f;
}();

// A note letter's semitone within the octave.
std::optional<int> note_semitone(char letter) {
    switch (letter) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: return std::nullopt;
    }
}

// Milliseconds as a delay takes them: truncated to whole ones and held to its 16-bit limit.
std::uint16_t delay_length(double ms) {
    // 437.5 gives 437, and 472500 gives 65535.
    return static_cast<std::uint16_t>(std::min(ms, double{std::numeric_limits<std::uint16_t>::max()}));
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

class MusicReader {
public:
    explicit MusicReader(std::string_view text) : text_(text.substr(0, max_music_length)) {}

    std::vector<MusicStep> read() {
        std::vector<MusicStep> steps;
        while (pos_ < text_.size()) {
            // Command letters match in either case, but a note's "+" or "-" and its duration
            // characters are read as they stand.
            const char command = text::upper_case_letter(text_[pos_++]);
            if (const auto semitone = note_semitone(command)) {
                steps.push_back(note(command, *semitone));
            } else if (command == 'P') {
                // A pause has hz 0 and no silence part: P2 at T120 in normal style waits 437.5 *
                // 2, held to 875 ms.
                steps.push_back({0, delay_length(sound_ms() * beat_value()), 0});
            } else if (command == 'O') {
                octave_change();
            } else if (command == 'T') {
                tempo_change();
            } else if (command == 'S') {
                style_change();
            } else {
                break;  // not a command: the tune ends here
            }
        }
        return steps;
    }

private:
    // The next character, or 0 past the end (which is no argument of any command).
    char peek(std::size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
    // The sounding share of one beat: at T120 a beat is 500 ms, and the normal style's 0.875 of it
    // is 437.5 ms.
    double sound_ms() const { return 60000.0 / tempo_ * style_; }

    MusicStep note(char letter, int semitone) {
        const char accidental = peek();
        if (accidental == '+') {
            ++pos_;
            // E+, B+, C- and F- keep their letter's semitone, which also keeps every semitone
            // within 0..11: F+ gives 6, E+ stays 4.
            if (letter != 'E' && letter != 'B') ++semitone;
        } else if (accidental == '-') {
            ++pos_;
            if (letter != 'C' && letter != 'F') --semitone;
        }
        const double sounding = sound_ms() * beat_value();
        // sounding / style is the whole beat time, and the silence is the rest of it: C2 at T120
        // in normal style sounds 875 ms and then rests 125 ms.
        const double silence = (1.0 - style_) * (sounding / style_);
        return {note_frequency(octave_, semitone), delay_length(sounding), delay_length(silence)};
    }

    // A run of duration characters: a digit sets the beats, "*" adds a half, "@" a
    // quarter; an empty run is one beat.
    double beat_value() {
        double beats = 0.0;
        for (;; ++pos_) {
            const char c = peek();
            // A digit replaces the beats counted so far while "*" and "@" add to them: "2*@" gives
            // 2.75 and "*2" gives 2. An empty run stays 0 and becomes 1.
            if (c >= '1' && c <= '9') beats = c - '0';
            else if (c == '*') beats += 0.5;
            else if (c == '@') beats += 0.25;
            else break;
        }
        return beats == 0.0 ? 1.0 : beats;
    }

    void octave_change() {
        const char c = peek();
        if (c == '+') octave_ = std::min(octave_ + 1, highest_octave);
        else if (c == '-') octave_ = std::max(octave_ - 1, lowest_octave);
        else if (c >= '1' && c <= '8') octave_ = c - '0';
        else return;
        // The position moves only past an accepted argument.
        ++pos_;
    }

    void tempo_change() {
        // A tempo needs two digits; "T9" changes nothing, and the 9 then ends the tune as a
        // non-command.
        if (!is_digit(peek(0)) || !is_digit(peek(1))) return;
        int tempo = (peek(0) - '0') * 10 + (peek(1) - '0');
        if (is_digit(peek(2))) {
            // T300 gives 255, T000 gives 32, T090 gives 90, and T20 gives 32.
            tempo = std::min(tempo * 10 + (peek(2) - '0'), fastest_tempo);
            if (tempo == 0) tempo = slowest_two_digit_tempo;
            pos_ += 3;
        } else {
            tempo = std::max(tempo, slowest_two_digit_tempo);
            pos_ += 2;
        }
        tempo_ = tempo;
    }

    void style_change() {
        const char c = text::upper_case_letter(peek());
        if (c == 'N') style_ = normal_style;
        else if (c == 'S') style_ = staccato_style;
        else return;
        ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    double tempo_ = default_tempo;
    double style_ = normal_style;
    int octave_ = default_octave;
};

}  // namespace

unsigned note_frequency(int octave, int semitone) {
    double hz = lowest_c_hz;
    // An octave of 1 or below gets no doubling; octave 4 gives 32.7032 * 8 = 261.6256 Hz, which
    // rounds to 262 for C.
    for (int o = lowest_octave; o < octave; ++o) hz *= 2.0;
    hz *= semitone_factors[static_cast<std::size_t>(std::clamp(semitone, 0, 11))];
    return static_cast<unsigned>(std::lround(hz));
}

std::vector<MusicStep> parse_music(std::string_view text) { return MusicReader(text).read(); }

}  // namespace music
