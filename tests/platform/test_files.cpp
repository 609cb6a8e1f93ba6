/*
 * Tests DOS-style name matching and the directory lookup built on it. find lists what matches a
 * pattern, exists answers whether a name or pattern is there, and resolve maps a requested name
 * onto a path inside the directory. Names are compared without regard to case, and any directory
 * part of a request is discarded. Each FilesInDir test starts from a fresh temporary directory
 * holding two plain files, a hidden file and a directory, all ending in .qiz.
 */
#include "platform/files/lookup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "support/case_name.h"
#include "support/test_machine.h"

namespace {

using testing_support::PrintTo;

struct PatternCase {
    const char* name;
    const char* pattern;
    const char* file;
    bool matches;
};

class DosPatterns : public ::testing::TestWithParam<PatternCase> {};

TEST_P(DosPatterns, MatchWithoutRegardToCase) {
    const PatternCase& c = GetParam();
    EXPECT_EQ(platform::matches_dos_pattern(c.pattern, c.file), c.matches) << c.pattern << " " << c.file;
}

// "*.*" accepts names with no point and names that start with one, so it matches everything, as
// the bare "*" does. "A*B*C" against "AxxBxxBxxC" needs the first star to move past the first B,
// showing that the stars are retried at each later place. An empty pattern matches nothing, not
// even an empty name.
INSTANTIATE_TEST_SUITE_P(Table, DosPatterns,
                         ::testing::Values(PatternCase{"LowerPatternCapitalName", "*.qiz", "CAPITALS.QIZ", true},
                                           PatternCase{"CapitalPatternLowerName", "*.QIZ", "capitals.qiz", true},
                                           PatternCase{"OtherExtension", "*.qiz", "capitals.qrc", false},
                                           PatternCase{"StarDotStarTakesANameWithoutPoint", "*.*", "README", true},
                                           PatternCase{"StarDotStarTakesAHiddenName", "*.*", ".hidden", true},
                                           PatternCase{"QuestionMarkIsOneCharacter", "?.MUS", "A.mus", true},
                                           PatternCase{"QuestionMarkIsNotTwo", "?.MUS", "AB.mus", false},
                                           PatternCase{"QuestionMarkInside", "SET?.TST", "set7.tst", true},
                                           PatternCase{"StarTakesEverything", "*", "anything.at.all", true},
                                           PatternCase{"StarsTryEveryPlace", "A*B*C", "AxxBxxBxxC", true},
                                           PatternCase{"StarsStillNeedTheEnd", "A*B*C", "AxxBxxBxxD", false},
                                           PatternCase{"ExactNameInOtherCase", "xmplvoi.lib", "XMPLVOI.LIB", true},
                                           PatternCase{"EmptyPatternMatchesNothing", "", "a", false}),
                         testing_support::case_name);

// The mixed-case file names let the lookup tests show that the name on disk is kept, whatever case
// was asked for.
class FilesInDir : public ::testing::Test {
protected:
    FilesInDir() {
        dir.write("CAPITALS.QIZ", "q");
        dir.write("rivers.qiz", "r");
        dir.write(".secret.qiz", "s");
        std::filesystem::create_directory(dir.path() / "folder.qiz");
    }
    static std::vector<std::string> sorted(std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    }
    testing_support::TempDir dir;
    // Built after dir because members are initialised in declaration order, so the directory
    // already exists when Files takes its path.
    platform::Files files{dir.path()};
};

TEST_F(FilesInDir, FindListsPlainFilesOnly) {
    // Without the second argument, the hidden file and the directory folder.qiz are left out. With
    // true, both are listed.
    EXPECT_EQ(sorted(files.find("*.QIZ")), (std::vector<std::string>{"CAPITALS.QIZ", "rivers.qiz"}));
    EXPECT_EQ(sorted(files.find("*.qiz", true)),
              (std::vector<std::string>{".secret.qiz", "CAPITALS.QIZ", "folder.qiz", "rivers.qiz"}));
    EXPECT_TRUE(files.find("*.mlt").empty());
}

TEST_F(FilesInDir, ExistsSeesHiddenFilesAndDirectories) {
    EXPECT_TRUE(files.exists("capitals.qiz"));
    EXPECT_TRUE(files.exists(".SECRET.QIZ"));
    EXPECT_TRUE(files.exists("FOLDER.QIZ"));
    // exists takes a pattern as well as a name, and nothing here ends in .tst.
    EXPECT_FALSE(files.exists("*.tst"));
}

TEST_F(FilesInDir, ResolvePicksTheExistingFileOfOtherCase) {
    EXPECT_EQ(files.resolve("capitals.qiz"), dir.path() / "CAPITALS.QIZ");
    EXPECT_EQ(files.resolve("RIVERS.QIZ"), dir.path() / "rivers.qiz");
    // A name that matches nothing is joined to the directory as given, so a new file gets exactly
    // the name that was asked for.
    EXPECT_EQ(files.resolve("new.qiz"), dir.path() / "new.qiz");
    // Wildcards are never resolved against what exists.
    EXPECT_EQ(files.resolve("*.QIZ"), dir.path() / "*.QIZ");
}

TEST_F(FilesInDir, FindListsWhatOpensAsAFile) {
    ASSERT_EQ(::mkfifo((dir.path() / "pipe.qiz").c_str(), 0600), 0);
    std::filesystem::create_symlink("nowhere.qiz", dir.path() / "gone.qiz");
    std::filesystem::create_symlink("rivers.qiz", dir.path() / "link.qiz");
    std::filesystem::create_directory_symlink("folder.qiz", dir.path() / "dirlink.qiz");
    // Only entries that open as regular files are listed. The fifo, the dangling link and the link
    // to a directory are left out, while a link to a regular file is kept.
    EXPECT_EQ(sorted(files.find("*.qiz")), (std::vector<std::string>{"CAPITALS.QIZ", "link.qiz", "rivers.qiz"}));
    // Everything that matches still counts as being there.
    EXPECT_TRUE(files.exists("pipe.qiz"));
    // exists does not apply find's test for regular files, so a fifo or a dangling link is still
    // reported as present.
    EXPECT_TRUE(files.exists("gone.qiz"));
}

// dup.qiz and DUP.qiz are two files: each name opens its own, and a name of neither
// case opens one of them.
TEST_F(FilesInDir, ResolvePrefersTheNameOfExactlyThatCase) {
    dir.write("dup.qiz", "lower");
    dir.write("DUP.qiz", "upper");
    EXPECT_EQ(files.resolve("dup.qiz"), dir.path() / "dup.qiz");
    EXPECT_EQ(files.resolve("DUP.qiz"), dir.path() / "DUP.qiz");
    const auto other = files.resolve("Dup.QIZ");
    // With no exact-case match, either file may be picked, so the test accepts both.
    EXPECT_TRUE(other == dir.path() / "dup.qiz" || other == dir.path() / "DUP.qiz") << other;
}

TEST_F(FilesInDir, ResolveKeepsEveryNameInTheDirectory) {
    // The directory part of the request is removed and only the last component is looked up, so
    // "../../etc/passwd" lands on passwd inside the directory. The same lookup finds CAPITALS.QIZ
    // for "sub/CAPITALS.qiz".
    EXPECT_EQ(files.resolve("../../etc/passwd"), dir.path() / "passwd");
    EXPECT_EQ(files.resolve("/tmp/x.voi"), dir.path() / "x.voi");
    EXPECT_EQ(files.resolve("sub/CAPITALS.qiz"), dir.path() / "CAPITALS.QIZ");
}

TEST(Files, MissingDirectoryFindsNothing) {
    const platform::Files files("/no/such/directory/at/all");
    // A directory that cannot be read behaves as an empty one, with no error raised.
    EXPECT_TRUE(files.find("*.*").empty());
    EXPECT_FALSE(files.exists("*.*"));
}

}  // namespace
