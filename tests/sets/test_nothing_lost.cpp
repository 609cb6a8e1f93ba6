// A rewrite that fails or is killed at any moment leaves the old file whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/replacing_file.h"
#include "platform/run_error.h"
#include "set_fixtures.h"
#include "support/file_size_limit.h"
#include "support/run_error_check.h"

namespace {

using namespace sets;
using sets_fixtures::Bytes;
using sets_fixtures::SetsTest;
using sets_fixtures::test_question;
using testing_support::FileSizeLimit;

// Builds count test questions whose texts carry the tag and the index.
std::vector<QuestionRecord> many_test_questions(int count, const std::string& tag) {
    std::vector<QuestionRecord> out;
    for (int i = 0; i < count; ++i) {
        // Every third question, i = 0, 3, 6 and so on, is deleted, so compaction has records to
        // drop.
        out.push_back(test_question(tag + " question " + std::to_string(i), "match" + std::to_string(i), "answer",
                                    static_cast<std::uint8_t>(i % 3 == 0 ? 1 : 0)));
    }
    return out;
}

TEST_F(SetsTest, FullDiskDuringCompactionLeavesTheSourceWhole) {
    make_source("BIG.trc", SetKind::test, many_test_questions(100, "big"));
    const Bytes before = bytes_of("BIG.trc");
    {
        // While full_disk lives, writes past 20000 bytes fail with EFBIG; the compacted set needs
        // 68 records of 998 bytes (two header records, 66 kept), 67864 bytes.
        const FileSizeLimit full_disk(20000);
        try {
            compact_source_file(files, "BIG.trc", SetKind::test);
            FAIL() << "the write must fail";
        } catch (const platform::RunError& e) {
            EXPECT_EQ(e.error_number(), EFBIG);
            EXPECT_EQ(e.operation(), "write");
        }
    }
    // The source is unchanged byte for byte, and the failed temporary is removed.
    EXPECT_EQ(bytes_of("BIG.trc"), before);
    EXPECT_EQ(names_in_dir(), std::vector<std::string>{"BIG.trc"});
}

TEST_F(SetsTest, FullDiskDuringPublishingKeepsTheEarlierPlayFile) {
    make_source("BIG.trc", SetKind::test, many_test_questions(5, "old"));
    publish_play_file(files, "BIG.trc", SetKind::test);
    const Bytes earlier = bytes_of("BIG.tst");
    {
        SetFile source = open_source_file(files, "BIG.trc", SetKind::test);
        std::int32_t n = 1;
        // Overwrites and extends the source with 100 new questions, so the new play file would
        // outgrow the limit set just above the earlier file's size.
        for (const auto& q : many_test_questions(100, "new")) write_question(source, n++, q);
    }
    {
        const FileSizeLimit full_disk(static_cast<rlim_t>(earlier.size() + 100));
        EXPECT_THROW(publish_play_file(files, "BIG.trc", SetKind::test), platform::RunError);
    }
    EXPECT_EQ(bytes_of("BIG.tst"), earlier);
}

TEST_F(SetsTest, AbandonedReplacementLeavesTheTargetAndRemovesTheTemporary) {
    m.dir.write("T.qiz", std::string("old contents"));
    {
        // Dropped without commit, the replacement must discard its 5000 written bytes and its
        // temporary.
        platform::ReplacingFile out(m.dir.path() / "T.qiz", "T.qiz");
        out.write(Bytes(5000, 7));
        // No commit: an error between the writes and the rename.
    }
    const std::string old = "old contents";
    EXPECT_EQ(bytes_of("T.qiz"), Bytes(old.begin(), old.end()));
    EXPECT_EQ(names_in_dir(), std::vector<std::string>{"T.qiz"});
}

TEST_F(SetsTest, CommittedReplacementTakesTheTargetsName) {
    m.dir.write("T.qiz", std::string("old contents"));
    {
        platform::ReplacingFile out(m.dir.path() / "T.qiz", "T.qiz");
        out.write(Bytes(3, 9));
        out.commit();
    }
    EXPECT_EQ(bytes_of("T.qiz"), Bytes(3, 9));
    EXPECT_EQ(names_in_dir(), std::vector<std::string>{"T.qiz"});
}

TEST_F(SetsTest, UncreatableTemporaryStopsBeforeAnythingChanges) {
    make_source("Q.QRC", SetKind::quiz, {sets_fixtures::quiz_question("q", "a", 1)});
    // Every name the temporary could take is taken.
    std::filesystem::create_directory(m.dir.path() / ".Q.QRC.taken.tmp");
    const Bytes before = bytes_of("Q.QRC");
    // The third argument supplies the temporary's middle part; returning "taken" each time makes
    // every name tried .Q.QRC.taken.tmp, which already exists as a directory, so creation fails
    // with EEXIST before the source is touched.
    testing_support::expect_run_error(
        [&] { platform::ReplacingFile out(m.dir.path() / "Q.QRC", "Q.QRC", [] { return std::string("taken"); }); },
        EEXIST, "create", "Q.QRC");
    EXPECT_EQ(bytes_of("Q.QRC"), before);
}

// A process killed while it publishes, at many different moments: the play file is
// always either the earlier one or the new one, whole.
TEST_F(SetsTest, KilledWhilePublishingLeavesTheOldOrTheNewPlayFile) {
    // Publishing once with 3 questions and again with 100 new ones gives two distinct, whole play
    // files that each killed run is compared against.
    make_source("K.trc", SetKind::test, many_test_questions(3, "old"));
    publish_play_file(files, "K.trc", SetKind::test);
    const Bytes old_play = bytes_of("K.tst");
    {
        SetFile source = open_source_file(files, "K.trc", SetKind::test);
        std::int32_t n = 1;
        for (const auto& q : many_test_questions(100, "new")) write_question(source, n++, q);
    }
    publish_play_file(files, "K.trc", SetKind::test);
    const Bytes new_play = bytes_of("K.tst");
    ASSERT_NE(old_play, new_play);

    // Each round restores the old play file, then forks a child that publishes in an endless loop
    // and kills it after 300 µs plus 700 µs per round, from 0.3 ms in round 0 to 8 ms in round 11.
    for (int round = 0; round < 12; ++round) {
        m.dir.write("K.tst", old_play);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child stops only when killed; if publishing throws, _exit ends it without
            // running the parent's gtest teardown or atexit handlers.
            try {
                for (;;) publish_play_file(files, "K.trc", SetKind::test);
            } catch (...) {}
            ::_exit(1);
        }
        ::usleep(static_cast<useconds_t>(300 + round * 700));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const Bytes now = bytes_of("K.tst");
        EXPECT_TRUE(now == old_play || now == new_play) << "round " << round << ": " << now.size() << " bytes";
        // A kill between creating and renaming the temporary can leave a .K.tst.*.tmp file, which
        // is removed so the next round starts with only the set's files.
        for (const std::string& left : files.find(".K.tst.*.tmp", true)) std::filesystem::remove(m.dir.path() / left);
    }
}

}  // namespace
