/*
 * Checks parse_music, which turns a music string into MusicStep values of frequency, sounding time
 * and the silence after it, and note_frequency, which gives a rounded equal-tempered pitch for an
 * octave and semitone. The parameter table fixes each command's rules: notes and accidentals, beat
 * length from digits, * and @, pauses, octave limits, tempo digits and their floor, style letters,
 * and which characters end the parse. The byte sweep feeds each single byte alone and before a
 * command, and bounds the sound time of every step produced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "music/music_notation.h"
#include "support/case_name.h"

namespace music {
// Lets gtest print a MusicStep as {hz, sound, silence} when an expectation fails.
void PrintTo(const MusicStep& s, std::ostream* os) {
    *os << "{" << s.hz << ", " << s.sound_ms << ", " << s.silence_ms << "}";
}
}  // namespace music

namespace {

using music::MusicStep;
using testing_support::PrintTo;

struct NotationCase {
    const char* name;
    std::string text;
    std::vector<MusicStep> steps;
};

class Notation : public testing::TestWithParam<NotationCase> {};

TEST_P(Notation, ReadsToTheseSteps) { EXPECT_EQ(music::parse_music(GetParam().text), GetParam().steps); }

// At the defaults (tempo 120, Normal) one beat sounds 437 ms and is followed by 62 ms.
const MusicStep c4{262, 437, 62};
// One beat at tempo 120 is 437 + 62 = 499 ms, and the other cases scale these, such as a half beat
// C* at 218 + 31.
const MusicStep d4{294, 437, 62};
const MusicStep e4{330, 437, 62};

// A digit sets the beat count rather than adding, so C12 is two beats (875 + 125 ms), and C1*@ is
// one and three quarters (765 + 109). A pause sounds only its part, 0.75 × 437 = 328 with no
// silence. Two-digit T20 and T000 both play at 32 (1640 + 234), while three-digit T020 keeps tempo
// 20 (2625 + 375). At T001 nine beats would give 472500 ms, so sound and silence are each held to
// 65535.
INSTANTIATE_TEST_SUITE_P(
    Examples, Notation,
    testing::Values(
        NotationCase{"empty", "", {}}, NotationCase{"three_notes", "CDE", {c4, d4, e4}},
        NotationCase{"lower_case", "cde", {c4, d4, e4}}, NotationCase{"blank_ends", "C D", {c4}},
        NotationCase{"zero_ends_after_note", "C0", {c4}}, NotationCase{"tilde_ends", "C~D", {c4}},
        NotationCase{"half_beat", "C*", {{262, 218, 31}}},
        NotationCase{"digit_sets_not_adds", "C12", {{262, 875, 125}}},
        NotationCase{"one_and_three_quarters", "C1*@", {{262, 765, 109}}},
        NotationCase{"flat_ignored_on_c_with_run", "C-2*@", {{262, 1203, 171}}},
        NotationCase{"two_halves", "C**", {c4}}, NotationCase{"pause_sounding_part_only", "P*@", {{0, 328, 0}}},
        NotationCase{"pause_one_beat", "P", {{0, 437, 0}}}, NotationCase{"sharp_on_e_ignored", "E+", {e4}},
        NotationCase{"sharp_on_b_ignored", "B+", {{494, 437, 62}}}, NotationCase{"flat_on_c_ignored", "C-", {c4}},
        NotationCase{"flat_on_f_ignored", "F-", {{349, 437, 62}}}, NotationCase{"c_sharp", "C+", {{277, 437, 62}}},
        NotationCase{"d_flat", "D-", {{277, 437, 62}}},
        NotationCase{"second_accidental_ends", "C+-D", {{277, 437, 62}}}, NotationCase{"a_440", "A", {{440, 437, 62}}},
        NotationCase{"octave_not_above_8", "O8O+C", {{4186, 437, 62}}},
        NotationCase{"octave_not_below_1", "O1O-C", {{33, 437, 62}}},
        NotationCase{"highest_note", "O8B", {{7902, 437, 62}}}, NotationCase{"octave_9_ends", "O9C", {}},
        NotationCase{"octave_without_argument_ends_at_it", "OXC", {}},
        NotationCase{"tempo_above_255", "T300C", {{262, 205, 29}}},
        NotationCase{"two_digit_tempo_floor", "T20C", {{262, 1640, 234}}},
        NotationCase{"three_digit_tempo_no_floor", "T020C", {{262, 2625, 375}}},
        NotationCase{"tempo_zero_counts_as_32", "T000C", {{262, 1640, 234}}},
        NotationCase{"slowest_note_sounds_below_the_delay_limit", "T001C", {{262, 52500, 7500}}},
        NotationCase{"longest_note_and_its_silence_held_to_the_delay_limit", "T001C9", {{262, 65535, 65535}}},
        NotationCase{"longest_pause_held_to_the_delay_limit", "T001P9", {{0, 65535, 0}}},
        NotationCase{"tempo_letter_skipped", "TC", {c4}}, NotationCase{"tempo_one_digit_ends_at_digit", "T5C", {}},
        NotationCase{"fourth_tempo_digit_ends", "T1200C", {}}, NotationCase{"staccato", "SSC", {{262, 375, 125}}},
        NotationCase{"normal_lower_case", "ssSnC", {c4}}, NotationCase{"style_unknown_ends", "SXC", {}},
        NotationCase{"lookahead_at_end_note", "DC", {d4, c4}}, NotationCase{"lookahead_at_end_commands", "CO", {c4}},
        NotationCase{"tempo_at_end", "CT", {c4}}, NotationCase{"style_at_end", "CS", {c4}},
        NotationCase{"file_prefix", "T120SNO4C", {c4}}),
    testing_support::case_name);

// A 255-character string yields one step per note, and characters after the 255th are never
// played.
TEST(Notation, PlaysA255CharacterStringToItsLastCharacterAndNoFurther) {
    std::string text;
    while (text.size() < 255) text += "CDEFGAB";
    // 255 = 36 × 7 + 3, so the string ends on the third letter of CDEFGAB, an E.
    text.resize(255);
    const auto steps = music::parse_music(text);
    ASSERT_EQ(steps.size(), 255u);
    EXPECT_EQ(steps.back(), MusicStep({330, 437, 62}));  // the 255th character is an E
    EXPECT_EQ(music::parse_music(text + "CCCC").size(), 255u);
}

TEST(Notation, EveryByteEndsOrPlaysWithoutHarm) {
    for (int c = 0; c < 256; ++c) {
        for (const char* tail : {"", "9", "+", "T", "O"}) {
            const std::string text = std::string(1, static_cast<char>(c)) + tail;
            // Each byte is tried alone and before a beat digit, an accidental, T and O, so it
            // meets both the end of the text and a following command; every step produced must
            // stay at or under 20,000 ms.
            for (const auto& step : music::parse_music(text)) EXPECT_LE(step.sound_ms, 20'000u) << c;
        }
    }
}

struct PitchCase {
    int octave;
    int semitone;
    unsigned hz;
};
// Gives each pitch case a readable name such as Octave4Semitone9.
std::string case_name_of(const PitchCase& c) {
    return "Octave" + std::to_string(c.octave) + "Semitone" + std::to_string(c.semitone);
}
class Pitch : public testing::TestWithParam<PitchCase> {};
TEST_P(Pitch, IsRoundedEqualTemperament) {
    EXPECT_EQ(music::note_frequency(GetParam().octave, GetParam().semitone), GetParam().hz);
}
// Semitone 0 is C and 9 is A, so octave 4 semitone 9 is 440 Hz; each octave up doubles the pitch,
// as C4 at 261.63 rounds to 262 and C5 at 523.25 rounds to 523.
INSTANTIATE_TEST_SUITE_P(Notes, Pitch,
                         testing::Values(PitchCase{1, 0, 33}, PitchCase{4, 0, 262}, PitchCase{4, 2, 294},
                                         PitchCase{4, 4, 330}, PitchCase{4, 9, 440}, PitchCase{5, 0, 523},
                                         PitchCase{8, 0, 4186}, PitchCase{8, 11, 7902}),
                         testing_support::case_name);

}  // namespace
