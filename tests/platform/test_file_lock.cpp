// The editors' advisory lock: held, it refuses every other holder of the same file,
// through any descriptor; it outlives the descriptor it was taken through, and moves to
// a new version of the file before that takes the name.
// docs/file-formats.md, "Editor locks"
#include "platform/files/file_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/files/record_file.h"
#include "support/run_error_check.h"
#include "support/test_machine.h"

namespace {

namespace fs = std::filesystem;
using platform::FileLock;
using platform::RecordFile;

class FileLocks : public ::testing::Test {
protected:
    FileLocks() { dir.write("CAPITALS.QRC", std::string("a set")); }
    fs::path path(const std::string& name = "CAPITALS.QRC") const { return dir.path() / name; }
    // A second editor: its own open of the file, and its own lock.
    FileLock second_editor(const std::string& name = "CAPITALS.QRC") const {
        const RecordFile file = RecordFile::open(path(name), RecordFile::Access::read_only, name);
        return FileLock::take(file.descriptor(), "CAPITALS");
    }
    static void expect_refused(const std::function<void()>& take) {
        testing_support::expect_run_error(take, EWOULDBLOCK, "lock", "CAPITALS");
    }
    testing_support::TempDir dir;
};

TEST_F(FileLocks, AHeldLockRefusesASecondEditorUntilItIsLetGo) {
    FileLock first = second_editor();
    expect_refused([&] { (void)second_editor(); });
    expect_refused([&] { (void)FileLock::take_file(path(), "CAPITALS"); });
    first.release();
    EXPECT_NO_THROW((void)second_editor());
}

TEST_F(FileLocks, TheLockOutlivesTheDescriptorItWasTakenThrough) {
    FileLock lock;
    {
        RecordFile file = RecordFile::open(path(), RecordFile::Access::read_write, "CAPITALS.QRC");
        lock = FileLock::take(file.descriptor(), "CAPITALS");
        file.close();
    }
    expect_refused([&] { (void)second_editor(); });
}

TEST_F(FileLocks, ReadersAreNeverHeldUp) {
    const FileLock held = second_editor();
    const RecordFile reader = RecordFile::open(path(), RecordFile::Access::read_only, "CAPITALS.QRC");
    std::vector<std::uint8_t> bytes(5);
    reader.read_at(0, bytes);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "a set");
}

// Compaction: the new version is locked before it takes the name, and the old one let go.
TEST_F(FileLocks, MovingTheLockKeepsTheNameLocked) {
    FileLock lock = second_editor();
    dir.write("NEW", std::string("the compacted set"));
    RecordFile next = RecordFile::open(path("NEW"), RecordFile::Access::read_only, "NEW");
    lock.move_to(next.descriptor());
    next.close();
    fs::rename(path("NEW"), path());
    expect_refused([&] { (void)second_editor(); });
    EXPECT_TRUE(lock.still_names(path()));
}

TEST_F(FileLocks, AFileReplacedAfterItWasOpenedIsNoLongerTheNamedOne) {
    const FileLock lock = second_editor();
    EXPECT_TRUE(lock.still_names(path()));
    dir.write("OTHER", std::string("another file"));
    fs::rename(path("OTHER"), path());
    EXPECT_FALSE(lock.still_names(path()));
    EXPECT_NO_THROW((void)second_editor()) << "the new file is nobody's yet";
}

TEST_F(FileLocks, NothingToLockWhereNoFileIs) {
    EXPECT_NO_THROW((void)FileLock::take_file(path("NONE.MUS"), "NONE.MUS"));
    fs::create_directory(path("DIR.MUS"));
    testing_support::expect_run_error([&] { (void)FileLock::take_file(path("DIR.MUS"), "DIR.MUS"); }, EISDIR, "open",
                                      "DIR.MUS");
}

}  // namespace
