/*
 * Tests the phrase library reader and the Phrase builder. Index bytes are built record by record
 * with index_record and join, then handed to read_library_index with a library size. The reader
 * must list only whole records whose clips lie inside that size, up to listed_clips_limit of them.
 * Phrase tests add clips in order and check the joined bytes, the names and the caps on clips and
 * bytes. phrase_file_name is checked on typed paths.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "voice/library_files.h"
#include "voice/phrase_library.h"

namespace {

using testing_support::Bytes;
using testing_support::index_record;
using testing_support::join;
using voice::LibraryClip;
using voice::Phrase;
using voice::PhraseAddition;

// A library whose every byte tells where it is.
Bytes library_of(std::size_t size) {
    Bytes library(size);
    // k * 7 makes neighbouring bytes differ, and k / 256 shifts the pattern every 256 bytes, so a
    // byte in the wrong place changes the comparison.
    for (std::size_t k = 0; k < size; ++k) library[k] = static_cast<std::uint8_t>(k * 7 + k / 256);
    return library;
}

// Copies the span into a vector so EXPECT_EQ can compare it with an expected Bytes and print both.
Bytes bytes_of(std::span<const std::uint8_t> span) { return {span.begin(), span.end()}; }

// docs/file-formats.md, "Phrase library index" and "Phrase library clips"
TEST(PhraseLibrary, ListsTheThreeClipsOfAThreeRecordIndex) {
    const Bytes index = join(
        {index_record("hello", 0, 1000), index_record("well done", 1000, 2500), index_record("goodbye", 3500, 500)});
    // The library size 4000 equals the last clip's end, 3500 + 500, so all three clips fit.
    const auto clips = voice::read_library_index(index, 4000);
    EXPECT_EQ(clips, (std::vector<LibraryClip>{{"hello", 0, 1000}, {"well done", 1000, 2500}, {"goodbye", 3500, 500}}));
}

TEST(PhraseLibrary, CountsOnlyWholeRecords) {
    Bytes index = join({index_record("one", 0, 10), index_record("two", 10, 10)});
    const Bytes partial = index_record("three", 20, 10);
    // index_record makes 64 + 4 + 4 = 72 bytes, so 71 bytes of the third record leave it one
    // short: only two whole records count, and a lone 71-byte index lists none.
    index.insert(index.end(), partial.begin(), partial.begin() + 71);
    EXPECT_EQ(voice::read_library_index(index, 100).size(), 2u);
    EXPECT_TRUE(voice::read_library_index(Bytes(71, 0), 100).empty());
}

TEST(PhraseLibrary, NamesAreCutTo62Characters) {
    const std::string long_name(63, 'n');
    // A 63-character name with its true length, the same name claiming 255, "abc" claiming 2, and
    // an empty name. The length byte is honoured but capped at 62, so "abc" with length 2 reads as
    // "ab".
    const Bytes index = join({index_record(long_name, 0, 1), index_record(long_name, 0, 1, 255),
                              index_record("abc", 0, 1, 2), index_record("", 0, 1)});
    const auto clips = voice::read_library_index(index, 1);
    ASSERT_EQ(clips.size(), 4u);
    EXPECT_EQ(clips[0].name, std::string(62, 'n'));
    EXPECT_EQ(clips[1].name, std::string(62, 'n'));
    EXPECT_EQ(clips[2].name, "ab");
    EXPECT_EQ(clips[3].name, "");
}

struct RecordCase {
    std::string name;
    std::int64_t offset;
    std::int64_t length;
    bool listed;
};

class PhraseLibraryRecord : public testing::TestWithParam<RecordCase> {};

// Against a library of 70,000 bytes.
TEST_P(PhraseLibraryRecord, IsListedOnlyWhenItsClipCanBeRead) {
    const Bytes index = index_record("clip", GetParam().offset, GetParam().length);
    // A clip is listed only when offset and length are non-negative and their sum is at most
    // 70,000: 10,000 + 60,000 ends on the last byte, 10,001 + 60,000 one past it. A 60,001-byte
    // clip that fits the library is still refused. The largest numbers add up to more than a
    // 32-bit integer holds.
    EXPECT_EQ(voice::read_library_index(index, 70'000).size(), GetParam().listed ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PhraseLibraryRecord,
                         testing::Values(RecordCase{"ordinary", 100, 2000, true}, RecordCase{"empty_clip", 0, 0, true},
                                         RecordCase{"ends_on_the_last_byte", 10'000, 60'000, true},
                                         RecordCase{"ends_past_the_last_byte", 10'001, 60'000, false},
                                         RecordCase{"starts_past_the_end", 70'001, 0, false},
                                         RecordCase{"negative_offset", -1, 10, false},
                                         RecordCase{"negative_length", 0, -1, false},
                                         RecordCase{"longer_than_the_buffer", 0, 60'001, false},
                                         RecordCase{"largest_numbers", 0x7FFF'FFFF, 0x7FFF'FFFF, false},
                                         RecordCase{"smallest_numbers", -0x8000'0000LL, -0x8000'0000LL, false}),
                         testing_support::case_name);

TEST(PhraseLibrary, ListsTheFirst200ReadableClips) {
    // The broken first record is skipped without taking a place, so the 200 listed are clips 1 to
    // 200, and clips 201 to 205 are dropped.
    std::vector<Bytes> records{index_record("broken", -5, 10)};
    for (int k = 1; k <= 205; ++k) records.push_back(index_record("clip " + std::to_string(k), k, 1));
    const auto clips = voice::read_library_index(join(records), 1000);
    ASSERT_EQ(clips.size(), voice::listed_clips_limit);
    EXPECT_EQ(clips.front().name, "clip 1");
    EXPECT_EQ(clips.back().name, "clip 200");
}

TEST(Phrase, JoinsClipsOneAfterTheOther) {
    const Bytes first = library_of(1000);
    const Bytes second(2500, 0xA5);
    Phrase phrase;
    EXPECT_EQ(phrase.add("hello", first), PhraseAddition::added);
    EXPECT_EQ(phrase.add("world", second), PhraseAddition::added);
    ASSERT_EQ(phrase.bytes().size(), 3500u);
    Bytes expected = first;
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(bytes_of(phrase.bytes()), expected);
    EXPECT_EQ(phrase.names(), (std::vector<std::string>{"hello", "world"}));
}

TEST(Phrase, IgnoresAdditionsAfterTheFifth) {
    Phrase phrase;
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(phrase.add("clip " + std::to_string(k), Bytes(100, static_cast<std::uint8_t>(k))),
                  PhraseAddition::added);
    // A sixth addition returns full and changes neither the names nor the bytes: the last byte
    // still comes from clip 5.
    EXPECT_EQ(phrase.add("clip 6", Bytes(100, 6)), PhraseAddition::full);
    EXPECT_EQ(phrase.names().size(), 5u);
    EXPECT_EQ(phrase.names().back(), "clip 5");
    ASSERT_EQ(phrase.bytes().size(), 500u);
    EXPECT_EQ(phrase.bytes().back(), 5);
}

TEST(Phrase, RefusesAClipThatWouldPassTheBufferAndKeepsThePhrase) {
    Phrase phrase;
    // 50,000 + 10,001 would pass the 60,000-byte buffer, so that clip is refused and the phrase
    // kept. 10,000 exactly fills the buffer; after that one more byte is too long, while an empty
    // clip is still added as a name.
    EXPECT_EQ(phrase.add("long", Bytes(50'000, 1)), PhraseAddition::added);
    EXPECT_EQ(phrase.add("too much", Bytes(10'001, 2)), PhraseAddition::too_long);
    EXPECT_EQ(phrase.names(), std::vector<std::string>{"long"});
    EXPECT_EQ(phrase.bytes().size(), 50'000u);
    EXPECT_EQ(phrase.add("just fits", Bytes(10'000, 3)), PhraseAddition::added);
    EXPECT_EQ(phrase.bytes().size(), voice::phrase_buffer_bytes);
    EXPECT_EQ(phrase.add("one byte", Bytes(1, 4)), PhraseAddition::too_long);
    EXPECT_EQ(phrase.add("nothing", Bytes{}), PhraseAddition::added);
    EXPECT_EQ(phrase.names().size(), 3u);
}

TEST(Phrase, RefusesASingleClipLongerThanTheBuffer) {
    Phrase phrase;
    EXPECT_EQ(phrase.add("huge", Bytes(60'001, 1)), PhraseAddition::too_long);
    EXPECT_TRUE(phrase.names().empty());
    EXPECT_TRUE(phrase.bytes().empty());
}

// docs/file-formats.md, "Voice file"
TEST(Phrase, IsSavedInTheWorkingDirectoryUnderTheTypedBaseName) {
    // Only the base name is kept, with either a backslash or a slash as the separator, and its
    // extension is replaced by .voi. An empty name gives an empty file name.
    EXPECT_EQ(voice::phrase_file_name("c:\\sub\\hello.txt"), "hello.voi");
    EXPECT_EQ(voice::phrase_file_name("sub/hello.txt"), "hello.voi");
    EXPECT_EQ(voice::phrase_file_name(""), "");
}

}  // namespace
