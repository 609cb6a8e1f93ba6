/*
 * Checks the music file's on-disk form through a temporary folder. write_music_file stores one
 * line, cut to 255 characters and ended by CR LF, and reuses an existing file whose name differs
 * only in case. read_music_file gives back the first line without its ending, and throws RunError
 * when the file is absent. Each test builds a platform::Files over a fresh TempDir, so no files
 * carry over between tests.
 */
#include <gtest/gtest.h>

#include "music/music_file.h"
#include "platform/run_error.h"
#include "support/case_name.h"
#include "support/test_machine.h"

namespace {

using testing_support::PrintTo;

// Copies the string char by char into raw bytes, the form in which TempDir::read returns a file,
// so expectations compare byte for byte.
std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

// docs/file-formats.md, "Music file"
TEST(MusicFile, WritesTheLineWithCrLf) {
    testing_support::TempDir dir;
    const platform::Files files(dir.path());
    music::write_music_file(files, "tune.mus", "T120SNO4CDE");
    EXPECT_EQ(dir.read("tune.mus"), bytes("T120SNO4CDE\r\n"));
}

TEST(MusicFile, CutsAt255Characters) {
    testing_support::TempDir dir;
    const platform::Files files(dir.path());
    music::write_music_file(files, "long.mus", std::string(300, 'C'));
    // 300 characters in leave 255 on disk plus the two-byte ending, 257 bytes in all, so the cut
    // comes before the CR LF is added.
    EXPECT_EQ(dir.read("long.mus"), bytes(std::string(255, 'C') + "\r\n"));
}

TEST(MusicFile, ReplacesTheFileWhoseNameDiffersOnlyInCase) {
    testing_support::TempDir dir;
    dir.write("song.mus", std::string("OLD\r\n"));
    const platform::Files files(dir.path());
    music::write_music_file(files, "SONG.MUS", "NEW");
    // The folder still holds a single file spelled song.mus, so writing SONG.MUS reused it rather
    // than adding a second file.
    EXPECT_EQ(files.find("*.*", true), std::vector<std::string>{"song.mus"});
    // A third spelling of the name finds the same file and gets the new text without its CR LF.
    EXPECT_EQ(music::read_music_file(files, "Song.Mus"), "NEW");
}

struct ReadCase {
    const char* name;
    std::string content;
    std::string line;
};
class ReadMusicFile : public testing::TestWithParam<ReadCase> {};
TEST_P(ReadMusicFile, GivesTheFirstLine) {
    testing_support::TempDir dir;
    dir.write("t.mus", GetParam().content);
    // T.MUS differs in case from the stored t.mus, so every case also checks the case-blind
    // lookup.
    EXPECT_EQ(music::read_music_file(platform::Files(dir.path()), "T.MUS"), GetParam().line);
}
// A lone LF also ends the line, a file with no ending gives all its bytes, an empty file gives an
// empty line, reading cuts at 255 like writing, and NUL and high bytes pass through unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, ReadMusicFile,
                         testing::Values(ReadCase{"crlf", "CDE\r\nFGA\r\n", "CDE"},
                                         ReadCase{"lf_only", "CDE\nFGA", "CDE"}, ReadCase{"no_line_end", "CDE", "CDE"},
                                         ReadCase{"empty", "", ""},
                                         ReadCase{"overlong", std::string(400, 'D') + "\r\n", std::string(255, 'D')},
                                         ReadCase{"binary", std::string("C\0D\xff", 4), std::string("C\0D\xff", 4)}),
                         testing_support::case_name);

TEST(MusicFile, MissingFileIsARunTimeError) {
    testing_support::TempDir dir;
    EXPECT_THROW(music::read_music_file(platform::Files(dir.path()), "none.mus"), platform::RunError);
}

}  // namespace
