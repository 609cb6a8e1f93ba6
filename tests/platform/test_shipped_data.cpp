/*
 * Checks find_shipped_file, which looks up a bare file name in an ordered list of folders, and
 * shipped_data_folders, which builds that list. The working folder is searched before the
 * installed one, names match regardless of case, and a name with a wildcard or path part finds
 * nothing. The folder list starts with the canonical working folder and holds only existing
 * directories, none twice.
 */
#include "platform/files/shipped_data.h"

#include <gtest/gtest.h>

#include "support/test_machine.h"

namespace {

using testing_support::TempDir;

class ShippedData : public ::testing::Test {
protected:
    // The order is the search order: the working folder before the installed one.
    std::vector<std::filesystem::path> folders() const { return {work.path(), installed.path()}; }
    TempDir work;
    TempDir installed;
};

TEST_F(ShippedData, TheWorkingFolderComesFirst) {
    work.write("INSTRUCT.OVN", std::string("mine"));
    installed.write("INSTRUCT.OVN", std::string("shipped"));
    EXPECT_EQ(platform::find_shipped_file("INSTRUCT.OVN", folders()), work.path() / "INSTRUCT.OVN");
}

TEST_F(ShippedData, TheInstalledFolderServesWhenTheWorkingOneLacksTheFile) {
    installed.write("xmplvoi.lib", std::string("clips"));
    EXPECT_EQ(platform::find_shipped_file("xmplvoi.lib", folders()), installed.path() / "xmplvoi.lib");
}

TEST_F(ShippedData, NamesMatchWithoutRegardToCase) {
    installed.write("XMPLVOI.NDX", std::string("index"));
    EXPECT_EQ(platform::find_shipped_file("xmplvoi.ndx", folders()), installed.path() / "XMPLVOI.NDX");
}

TEST_F(ShippedData, MissingFilesAndPatternsAreNotFound) {
    work.write("INSTRUCT.OVN", std::string("mine"));
    EXPECT_EQ(platform::find_shipped_file("xmplvoi.lib", folders()), std::nullopt);
    EXPECT_EQ(platform::find_shipped_file("*.OVN", folders()), std::nullopt);
    // Wildcards and parent steps find nothing, even with INSTRUCT.OVN present in the working
    // folder.
    EXPECT_EQ(platform::find_shipped_file("../INSTRUCT.OVN", folders()), std::nullopt);
}

TEST_F(ShippedData, FoldersStartWithTheWorkingFolderOnceAndSkipMissingOnes) {
    const auto found = platform::shipped_data_folders(work.path());
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front(), std::filesystem::canonical(work.path()));
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_TRUE(std::filesystem::is_directory(found[i])) << found[i];
        for (std::size_t j = i + 1; j < found.size(); ++j) EXPECT_NE(found[i], found[j]);
    }
    const auto missing = work.path() / "not-there";
    // A working folder that does not exist is left out of the list.
    for (const auto& folder : platform::shipped_data_folders(missing)) EXPECT_NE(folder, missing);
}

}  // namespace
