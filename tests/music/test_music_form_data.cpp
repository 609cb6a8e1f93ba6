/*
 * Checks how the music form's fields turn into one file line and back. build_music_string writes a
 * T tempo, S style, O octave header followed by the form's lines joined, cut to 255 characters.
 * load_music_form reads that header back and spreads the notes over seven lines of at most 40
 * characters. The tests fix the header rules, the 30-then-40 split of the notes, and that loading
 * a line and building it again gives the same line. notes() makes tunes whose letters show each
 * position, so a shifted or dropped character changes the text.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "music/music_file.h"
#include "music/music_form_data.h"
#include "support/case_name.h"
#include "support/test_machine.h"

namespace {

using music::MusicFormData;

// Fills the form's lines in order from the first; lines not given, and tempo, style and octave,
// keep the defaults of MusicFormData.
MusicFormData form_with_lines(std::vector<std::string> lines) {
    MusicFormData form;
    for (std::size_t k = 0; k < lines.size(); ++k) form.lines[k] = std::move(lines[k]);
    return form;
}

// Concatenates every line with no separator, the same way build_music_string places the notes
// after the header.
std::string joined_lines(const MusicFormData& form) {
    return std::accumulate(form.lines.begin(), form.lines.end(), std::string());
}

// A tune of n note characters that shows where each one went.
std::string notes(std::size_t n) {
    std::string text;
    // Position k holds letter k mod 7, so notes(9) is CDEFGABCD and any substring can be checked
    // against its offset.
    for (std::size_t k = 0; k < n; ++k) text.push_back("CDEFGAB"[k % 7]);
    return text;
}

// docs/file-formats.md, "Music file"
TEST(MusicForm, SavesDefaultsAndOneLineAsTheDocumentedLine) {
    testing_support::TempDir dir;
    const platform::Files files(dir.path());
    // An untouched form gives tempo 120, style N and octave 4, which become the header T120SNO4.
    const std::string line = music::build_music_string(form_with_lines({"CDEFGAB"}));
    EXPECT_EQ(line, "T120SNO4CDEFGAB");
    music::write_music_file(files, "TUNE.MUS", line);
    const std::string expected = "T120SNO4CDEFGAB\r\n";
    EXPECT_EQ(dir.read("TUNE.MUS"), std::vector<std::uint8_t>(expected.begin(), expected.end()));
    // The file is read back under another case, and the loaded form equals the one-line form, so
    // the default header values survive the round trip.
    EXPECT_EQ(music::load_music_form(music::read_music_file(files, "tune.mus")), form_with_lines({"CDEFGAB"}));
}

TEST(MusicForm, BuildsTheLinesWithoutSeparatorsAndCutsAt255) {
    MusicFormData form = form_with_lines({"CDE", "", "FGA"});
    form.tempo = "90";
    form.style = "S";
    form.octave = "5";
    // The empty second line adds nothing, so CDE and FGA join directly after T90SSO5.
    EXPECT_EQ(music::build_music_string(form), "T90SSO5CDEFGA");

    MusicFormData full;
    full.lines.fill(std::string(40, 'C'));
    // Seven lines of 40 give 280 notes, but after the 8-character header only 255 - 8 = 247 fit.
    EXPECT_EQ(music::build_music_string(full), "T120SNO4" + std::string(247, 'C'));
}

TEST(MusicForm, SplitsA45CharacterTuneAs30And15) {
    // 45 notes fill the first line to 30 and put the remaining 15 on the second; the other lines
    // stay empty.
    const MusicFormData form = music::load_music_form("T120SNO4" + notes(45));
    EXPECT_EQ(form.lines[0], notes(30));
    EXPECT_EQ(form.lines[1], notes(45).substr(30));
    for (std::size_t k = 2; k < music::music_line_count; ++k) EXPECT_EQ(form.lines[k], "") << k;
}

struct HeaderCase {
    std::string name;
    std::string line;
    std::string tempo, style, octave;
    std::string first_line;
};

class MusicFormHeader : public testing::TestWithParam<HeaderCase> {};

TEST_P(MusicFormHeader, ReadsTempoStyleOctaveAndTheFirstNote) {
    const HeaderCase& c = GetParam();
    const MusicFormData form = music::load_music_form(c.line);
    EXPECT_EQ(form.tempo, c.tempo);
    EXPECT_EQ(form.style, c.style);
    EXPECT_EQ(form.octave, c.octave);
    EXPECT_EQ(form.lines[0], c.first_line);
}

// The header is read only as T, S, O in that order, each value allowed to be empty; notes are
// upper-cased while the style keeps its case. When the text does not start with a complete header,
// as with T90 alone or a four-digit tempo, the whole text becomes notes and the defaults 120, N
// and 4 stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, MusicFormHeader,
    testing::Values(HeaderCase{"three_digit_tempo", "T120SNO4CDE", "120", "N", "4", "CDE"},
                    HeaderCase{"two_digit_tempo", "T90SNO4CDE", "90", "N", "4", "CDE"},
                    HeaderCase{"one_digit_tempo", "T9SSO5P2C", "9", "S", "5", "P2C"},
                    HeaderCase{"no_tempo", "TSNO4CDE", "", "N", "4", "CDE"},
                    HeaderCase{"no_style", "T120SO4CDE", "120", "", "4", "CDE"},
                    HeaderCase{"no_octave", "T120SNOCDE", "120", "N", "", "CDE"},
                    HeaderCase{"nothing_but_the_letters", "TSOCDE", "", "", "", "CDE"},
                    HeaderCase{"staccato", "T200SSO6C", "200", "S", "6", "C"},
                    HeaderCase{"notes_upper_cased", "T120SNO4c-2d*", "120", "N", "4", "C-2D*"},
                    HeaderCase{"lower_case_letters", "t96sno3cde", "96", "n", "3", "CDE"},
                    HeaderCase{"octave_change_first", "T120SNO4O+C", "120", "N", "4", "O+C"},
                    HeaderCase{"no_items_keeps_the_defaults", "CDEFGAB", "120", "N", "4", "CDEFGAB"},
                    HeaderCase{"cut_short_items_are_notes", "T90", "120", "N", "4", "T90"},
                    HeaderCase{"four_digit_tempo_is_no_item", "T1200SNO4C", "120", "N", "4", "T1200SNO4C"},
                    HeaderCase{"empty_file", "", "120", "N", "4", ""}),
    testing_support::case_name);

struct RoundTripCase {
    std::string name;
    std::string items;
    std::size_t notes;
};

class MusicFormRoundTrip : public testing::TestWithParam<RoundTripCase> {};

// Loading keeps every note within the 40-character lines, and saving again writes the
// line that was loaded.
TEST_P(MusicFormRoundTrip, LosesNoCharacter) {
    // The items are in the form build_music_string writes, so a load that loses nothing must
    // rebuild the identical line.
    const std::string line = GetParam().items + notes(GetParam().notes);
    const MusicFormData form = music::load_music_form(line);
    EXPECT_EQ(joined_lines(form), notes(GetParam().notes));
    for (const std::string& l : form.lines) EXPECT_LE(l.size(), music::music_line_capacity);
    EXPECT_EQ(music::build_music_string(form), line);
}

// Each longest case reaches 255: 8 + 247, 7 + 248 and 3 + 252; 210 is exactly seven lines of 30,
// and 211 is the first length that must go past 30 on some line.
INSTANTIATE_TEST_SUITE_P(Cases, MusicFormRoundTrip,
                         testing::Values(RoundTripCase{"empty", "T120SNO4", 0},
                                         RoundTripCase{"one_line", "T120SNO4", 30},
                                         RoundTripCase{"seven_lines_of_30", "T120SNO4", 210},
                                         RoundTripCase{"one_more_than_seven_lines", "T120SNO4", 211},
                                         RoundTripCase{"longest_with_three_digit_tempo", "T120SNO4", 247},
                                         RoundTripCase{"longest_with_two_digit_tempo", "T90SNO4", 248},
                                         RoundTripCase{"longest_with_bare_letters", "TSO", 252}),
                         testing_support::case_name);

TEST(MusicForm, LongTuneFillsTheLastLinesTo40) {
    const MusicFormData form = music::load_music_form("T120SNO4" + notes(247));
    std::vector<std::size_t> lengths;
    for (const std::string& l : form.lines) lengths.push_back(l.size());
    // 247 notes: the first three lines take 30 each (90) and the last three 40 each (120), leaving
    // 37 for the fourth, so the later lines take up to 40 to make every note fit.
    EXPECT_EQ(lengths, (std::vector<std::size_t>{30, 30, 30, 37, 40, 40, 40}));
}

TEST(MusicForm, LongTuneWithoutItemsKeepsEveryNote) {
    const MusicFormData form = music::load_music_form(notes(300));
    // Without a header the loaded text stops at 255 characters, and all 255 survive the split into
    // lines.
    EXPECT_EQ(joined_lines(form), notes(255));
}

}  // namespace
