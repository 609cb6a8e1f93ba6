/*
 * These tests cover voice playback. play_voice_clip hands a clip to the speaker and advances the
 * clock by its playing time. play_voice_file turns a command name into a .voi file in the
 * directory, plays at most a 10,000-byte prefix of it and leaves the screen unchanged. When the
 * machine is flagged as running under Windows it instead shows a caution window until a key or a
 * timeout, then restores the screen. Each test builds a fresh TestMachine, whose recording
 * speaker, clock, key queue and directory are inspected afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "screen/draw.h"
#include "support/case_name.h"
#include "support/screen_check.h"
#include "support/test_machine.h"
#include "voice/voice_playback.h"

namespace {

using screen::Colour;

using testing_support::PrintTo;
using Kind = platform::RecordingSpeaker::Kind;
using testing_support::TestMachine;

// Byte i is i*7+1 mod 256, for example 1, 8, 15, then 4 at i=37, so neighbouring bytes always
// differ and a shifted or cut copy of the file no longer matches.
std::vector<std::uint8_t> pattern(std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return bytes;
}

// The clips the speaker was given.
std::vector<std::vector<std::uint8_t>> clips(const platform::RecordingSpeaker& speaker) {
    std::vector<std::vector<std::uint8_t>> out;
    // Only clip events count; any other kind of speaker event is skipped.
    for (const auto& e : speaker.events())
        if (e.kind == Kind::clip) out.push_back(e.bytes);
    return out;
}

TEST(PlayVoiceClip, HandsTheBitsToTheSpeakerAndTakesTheirTime) {
    TestMachine m;
    const std::vector<std::uint8_t> clip{0xAA};
    EXPECT_EQ(voice::play_voice_clip(m.con, clip), 0);
    EXPECT_EQ(clips(m.speaker), std::vector<std::vector<std::uint8_t>>{clip});
    EXPECT_EQ(m.clock.now_ms(), 1u);  // 8 samples of 1/16,572 s, rounded up
}

TEST(PlayVoiceClip, EmptyClipPlaysNothing) {
    TestMachine m;
    // An empty clip must leave no speaker event at all and cost no time.
    EXPECT_EQ(voice::play_voice_clip(m.con, {}), 0);
    EXPECT_TRUE(m.speaker.events().empty());
    EXPECT_EQ(m.clock.now_ms(), 0u);
}

// command_name is what the quiz asks for, file_on_disk and file_bytes are what is written, and
// played_bytes is the length of the prefix expected at the speaker.
struct FileCase {
    const char* name;
    std::string command_name;
    std::string file_on_disk;
    std::size_t file_bytes;
    std::size_t played_bytes;  // 0: nothing played
};

// docs/file-formats.md, "Voice file"
class PlayVoiceFile : public testing::TestWithParam<FileCase> {};

TEST_P(PlayVoiceFile, PlaysAtMostTheBufferOfTheMatchingFile) {
    const auto& c = GetParam();
    TestMachine m;
    const auto bytes = pattern(c.file_bytes);
    m.dir.write(c.file_on_disk, bytes);
    // The screen is captured before playing so the final check can prove nothing was drawn or left
    // behind.
    const auto before = testing_support::screen_dump(m.con);
    voice::play_voice_file(m.con, c.command_name);
    const auto played = clips(m.speaker);
    if (c.played_bytes == 0) {
        EXPECT_TRUE(played.empty());
    } else {
        ASSERT_EQ(played.size(), 1u);
        // The clip must be exactly the file's first played_bytes, so a clip taken from elsewhere
        // in the file, or one padded or overrun, fails.
        EXPECT_EQ(played[0], std::vector<std::uint8_t>(bytes.begin(),
                                                       bytes.begin() + static_cast<std::ptrdiff_t>(c.played_bytes)));
    }
    EXPECT_EQ(testing_support::screen_dump(m.con), before);  // nothing is shown
}

// The cases show the extension is replaced by .voi, the name is cut at its first dot, an
// upper-case file is found from a lower-case name, 10,000 bytes is the cap, and a wildcard or a
// path finds nothing.
INSTANTIATE_TEST_SUITE_P(Cases, PlayVoiceFile,
                         testing::Values(FileCase{"base_name", "greeting", "greeting.voi", 500, 500},
                                         FileCase{"other_extension", "greeting.txt", "greeting.voi", 500, 500},
                                         FileCase{"upper_case_file", "greeting", "GREETING.VOI", 500, 500},
                                         FileCase{"first_dot_cuts", "greeting.a.b", "greeting.voi", 500, 500},
                                         FileCase{"missing", "farewell", "greeting.voi", 500, 0},
                                         FileCase{"empty_file", "greeting", "greeting.voi", 0, 0},
                                         FileCase{"one_byte", "greeting", "greeting.voi", 1, 1},
                                         FileCase{"exactly_the_buffer", "greeting", "greeting.voi", 10'000, 10'000},
                                         FileCase{"one_past_the_buffer", "greeting", "greeting.voi", 10'001, 10'000},
                                         FileCase{"library_sized", "greeting", "greeting.voi", 60'000, 10'000},
                                         FileCase{"wildcard_names_nothing", "*", "greeting.voi", 500, 0},
                                         FileCase{"path_names_nothing", "/tmp/greeting", "greeting.voi", 500, 0}),
                         testing_support::case_name);

// Keeps the last screen shown, to see what was up while the program waited.
struct LastScreen final : platform::Display {
    // Every presented frame overwrites the last, so after the call shown holds what stood on
    // screen during the wait.
    void present(const platform::CellGrid& cells, const platform::CursorState&) override { shown = cells; }
    platform::CellGrid shown{};
    // x and y are 1-based on an 80-column grid, so at(10, 7) reads index 6*80+9 = 489.
    platform::Cell at(int x, int y) const { return shown[static_cast<std::size_t>((y - 1) * 80 + (x - 1))]; }
};

struct WindowsMachine {
    TestMachine m;
    LastScreen display;
    // The display is the LastScreen while keys, clock, speaker, shell and files come from the
    // TestMachine, so typed keys and elapsed time are still checked there.
    platform::Machine machine{display, m.keys, m.clock, m.speaker, m.shell, m.files, true};
    screen::Session session{machine, 1};
};

TEST(PlayVoiceFile, UnderWindowsShowsTheCautionAndPlaysNothing) {
    WindowsMachine w;
    w.m.dir.write("greeting.voi", pattern(100));
    const auto before = testing_support::screen_dump(w.session.console);
    // The key is queued for 5,000 ms, so the wait should end exactly then with the clock at 5000.
    w.m.keys.type_at(5000, 'x');
    voice::play_voice_file(w.session.console, "greeting");
    EXPECT_TRUE(w.m.speaker.events().empty());
    EXPECT_EQ(w.m.clock.now_ms(), 5000u);  // a key ends the wait
    // While it waited, the window stood on the screen.
    EXPECT_EQ(w.display.at(10, 7).ch, 201);
    EXPECT_EQ(w.display.at(10, 7).attr, screen::attribute({Colour::white, Colour::red}));
    const std::string caution = "CAUTION!!!";
    for (std::size_t i = 0; i < caution.size(); ++i) {
        EXPECT_EQ(w.display.at(35 + static_cast<int>(i), 8).ch, static_cast<std::uint8_t>(caution[i]));
    }
    EXPECT_EQ(w.display.at(35, 8).attr, screen::attribute({Colour::yellow, Colour::red}));
    EXPECT_EQ(w.display.at(26, 17).ch, 'P');  // "Press any key to continue."
    // And it has gone again.
    EXPECT_EQ(testing_support::screen_dump(w.session.console), before);
}

TEST(PlayVoiceFile, UnderWindowsTheCautionEndsAfterThirtySeconds) {
    WindowsMachine w;
    voice::play_voice_file(w.session.console, "absent");
    // No key is typed, so only the timeout ends the wait, and the clock stops at 29,900 ms. The
    // file is absent, yet the wait still happens.
    EXPECT_EQ(w.m.clock.now_ms(), 29'900u);
}

// Something of the voice file's name that is no regular file is passed over like a
// missing file: never read (a pipe would hang the player, a device would be read as
// speech), never a run-time error.
struct NotAFile {
    const char* name;
    // make puts the non-file at the given path, failing the case itself if it cannot.
    void (*make)(const std::filesystem::path& path);
};
class PlayVoiceFileSkips : public testing::TestWithParam<NotAFile> {};
TEST_P(PlayVoiceFileSkips, WhatIsNotARegularFile) {
    TestMachine m;
    // This is the very path play_voice_file looks up for "greeting".
    GetParam().make(m.dir.path() / "greeting.voi");
    voice::play_voice_file(m.con, "greeting");
    EXPECT_TRUE(m.speaker.events().empty());
}
INSTANTIATE_TEST_SUITE_P(
    Kinds, PlayVoiceFileSkips,
    testing::Values(
        NotAFile{"directory", [](const auto& path) { std::filesystem::create_directory(path); }},
        NotAFile{"named_pipe", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        NotAFile{"link_to_a_device", [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); }},
        NotAFile{"dangling_link", [](const auto& path) { std::filesystem::create_symlink("nowhere.voi", path); }}),
    testing_support::case_name);

TEST(WindowsEnhancedRunning, FollowsTheMachine) {
    TestMachine m;
    // A default TestMachine is not flagged as Windows, and setting the machine's field directly
    // must change the answer.
    EXPECT_FALSE(voice::windows_enhanced_running(m.machine));
    m.machine.windows_enhanced = true;
    EXPECT_TRUE(voice::windows_enhanced_running(m.machine));
}

}  // namespace
