// The tunes that ship in data/demo: each is read as a music file, played to its last
// note and stays within a range a speaker plays clearly.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "music/music_file.h"
#include "music/music_notation.h"
#include "music/music_player.h"
#include "support/case_name.h"
#include "support/fuzz_corpus.h"
#include "support/test_machine.h"

namespace {

struct TuneCase {
    const char* name;
    const char* file;
    unsigned first_hz;
};

class DemoTune : public ::testing::TestWithParam<TuneCase> {};

// Notes and pauses of a tune that starts with the three leading items, as the editor writes it.
std::size_t notes_written(const std::string& line) {
    const std::string notes = line.substr(line.find('O') + 2);
    return static_cast<std::size_t>(
        std::count_if(notes.begin(), notes.end(), [](char c) { return (c >= 'A' && c <= 'G') || c == 'P'; }));
}

TEST_P(DemoTune, PlaysEveryNoteInRange) {
    const TuneCase& c = GetParam();
    testing_support::TestMachine m;
    // The shipped file, found beside the fuzz folders of the source tree.
    for (const testing_support::CorpusInput& file : testing_support::fuzz_corpus("../data/demo"))
        if (file.name == c.file) m.dir.write(file.name, file.bytes);
    const std::string line = music::read_music_file(m.files, c.file);
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.find(' '), std::string::npos) << "a blank would end the tune";

    // Every note and pause is read: the tune does not stop at a character that is no command.
    EXPECT_EQ(music::parse_music(line).size(), notes_written(line));

    music::play_music(m.con, line);
    const auto& events = m.speaker.events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().hz, c.first_hz);
    for (const auto& event : events) {
        if (event.kind != platform::RecordingSpeaker::Kind::tone) continue;
        EXPECT_GE(event.hz, 130u);   // C3
        EXPECT_LE(event.hz, 1047u);  // C6
    }
    EXPECT_EQ(events.back().kind, platform::RecordingSpeaker::Kind::off);
}

const TuneCase tunes[] = {
    {"OdeToJoy", "ODETOJOY.MUS", 330},       // E4
    {"TwinkleTwinkle", "TWINKLE.MUS", 262},  // C4
    {"FrereJacques", "FREREJAC.MUS", 262},   // C4
    {"Greensleeves", "GREENSLV.MUS", 440},   // A4
    {"Fanfare", "FANFARE.MUS", 392},         // G4
};

INSTANTIATE_TEST_SUITE_P(Files, DemoTune, ::testing::ValuesIn(tunes), testing_support::case_name);

}  // namespace
