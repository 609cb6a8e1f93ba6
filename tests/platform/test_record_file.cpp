// Positional record files and whole-file reads: what reaches the disk, and how each
// failure is reported.
#include "platform/files/record_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/whole_file.h"
#include "platform/run_error.h"
#include "support/case_name.h"
#include "support/run_error_check.h"
#include "support/test_machine.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using platform::RecordFile;

// Fixture giving every test a fresh temporary folder; path() joins a bare name onto it, while each
// call still passes the name separately, and that second name is what a RunError reports as
// file().
class RecordFiles : public ::testing::Test {
protected:
    std::filesystem::path path(const std::string& name) const { return dir.path() / name; }
    testing_support::TempDir dir;
};

TEST_F(RecordFiles, BlocksLandAtTheirOffsetsAndAGapReadsAsZeros) {
    {
        RecordFile file = RecordFile::create(path("R.DAT"), "R.DAT");
        // The block at offset 4 goes first, so the file grows to 6 bytes with offsets 0 to 3 never
        // written; the write at offset 0 then fills only 0 and 1, leaving 2 and 3 as a gap that
        // must read as zeros.
        file.write_at(4, Bytes{7, 8});
        file.write_at(0, Bytes{1, 2});
        EXPECT_EQ(file.size(), 6u);
        file.close();
    }
    EXPECT_EQ(dir.read("R.DAT"), (Bytes{1, 2, 0, 0, 7, 8}));
    // Reopened read_write, a one-byte write at offset 2 changes the file in place: reading 3 bytes
    // from offset 1 gives the old 2, the new 3 and one zero of the gap, so nothing was truncated.
    RecordFile file = RecordFile::open(path("R.DAT"), RecordFile::Access::read_write, "R.DAT");
    file.write_at(2, Bytes{3});
    Bytes middle(3);
    file.read_at(1, middle);
    EXPECT_EQ(middle, (Bytes{2, 3, 0}));
}

TEST_F(RecordFiles, ReadingPastTheEndIsAnErrorButReadingUpToItIsNot) {
    dir.write("SHORT.DAT", Bytes{1, 2, 3});
    const RecordFile file = RecordFile::open(path("SHORT.DAT"), RecordFile::Access::read_only, "SHORT.DAT");
    Bytes four(4);
    // read_up_to returns the count it got: 4 bytes asked from offset 1 of a 3-byte file yield 2,
    // and the buffer's last two bytes keep their zeros.
    EXPECT_EQ(file.read_up_to(1, four), 2u);
    EXPECT_EQ(four, (Bytes{2, 3, 0, 0}));
    try {
        // read_at wants the whole record, so the same shortfall throws; it is reported as a failed
        // read of SHORT.DAT with EIO.
        file.read_at(0, four);
        FAIL() << "a record past the end must not read";
    } catch (const platform::RunError& e) {
        EXPECT_EQ(e.operation(), "read");
        EXPECT_EQ(e.file(), "SHORT.DAT");
        EXPECT_EQ(e.error_number(), EIO);
    }
}

TEST_F(RecordFiles, AFileInMemoryReadsBackWhatWasWritten) {
    RecordFile file = RecordFile::in_memory("memory");
    file.write_at(0, Bytes{9, 8, 7});
    Bytes back(3);
    file.read_at(0, back);
    EXPECT_EQ(back, (Bytes{9, 8, 7}));
    // The name given is only for reports: no file of that name appears in the test folder.
    EXPECT_FALSE(std::filesystem::exists(path("memory")));
}

// One failing open: name labels the case, prepare shapes the folder before the open, and
// error_number is the errno the RunError must carry.
struct OpenFailure {
    const char* name;
    std::function<void(const testing_support::TempDir&)> prepare;
    int error_number;
};

class UnopenableRecordFile : public RecordFiles, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(UnopenableRecordFile, IsReportedAsAFailedOpenOfItsName) {
    GetParam().prepare(dir);
    try {
        (void)RecordFile::open(path("X.DAT"), RecordFile::Access::read_only, "X.DAT");
        FAIL() << "the open must fail";
    } catch (const platform::RunError& e) {
        EXPECT_EQ(e.operation(), "open");
        EXPECT_EQ(e.file(), "X.DAT");
        EXPECT_EQ(e.error_number(), GetParam().error_number);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UnopenableRecordFile,
                         ::testing::Values(OpenFailure{"missing", [](const testing_support::TempDir&) {}, ENOENT},
                                           OpenFailure{"directory",
                                                       [](const testing_support::TempDir& d) {
                                                           // A folder standing at X.DAT makes the read-only
                                                           // open fail with EISDIR, while the missing case
                                                           // leaves the folder empty for ENOENT.
                                                           std::filesystem::create_directory(d.path() / "X.DAT");
                                                       },
                                                       EISDIR}),
                         testing_support::case_name);

// A file changed in place is the file of that name: through a link it is refused, and the
// file the link points at is never touched. Reading follows the link.
TEST_F(RecordFiles, AFileOpenedForWritingIsNeverReachedThroughALink) {
    testing_support::TempDir elsewhere;
    elsewhere.write("notes.txt", Bytes{1, 2, 3});
    std::filesystem::create_symlink(elsewhere.path() / "notes.txt", path("LINK.DAT"));
    testing_support::expect_run_error(
        [&] { (void)RecordFile::open(path("LINK.DAT"), RecordFile::Access::read_write, "LINK.DAT"); }, ELOOP, "open",
        "LINK.DAT");
    // Read-only, the same link is followed: size() is the 3 bytes of notes.txt.
    const RecordFile reader = RecordFile::open(path("LINK.DAT"), RecordFile::Access::read_only, "LINK.DAT");
    EXPECT_EQ(reader.size(), 3u);
    EXPECT_EQ(elsewhere.read("notes.txt"), (Bytes{1, 2, 3}));
}

TEST_F(RecordFiles, ANewFileIsNeverMadeWhereSomethingIs) {
    testing_support::TempDir elsewhere;
    dir.write("TAKEN.DAT", Bytes{9});
    std::filesystem::create_symlink(elsewhere.path() / "not-yet", path("DANGLING.DAT"));
    // An existing file and a dangling link both count as taken, each reported as a failed create
    // with EEXIST under the given name.
    for (const char* name : {"TAKEN.DAT", "DANGLING.DAT"})
        testing_support::expect_run_error([&] { (void)RecordFile::create_new(path(name), name); }, EEXIST, "create",
                                          name);
    EXPECT_EQ(dir.read("TAKEN.DAT"), Bytes{9});
    // Following the dangling link would have made not-yet in the other folder, so its absence
    // shows create_new did not follow it.
    EXPECT_FALSE(std::filesystem::exists(elsewhere.path() / "not-yet"));
}

TEST_F(RecordFiles, WholeFileReadStopsAtTheLimitOrTheEnd) {
    Bytes big(200'000);
    // i * 31 wraps modulo 256, so the bytes vary along the file and a misplaced block would show;
    // for i = 9 the byte is 279 - 256 = 23.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 31);
    dir.write("BIG.DAT", big);
    EXPECT_EQ(platform::read_whole_file(path("BIG.DAT"), "BIG.DAT"), big);
    // With a limit of 70000 the result is exactly the first 70000 bytes; without one it is all
    // 200000; an empty file gives an empty vector, not an error.
    EXPECT_EQ(platform::read_whole_file(path("BIG.DAT"), "BIG.DAT", 70'000), Bytes(big.begin(), big.begin() + 70'000));
    dir.write("EMPTY.DAT", Bytes{});
    EXPECT_TRUE(platform::read_whole_file(path("EMPTY.DAT"), "EMPTY.DAT").empty());
}

TEST_F(RecordFiles, WholeFileReadOfAMissingFileIsAFailedOpen) {
    try {
        (void)platform::read_whole_file(path("NONE.DAT"), "NONE.DAT");
        FAIL() << "the read must fail";
    } catch (const platform::RunError& e) {
        EXPECT_EQ(e.operation(), "open");
        EXPECT_EQ(e.file(), "NONE.DAT");
        EXPECT_EQ(e.error_number(), ENOENT);
    }
}

}  // namespace
