// Sets in a folder that others can write to: nothing planted at a name the program once
// used for its temporary files is written through, a source that is a link is refused
// for editing, and two editors of one set never work on it at once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/run_error.h"
#include "set_fixtures.h"
#include "support/file_size_limit.h"
#include "support/run_error_check.h"

namespace {

namespace fs = std::filesystem;
using namespace sets;
using sets_fixtures::Bytes;
using sets_fixtures::quiz_question;
using sets_fixtures::SetsTest;

class SharedFolder : public SetsTest {
protected:
    SharedFolder() { elsewhere.write("notes.txt", victim); }
    fs::path victim_path() const { return elsewhere.path() / "notes.txt"; }
    void plant_link(const std::string& name) const { fs::create_symlink(victim_path(), m.dir.path() / name); }
    void expect_victim_whole() const { EXPECT_EQ(elsewhere.read("notes.txt"), victim); }
    static void expect_refused_as_edited_elsewhere(const std::function<void()>& open,
                                                   const std::string& set = "CAPITALS") {
        testing_support::expect_run_error(open, EWOULDBLOCK, "lock", set);
    }
    testing_support::TempDir elsewhere;
    const Bytes victim{'m', 'y', ' ', 'n', 'o', 't', 'e', 's'};
};

// "ln -s ~/notes.txt NEWQ.tmp", then a new quiz NEWQ: once that overwrote notes.txt with a
// set header and made NEWQ.QRC a link to it.
TEST_F(SharedFolder, ANewSetIsNeverWrittenThroughALinkAtItsOldTemporaryName) {
    plant_link("NEWQ.tmp");
    plant_link(".NEWQ.QRC.partial");
    (void)open_source_file(files, "NEWQ.QRC", SetKind::quiz);
    expect_victim_whole();
    EXPECT_FALSE(fs::is_symlink(m.dir.path() / "NEWQ.QRC"));
    EXPECT_EQ(bytes_of("NEWQ.QRC").size(), 12u * 103u);
}

// "ln -s ~/v2.txt CAPITALS.tmp", then editing CAPITALS and quitting: once that left the
// compacted set in v2.txt.
TEST_F(SharedFolder, CompactionAndPublishingAreNeverWrittenThroughALinkAtTheOldTemporaryName) {
    make_source("CAPITALS.QRC", SetKind::quiz, {quiz_question("q", "a"), quiz_question("x", "y", 1)});
    plant_link("CAPITALS.tmp");
    compact_source_file(files, "CAPITALS.QRC", SetKind::quiz);
    publish_play_file(files, "CAPITALS.QRC", SetKind::quiz);
    expect_victim_whole();
    EXPECT_FALSE(fs::is_symlink(m.dir.path() / "CAPITALS.QRC"));
    EXPECT_EQ(bytes_of("CAPITALS.QRC").size(), 13u * 103u);
    EXPECT_EQ(bytes_of("CAPITALS.qiz").size(), 13u * 103u);
}

// A source that is a link is edited nowhere: neither through the link nor beside it.
TEST_F(SharedFolder, ASourceThatIsALinkIsRefusedForEditingAndStillPlays) {
    make_source("REAL.QRC", SetKind::quiz, {quiz_question("q", "a"), quiz_question("r", "b")});
    const Bytes real = bytes_of("REAL.QRC");
    fs::create_symlink(m.dir.path() / "REAL.QRC", m.dir.path() / "LINKED.QRC");
    testing_support::expect_run_error([&] { (void)open_source_for_editing(files, "LINKED.QRC", SetKind::quiz); }, ELOOP,
                                      "open", "LINKED.QRC");
    EXPECT_TRUE(fs::is_symlink(m.dir.path() / "LINKED.QRC"));
    EXPECT_EQ(bytes_of("REAL.QRC"), real);
    EXPECT_EQ(question_count(open_play_file(files, "LINKED.QRC", SetKind::quiz)), 2);
}

TEST_F(SharedFolder, ADanglingLinkOfANewSetsNameIsRefusedNotFollowed) {
    fs::create_symlink(elsewhere.path() / "made-by-the-link", m.dir.path() / "NEWQ.QRC");
    EXPECT_THROW((void)open_source_for_editing(files, "NEWQ.QRC", SetKind::quiz), platform::RunError);
    EXPECT_FALSE(fs::exists(elsewhere.path() / "made-by-the-link"));
}

TEST_F(SharedFolder, ASecondEditorOfASetIsRefusedWhileTheFirstHasIt) {
    make_source("CAPITALS.QRC", SetKind::quiz, {quiz_question("q", "a")});
    {
        EditedSource first = open_source_for_editing(files, "CAPITALS.QRC", SetKind::quiz);
        expect_refused_as_edited_elsewhere([&] { (void)open_source_for_editing(files, "capitals.qrc", SetKind::quiz); },
                                           "capitals");
        // Compacting moves the lock to the compacted file: the set stays locked until the
        // first editor has written the play file and let it go.
        first.file.close();
        compact_source_file(files, "CAPITALS.QRC", SetKind::quiz, &first.lock);
        expect_refused_as_edited_elsewhere(
            [&] { (void)open_source_for_editing(files, "CAPITALS.QRC", SetKind::quiz); });
        publish_play_file(files, "CAPITALS.QRC", SetKind::quiz);
    }
    EditedSource next = open_source_for_editing(files, "CAPITALS.QRC", SetKind::quiz);
    EXPECT_EQ(question_count(next.file), 1);
}

TEST_F(SharedFolder, AnEditorWaitsForNoPlayer) {
    make_source("CAPITALS.QRC", SetKind::quiz, {quiz_question("q", "a")});
    publish_play_file(files, "CAPITALS.QRC", SetKind::quiz);
    const SetFile playing = open_play_file(files, "CAPITALS.qiz", SetKind::quiz);
    const SetFile also_reading = open_play_file(files, "CAPITALS.QRC", SetKind::quiz);
    EXPECT_NO_THROW((void)open_source_for_editing(files, "CAPITALS.QRC", SetKind::quiz));
}

TEST_F(SharedFolder, AFolderThatTakesNoFilesIsRefusedBeforeAnythingIsMade) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
    fs::permissions(m.dir.path(), fs::perms::owner_write, fs::perm_options::remove);
    testing_support::expect_run_error([&] { (void)open_source_for_editing(files, "NEWQ.QRC", SetKind::quiz); }, EACCES,
                                      "edit", "NEWQ.QRC");
    fs::permissions(m.dir.path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(names_in_dir().empty());
}

// An append cut short by a full disk takes back what it wrote: the file is as it was
// before the question that could not be saved.
TEST_F(SharedFolder, AnAppendThatFailsLeavesTheFileAsItWas) {
    make_source("Q.QRC", SetKind::quiz, {quiz_question("q", "a")});
    const Bytes before = bytes_of("Q.QRC");
    SetFile file = open_source_file(files, "Q.QRC", SetKind::quiz);
    {
        const testing_support::FileSizeLimit full_disk(before.size() + 50);
        EXPECT_THROW(write_question(file, 2, quiz_question("second", "question")), platform::RunError);
    }
    EXPECT_EQ(bytes_of("Q.QRC"), before);
    write_question(file, 2, quiz_question("second", "question"));
    EXPECT_EQ(question_count(file), 2);
}

}  // namespace
