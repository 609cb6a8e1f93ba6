/*
 * Tests whole-set reading and writing and how a set file's kind is read from its name. write_set
 * must leave the same source and play bytes as an editor session that writes the header, adds each
 * question, compacts and publishes. It must also replace a set whose name differs only in case and
 * refuse while someone else holds the lock on the source. read_set must return the header and
 * questions or stop with RunError. Each test works in its own temporary directory, made in SetUp
 * and removed in TearDown.
 */
#include "sets/whole_set.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/file_lock.h"
#include "platform/files/whole_file.h"
#include "platform/run_error.h"
#include "set_fixtures.h"
#include "support/case_name.h"

namespace {

using sets::SetKind;
using sets_fixtures::choice_question;
using sets_fixtures::quiz_question;
using sets_fixtures::test_question;
using testing_support::PrintTo;

class WholeSets : public ::testing::Test {
protected:
    // The random seed and test name keep different tests and runs from sharing a folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("ovanter-whole-set-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Declared after dir, so it is built from the path above.
    platform::Files files{dir};

    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::vector<std::uint8_t> bytes_of(const std::string& name) { return platform::read_whole_file(dir / name, name); }

    // The set written the way an editor writes it: a new source, header stages, each
    // question added, then compacted and published.
    void write_as_the_editor_does(std::string_view base, const sets::SetContents& set) {
        const std::string source = sets::source_file_name(base, set.kind);
        {
            sets::SetFile file = sets::open_source_file(files, source, set.kind);
            sets::write_header_block(file, set.header);
            sets::write_intro_block(file, set.header);
            std::int32_t n = 0;
            // Numbers start at 1, and each question is appended at the current count plus one.
            for (const sets::QuestionRecord& q : set.questions) sets::write_question(file, ++n, q);
            // Closed before compaction and publishing, which work on the file by its name.
            file.close();
        }
        sets::compact_source_file(files, source, set.kind);
        sets::publish_play_file(files, source, set.kind);
    }
};

sets::SetContents choice_set() {
    sets::SetContents set{SetKind::multiple_choice, sets::default_header(), {}};
    set.header.title = "General Science";
    set.header.author = "Mr Ng";
    set.header.review_allowed = 1;
    // The second question has no answer, and the third carries the deleted flag.
    set.questions = {choice_question("Which gas?", "Carbon dioxide", {"", "Oxygen", "", "Helium"}),
                     choice_question("Incomplete", "", {"a"}), choice_question("Deleted", "a", {"b"}, 1)};
    return set;
}

TEST_F(WholeSets, AreWrittenByteForByteAsTheEditorWritesThem) {
    // One set of each kind.
    for (const sets::SetContents& set :
         {choice_set(), sets::SetContents{SetKind::quiz, sets::default_header(), {quiz_question("France", "Paris")}},
          sets::SetContents{SetKind::test, sets::default_header(), {test_question("Capital?", " ro me ", "Rome")}}}) {
        sets::write_set(files, "imported", set);
        write_as_the_editor_does("edited", set);
        EXPECT_EQ(bytes_of(sets::source_file_name("imported", set.kind)),
                  bytes_of(sets::source_file_name("edited", set.kind)));
        EXPECT_EQ(bytes_of(sets::play_file_name("imported", set.kind)),
                  bytes_of(sets::play_file_name("edited", set.kind)));
    }
}

TEST_F(WholeSets, ReplaceASetOfTheSameNameWithoutATemporaryFileLeft) {
    sets::write_set(files, "s", choice_set());
    sets::SetContents smaller{SetKind::multiple_choice, sets::default_header(), {choice_question("Q?", "a", {"b"})}};
    // "S" differs from "s" only in case, so it replaces that set.
    sets::write_set(files, "S", smaller);
    // Only the source and the play file remain.
    EXPECT_EQ(files.find("*.*").size(), 2u);
    EXPECT_EQ(sets::read_set(files, "s.MLT", SetKind::multiple_choice).questions.size(), 1u);
}

TEST_F(WholeSets, AreNotWrittenWhileAnEditorHoldsTheSource) {
    sets::write_set(files, "s", choice_set());
    const std::vector<std::uint8_t> before = bytes_of("s.mrc");
    // A lock held on the source as an editor holds it; write_set must stop with a lock error named
    // for the set.
    const platform::FileLock editor = platform::FileLock::take_file(dir / "s.mrc", "s");
    try {
        sets::write_set(files, "s",
                        {SetKind::multiple_choice, sets::default_header(), {choice_question("Q?", "a", {"b"})}});
        FAIL() << "written under its editor";
    } catch (const platform::RunError& error) {
        EXPECT_EQ(error.operation(), "lock");
        EXPECT_EQ(error.file(), "s");
    }
    EXPECT_EQ(bytes_of("s.mrc"), before);
}

TEST_F(WholeSets, ReadBackWithTheirHeaderAndEveryQuestion) {
    const sets::SetContents set = choice_set();
    sets::write_set(files, "sci", set);
    const sets::SetContents source = sets::read_set(files, "sci.mrc", SetKind::multiple_choice);
    EXPECT_EQ(source.header.title, "General Science");
    EXPECT_EQ(source.header.author, "Mr Ng");
    EXPECT_EQ(source.header.review_allowed, 1);
    ASSERT_EQ(source.questions.size(), 2u);  // compaction dropped the deleted one
    // The wrong answers come back with the blanks moved to the end.
    EXPECT_EQ(std::get<sets::ChoiceRecord>(source.questions[0]).wrong,
              (std::array<std::string, 4>{"Oxygen", "Helium", "", ""}));
    // The play file holds one question fewer than the compacted source.
    EXPECT_EQ(sets::read_set(files, "SCI.mlt", SetKind::multiple_choice).questions.size(), 1u);
}

TEST_F(WholeSets, AFileTooShortForItsHeaderIsARunError) {
    sets::write_set(files, "q", {SetKind::quiz, sets::default_header(), {quiz_question("a", "b")}});
    // 37 bytes is far below the quiz header.
    std::filesystem::resize_file(dir / "q.qiz", 37);
    EXPECT_THROW(sets::read_set(files, "q.qiz", SetKind::quiz), platform::RunError);
    EXPECT_THROW(sets::read_set(files, "missing.qiz", SetKind::quiz), platform::RunError);
}

struct KindCase {
    const char* name;
    const char* file;
    // nullopt for names that are not set files.
    std::optional<SetKind> kind;
};

class SetFileKinds : public ::testing::TestWithParam<KindCase> {};
TEST_P(SetFileKinds, FollowTheExtensionInAnyCase) {
    EXPECT_EQ(sets::kind_of_set_file(GetParam().file), GetParam().kind);
}

// The dot in "dir.x" does not count as an extension; bank, temporary and extensionless names give
// no kind.
const KindCase kinds[] = {
    {"QuizSource", "CAPITALS.QRC", SetKind::quiz},
    {"QuizPlay", "capitals.qiz", SetKind::quiz},
    {"TestSource", "World.TRC", SetKind::test},
    {"TestPlay", "dir.x/WORLD.tst", SetKind::test},
    {"ChoiceSource", "s.mrc", SetKind::multiple_choice},
    {"ChoicePlay", "SCIENCE.MLT", SetKind::multiple_choice},
    {"Bank", "bank.gift", std::nullopt},
    {"NoExtension", "CAPITALS", std::nullopt},
    {"Temporary", "CAPITALS.tmp", std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(WholeSet, SetFileKinds, ::testing::ValuesIn(kinds), testing_support::case_name);

}  // namespace
