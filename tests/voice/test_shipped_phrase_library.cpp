// The phrase library that ships in data/: every clip its index lists can be read, the
// clips lie one after the other, and the words for score comments and quiz feedback are there.
// docs/file-formats.md, "Phrase library"
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/whole_file.h"
#include "voice/phrase_library.h"
#include "voice/voice_playback.h"

namespace {

const std::filesystem::path data_dir = std::filesystem::path(OVANTER_SOURCE_DIR) / "data";

class ShippedPhraseLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        index = platform::read_whole_file(data_dir / "xmplvoi.ndx", "xmplvoi.ndx");
        library = platform::read_whole_file(data_dir / "xmplvoi.lib", "xmplvoi.lib");
        clips = voice::read_library_index(index, library.size());
    }
    std::vector<std::uint8_t> index, library;
    std::vector<voice::LibraryClip> clips;
};

TEST_F(ShippedPhraseLibrary, ListsEveryRecordAndItsClipsFillTheLibrary) {
    ASSERT_EQ(index.size() % voice::index_record_bytes, 0u);
    ASSERT_EQ(clips.size(), index.size() / voice::index_record_bytes);
    EXPECT_GE(clips.size(), 80u);
    EXPECT_LE(clips.size(), voice::listed_clips_limit);
    std::uint32_t next = 0;
    for (const auto& clip : clips) {
        EXPECT_EQ(clip.offset, next) << clip.name;
        EXPECT_GT(clip.length, 0u) << clip.name;
        // Any one clip, saved alone, plays whole from a "#V" comment.
        EXPECT_LE(clip.length, voice::voice_file_buffer_bytes) << clip.name;
        next = clip.offset + clip.length;
    }
    EXPECT_EQ(next, library.size());
}

TEST_F(ShippedPhraseLibrary, HoldsTheNumbersAndTheWordsOfScoresAndFeedback) {
    std::vector<std::string> wanted{"zero",          "one",         "twenty",     "thirty",        "one hundred",
                                    "percent",       "out of",      "you scored", "well done",     "excellent",
                                    "good try",      "try again",   "correct",    "wrong",         "congratulations",
                                    "the answer is", "let's begin", "time is up", "next question", "goodbye"};
    for (const std::string& name : wanted)
        EXPECT_TRUE(std::ranges::any_of(clips, [&](const auto& clip) { return clip.name == name; })) << name;
}

}  // namespace
