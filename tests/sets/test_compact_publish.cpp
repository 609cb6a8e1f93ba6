/*
 * Exercises the two rewrites of a question set: compaction, which rewrites a source file in place
 * without its deleted or empty questions, and publishing, which writes the play file from the
 * source's live, complete questions. Each test builds a source through the SetsTest fixture's
 * make_source and runs compact_source_file or publish_play_file on the fixture's files object. It
 * then checks raw bytes with bytes_of, header_part and expect_questions, or reads the questions
 * back with questions_of. Headers are compared byte for byte, since both rewrites must copy the
 * header records unchanged. Later tests cover temporaries, permissions, case-insensitive names,
 * play-file naming and a short source that must stop with EIO.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/run_error.h"
#include "set_fixtures.h"
#include "support/case_name.h"

namespace {

using testing_support::PrintTo;
using namespace sets;
using sets_fixtures::Bytes;
using sets_fixtures::choice_question;
using sets_fixtures::quiz_question;
using sets_fixtures::SetsTest;
using sets_fixtures::test_question;

// Header record bytes of a file.
Bytes header_part(const Bytes& file, SetKind kind) {
    // The header is the first header_records(kind) records of record_size(kind) bytes each, so for
    // a quiz it is 12 × 103 = 1236 bytes; the file passed in must be at least that long.
    return Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(record_size(kind)) * header_records(kind));
}

// Reads questions 1 to question_count through open_play_file; the tests call it on source names
// too, such as Q.QRC and N.trc.
std::vector<QuestionRecord> questions_of(const platform::Files& files, const std::string& name, SetKind kind) {
    const SetFile file = open_play_file(files, name, kind);
    std::vector<QuestionRecord> out;
    // Question numbers start at 1, the first record after the header.
    for (std::int32_t n = 1; n <= question_count(file); ++n) out.push_back(read_question(file, n));
    return out;
}

// The question records of a file after its header against the expected ones; a failure
// names the first record that differs instead of printing the whole file.
void expect_questions(const Bytes& file, SetKind kind, const std::vector<QuestionRecord>& expected) {
    const std::size_t size = record_size(kind);
    const auto header = static_cast<std::size_t>(header_records(kind));
    // The size check comes first, so a surplus or missing record fails here; ASSERT_EQ returns
    // from this helper only, and the calling test goes on.
    ASSERT_EQ(file.size(), (header + expected.size()) * size) << "a file of " << file.size() / size << " records";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // slice_record counts records from the start of the file, so question i + 1 sits at index
        // header + i.
        if (sets_fixtures::slice_record(file, kind, header + i) != sets_fixtures::record_bytes(expected[i])) {
            // Only the first difference is reported, which keeps the failure output short.
            ADD_FAILURE() << "question " << i + 1 << " differs";
            return;
        }
    }
}

// --- compaction and publishing across the rewrite's blocks -----------------------------

// 300 questions span three of the blocks the rewrite reads (128 records each): every
// kept question arrives, in order, whichever block it was read in and wherever in it.
// Each seventh question is deleted; each fifth has no answer, which compaction keeps and
// publishing drops.
TEST_F(SetsTest, CompactionAndPublishingKeepEveryQuestionOfALongSet) {
    // source holds all 300 questions, compacted those not deleted, and published those not deleted
    // that also have an answer.
    std::vector<QuestionRecord> source, compacted, published;
    for (int i = 1; i <= 300; ++i) {
        // For i = 35 both rules apply and the deleted flag wins, so it is in neither list; for i =
        // 10 the answer is empty, so it is compacted but not published.
        const QuizRecord q = quiz_question("question " + std::to_string(i),
                                           i % 5 == 0 ? "" : "answer " + std::to_string(i), i % 7 == 0 ? 1 : 0);
        source.push_back(q);
        if (i % 7 == 0) continue;
        compacted.push_back(q);
        if (i % 5 != 0) published.push_back(q);
    }
    make_source("LONG.QRC", SetKind::quiz, source);
    // The header is taken before any rewrite so that both compaction and publishing can be checked
    // to copy it unchanged.
    const Bytes header = header_part(bytes_of("LONG.QRC"), SetKind::quiz);

    compact_source_file(files, "LONG.QRC", SetKind::quiz);
    const Bytes after = bytes_of("LONG.QRC");
    EXPECT_EQ(header_part(after, SetKind::quiz), header);
    expect_questions(after, SetKind::quiz, compacted);

    // Publishing reads the already compacted source, so deleted questions are gone before the
    // completeness rule drops the unanswered ones.
    publish_play_file(files, "LONG.QRC", SetKind::quiz);
    // The play file takes the source's base name with the quiz play extension.
    const Bytes play = bytes_of("LONG.qiz");
    EXPECT_EQ(header_part(play, SetKind::quiz), header);
    expect_questions(play, SetKind::quiz, published);
}

// --- compaction -----------------------------------------------------------------------
// docs/file-formats.md, "Compaction"

TEST_F(SetsTest, CompactionDropsDeletedAndEmptyQuestionsAndRenumbers) {
    // Seven records: two deleted (flags 1 and 2), two without content (empty, and spaces only),
    // and three kept; "two" has no answer but stays, because compaction asks for content, not
    // completeness.
    const std::vector<QuestionRecord> source{
        quiz_question("one", "1"),   quiz_question("gone", "x", 1), quiz_question("", ""),
        quiz_question("two", ""),    quiz_question("gone", "y", 2), quiz_question("   ", " "),
        quiz_question("three", "3"),
    };
    make_source("Q.QRC", SetKind::quiz, source);
    {
        // A distinct title is written into the header inside its own scope, so the SetFile is gone
        // before bytes_of reads the file; compaction must carry this header over as it is.
        SetFile file = open_source_file(files, "Q.QRC", SetKind::quiz);
        SetHeader header = default_header();
        header.title = "Kept header";
        write_header_block(file, header);
    }
    const Bytes before = bytes_of("Q.QRC");
    compact_source_file(files, "Q.QRC", SetKind::quiz);

    const Bytes after = bytes_of("Q.QRC");
    EXPECT_EQ(header_part(after, SetKind::quiz), header_part(before, SetKind::quiz));
    const std::vector<QuestionRecord> kept{quiz_question("one", "1"), quiz_question("two", ""),
                                           quiz_question("three", "3")};
    // The kept questions come back numbered 1 to 3, in their old order.
    EXPECT_EQ(questions_of(files, "Q.QRC", SetKind::quiz), kept);
    // Compaction writes through a temporary, and only the source name may remain afterwards.
    EXPECT_EQ(names_in_dir(), std::vector<std::string>{"Q.QRC"});  // the .tmp is gone
}

TEST_F(SetsTest, CompactionKeepsTheBytesOfKeptRecords) {
    // Two header records of 998 bytes, then one kept and one deleted question: 4 × 998 bytes in
    // all.
    make_source("T.trc", SetKind::test, {test_question("keep", "m", "a"), test_question("x", "y", "", 1)});
    Bytes bytes = bytes_of("T.trc");
    // Offset 2 × 998 + 60 is byte 60 of the first question record, inside its first line's slot
    // but past the four characters that "keep" covers.
    bytes[2 * 998 + 60] = 0x5A;  // a leftover byte behind a shortened text
    m.dir.write("T.trc", bytes);
    compact_source_file(files, "T.trc", SetKind::test);
    const Bytes after = bytes_of("T.trc");
    // Header plus the one kept record: 3 × 998.
    ASSERT_EQ(after.size(), 3u * 998u);
    // The kept record must be copied byte for byte, the stray 0x5A included, rather than written
    // out again from its fields.
    EXPECT_EQ(Bytes(after.begin() + 2 * 998, after.end()), Bytes(bytes.begin() + 2 * 998, bytes.begin() + 3 * 998));
}

TEST_F(SetsTest, CompactionMovesWrongResponsesUp) {
    // Wrong responses 0 and 2 are blank; compaction shifts the others up, so "first" and "second"
    // fill slots 0 and 1.
    ChoiceRecord r = choice_question("Q", "C", {"", "first", "  ", "second"});
    make_source("M.mrc", SetKind::multiple_choice, {r});
    compact_source_file(files, "M.mrc", SetKind::multiple_choice);
    const Bytes after = bytes_of("M.mrc");
    // Record index 2 is the one question, after the two header records.
    const auto kept = deserialise_choice(sets_fixtures::slice_record(after, SetKind::multiple_choice, 2));
    // Below, the all_of range ends one past 548, so all 122 bytes of wrong responses 2 and 3,
    // length bytes included, must be zero.
    EXPECT_EQ(kept.wrong, (std::array<std::string, 4>{"first", "second", "", ""}));
    // Slots 2 and 3 are empty texts with nothing behind them: wrong responses 2 and 3 lie
    // from 427 to 548 (docs/file-formats.md, "Multiple-choice record").
    EXPECT_TRUE(std::all_of(after.begin() + 2 * 1053 + 427, after.begin() + 2 * 1053 + 549,
                            [](std::uint8_t b) { return b == 0; }));
}

// When every question is deleted, the result is exactly the old header with no question records.
TEST_F(SetsTest, CompactionOfAllDeletedLeavesTheHeaderOnly) {
    make_source("D.mrc", SetKind::multiple_choice,
                {choice_question("a", "b", {"c", "", "", ""}, 1), choice_question("d", "e", {"f", "", "", ""}, 1)});
    const Bytes before = bytes_of("D.mrc");
    compact_source_file(files, "D.mrc", SetKind::multiple_choice);
    EXPECT_EQ(bytes_of("D.mrc"), header_part(before, SetKind::multiple_choice));
}

TEST_F(SetsTest, CompactionDropsAPartialTrailingRecord) {
    make_source("P.QRC", SetKind::quiz, {quiz_question("q", "a")});
    Bytes bytes = bytes_of("P.QRC");
    // Three stray bytes follow the last whole record.
    bytes.insert(bytes.end(), {'a', 'b', 'c'});
    m.dir.write("P.QRC", bytes);
    compact_source_file(files, "P.QRC", SetKind::quiz);
    // Only whole records are kept: 12 header records plus the one question, 13 × 103.
    EXPECT_EQ(bytes_of("P.QRC").size(), 13u * 103u);
}

// docs/file-formats.md, "Temporary files"
TEST_F(SetsTest, CompactionLeavesAFileOfTheOldTemporaryNameAlone) {
    make_source("Q.QRC", SetKind::quiz, {quiz_question("q", "a")});
    // A file named q.TMP must keep its name and contents; compaction's own temporary takes a
    // different name.
    m.dir.write("q.TMP", std::string("left over"));
    compact_source_file(files, "Q.QRC", SetKind::quiz);
    EXPECT_EQ(names_in_dir(), (std::vector<std::string>{"Q.QRC", "q.TMP"}));
    EXPECT_EQ(bytes_of("q.TMP"), Bytes({'l', 'e', 'f', 't', ' ', 'o', 'v', 'e', 'r'}));
}

// A file replaced by compaction or publishing keeps the permissions it had, not those of
// a new file. docs/file-formats.md, "Safe rewrite"
TEST_F(SetsTest, AReplacedFileKeepsItsPermissions) {
    using std::filesystem::perms;
    // The status bits are masked down to the permission bits and printed in octal, so owner read
    // and write give "600".
    const auto mode_of = [&](const std::string& name) {  // in octal, as ls and chmod show it
        std::ostringstream mode;
        mode << std::oct
             << static_cast<unsigned>(std::filesystem::status(m.dir.path() / name).permissions() & perms::mask);
        return mode.str();
    };
    make_source("P.QRC", SetKind::quiz, {quiz_question("kept", "a"), quiz_question("gone", "b", 1)});
    m.dir.write("P.qiz", std::string("an old play file"));
    // Both files get mode 600 before the rewrites, so the checks below show whether each
    // replacement carried its mode over.
    std::filesystem::permissions(m.dir.path() / "P.QRC", perms::owner_read | perms::owner_write);
    std::filesystem::permissions(m.dir.path() / "P.qiz", perms::owner_read | perms::owner_write);

    compact_source_file(files, "P.QRC", SetKind::quiz);
    publish_play_file(files, "P.QRC", SetKind::quiz);

    EXPECT_EQ(bytes_of("P.QRC").size(), 13u * 103u);  // replaced: the deleted question is gone
    // The old play file's text is replaced by a header and the one kept question.
    EXPECT_EQ(bytes_of("P.qiz").size(), 13u * 103u);
    EXPECT_EQ(mode_of("P.QRC"), "600");
    EXPECT_EQ(mode_of("P.qiz"), "600");
}

TEST_F(SetsTest, CompactionFindsTheSourceWhateverTheCase) {
    // The source exists in lower case but is asked for in upper case.
    make_source("quiz.qrc", SetKind::quiz, {quiz_question("q", "a", 1)});
    compact_source_file(files, "QUIZ.QRC", SetKind::quiz);
    EXPECT_EQ(names_in_dir(), std::vector<std::string>{"quiz.qrc"});
    // The existing lower-case file is rewritten, with no second file created, and its deleted
    // question is dropped, which leaves only the 12 header records.
    EXPECT_EQ(bytes_of("quiz.qrc").size(), 12u * 103u);
}

// --- publishing -----------------------------------------------------------------------
// docs/file-formats.md, "Play file"

struct PublishCase {
    // Used as the suffix of the instantiated test's name.
    const char* name;
    QuestionRecord record;
    // Whether the single question must reach the play file.
    bool published;
};
class PublishRules : public SetsTest, public ::testing::WithParamInterface<PublishCase> {};

TEST_P(PublishRules, LiveCompleteQuestionsReachThePlayFile) {
    const QuestionRecord& q = GetParam().record;
    // Every record alternative carries its kind, so the file names and sizes all follow from the
    // record.
    const SetKind kind = std::visit([](const auto& r) { return r.kind; }, q);
    // Source and play names are built from the same base, "SET", with the kind's extensions.
    const std::string source = source_file_name("SET", kind);
    make_source(source, kind, {q});
    publish_play_file(files, source, kind);
    const std::string play = play_file_name("SET", kind);
    const Bytes bytes = bytes_of(play);
    EXPECT_EQ(header_part(bytes, kind), header_part(bytes_of(source), kind));
    // The play file holds the header and either one question or none.
    EXPECT_EQ(questions_of(files, play, kind).size(), GetParam().published ? 1u : 0u);
}

// test_blank_answer is published although its answer is empty, because a test's answer is not
// required; choice_complete has its only wrong response in the last slot and is still complete.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PublishRules,
    ::testing::Values(PublishCase{"quiz_complete", quiz_question("Q", "A"), true},
                      PublishCase{"quiz_no_answer", quiz_question("Q", " "), false},
                      PublishCase{"quiz_deleted", quiz_question("Q", "A", 1), false},
                      PublishCase{"quiz_deleted_two", quiz_question("Q", "A", 2), false},
                      PublishCase{"test_blank_answer", test_question("Q", "m", ""), true},
                      PublishCase{"test_answer_only", test_question("", "", "A"), false},
                      PublishCase{"test_no_match", test_question("Q", "", "A"), false},
                      PublishCase{"test_deleted", test_question("Q", "m", "A", 1), false},
                      PublishCase{"choice_complete", choice_question("Q", "C", {"", "", "", "W"}), true},
                      PublishCase{"choice_no_wrong", choice_question("Q", "C", {"", " ", "", ""}), false},
                      PublishCase{"choice_deleted", choice_question("Q", "C", {"W", "", "", ""}, 1), false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(SetsTest, PublishingNormalisesNonBlankMatches) {
    // The first match has inner and outer spaces, which publishing removes while capitalising its
    // letters; a match made only of spaces is left as it is.
    TestRecord q = test_question("Q", " res id ");
    q.matches[1] = "   ";
    q.matches[2] = "Paris";
    make_source("N.trc", SetKind::test, {q});
    publish_play_file(files, "N.trc", SetKind::test);
    const auto published = std::get<TestRecord>(questions_of(files, "N.tst", SetKind::test).at(0));
    EXPECT_EQ(published.matches[0], "RESID");
    EXPECT_EQ(published.matches[1], "   ");
    EXPECT_EQ(published.matches[2], "PARIS");
    // The source keeps what the author typed.
    EXPECT_EQ(std::get<TestRecord>(questions_of(files, "N.trc", SetKind::test).at(0)).matches[0], " res id ");
}

TEST_F(SetsTest, PublishingKeepsTheOrderOfQuestions) {
    make_source("O.QRC", SetKind::quiz,
                {quiz_question("a", "1"), quiz_question("b", ""), quiz_question("c", "3"), quiz_question("d", "4")});
    publish_play_file(files, "O.QRC", SetKind::quiz);
    // "b" has no answer and is dropped, and the rest keep their relative order with no gap.
    const std::vector<QuestionRecord> expected{quiz_question("a", "1"), quiz_question("c", "3"),
                                               quiz_question("d", "4")};
    EXPECT_EQ(questions_of(files, "O.qiz", SetKind::quiz), expected);
}

TEST_F(SetsTest, NoQuestionsWritesNoPlayFile) {
    // A set with no questions at all.
    make_source("E.QRC", SetKind::quiz, {});
    compact_source_file(files, "E.QRC", SetKind::quiz);
    publish_play_file(files, "E.QRC", SetKind::quiz);
    // Compaction leaves the 12 header records, and publishing writes no play file at all, not even
    // a header.
    EXPECT_EQ(bytes_of("E.QRC").size(), 12u * 103u);
    EXPECT_EQ(names_in_dir(), std::vector<std::string>{"E.QRC"});
}

// What is played is what the source holds: questions deleted in the source leave the play
// file, even when none is left.
TEST_F(SetsTest, AllDeletedEmptiesTheEarlierPlayFile) {
    make_source("K.trc", SetKind::test, {test_question("Q", "m")});
    publish_play_file(files, "K.trc", SetKind::test);
    const Bytes earlier = bytes_of("K.tst");
    {
        // The one question is marked deleted directly in the source, inside a scope so the SetFile
        // is gone before compaction opens the file.
        SetFile file = open_source_file(files, "K.trc", SetKind::test);
        TestRecord q = read_question_as<TestRecord>(file, 1);
        q.deleted = 1;
        write_question(file, 1, q);
    }
    compact_source_file(files, "K.trc", SetKind::test);
    publish_play_file(files, "K.trc", SetKind::test);
    // Unlike NoQuestionsWritesNoPlayFile, an existing play file is rewritten to the header alone.
    EXPECT_EQ(bytes_of("K.tst"), header_part(earlier, SetKind::test));
    EXPECT_EQ(question_count(open_play_file(files, "K.tst", SetKind::test)), 0);
}

// Multiple-choice play files are looked up as .mlt but written as .MLT: an existing x.mlt is found
// case-insensitively for base X and overwritten under its own name, while a new set gets NEW.MLT.
TEST_F(SetsTest, ChoicePlayFileIsWrittenAsMltOverAnExistingLowerCaseName) {
    make_source("X.mrc", SetKind::multiple_choice, {choice_question("Q", "C", {"W", "", "", ""})});
    m.dir.write("x.mlt", std::string("an old play file"));
    publish_play_file(files, "X.mrc", SetKind::multiple_choice);
    const auto names = names_in_dir();
    // Still only two files, the source and x.mlt, which now holds two header records plus one
    // question: 3 × 1053.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_NE(std::find(names.begin(), names.end(), "x.mlt"), names.end());
    EXPECT_EQ(bytes_of("x.mlt").size(), 3u * 1053u);

    make_source("NEW.mrc", SetKind::multiple_choice, {choice_question("Q", "C", {"W", "", "", ""})});
    publish_play_file(files, "NEW.mrc", SetKind::multiple_choice);
    EXPECT_EQ(bytes_of("NEW.MLT").size(), 3u * 1053u);
    // find ignores case, since the pattern *.mlt must match both x.mlt and NEW.MLT.
    EXPECT_EQ(files.find("*.mlt").size(), 2u);
}

}  // namespace

namespace {

using namespace sets;
using sets_fixtures::Bytes;
using sets_fixtures::SetsTest;

// A source one byte short of its header records is not a set without questions: leaving
// the editor on it stops, as every failed read does, and no play file is written.
class PublishShortSource : public SetsTest, public ::testing::WithParamInterface<SetKind> {};

// Dropping the last byte makes the header unreadable, so publish_play_file must throw RunError
// with EIO naming the source, and leave no play file or temporary behind.
TEST_P(PublishShortSource, StopsAndWritesNothing) {
    const SetKind kind = GetParam();
    const std::string source = source_file_name("SHORT", kind);
    make_source(source, kind, {});
    Bytes bytes = bytes_of(source);
    // The file is now one byte shorter than header_records × record_size.
    bytes.pop_back();
    m.dir.write(source, bytes);
    try {
        publish_play_file(files, source, kind);
        // Reached only if publishing returned without throwing.
        FAIL() << "publishing a short source must stop";
    } catch (const platform::RunError& e) {
        EXPECT_EQ(e.error_number(), EIO);
        EXPECT_EQ(e.file(), source);
    }
    // Only the short source remains in the directory.
    EXPECT_EQ(names_in_dir(), std::vector<std::string>{source});
}

INSTANTIATE_TEST_SUITE_P(Kinds, PublishShortSource,
                         ::testing::Values(SetKind::quiz, SetKind::test, SetKind::multiple_choice));

}  // namespace
