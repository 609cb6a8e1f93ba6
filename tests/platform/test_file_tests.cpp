/*
 * Checks the two existence tests a script can ask for against a prepared directory. files_exist
 * takes a pattern and is satisfied by any match, including a directory, while file_exists only
 * answers for an exact name, matched without regard to case. Empty names and names that climb out
 * of the directory answer false to both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files/file_tests.h"
#include "support/case_name.h"
#include "support/test_machine.h"

namespace {

using testing_support::PrintTo;
using namespace platform;
using testing_support::TestMachine;

struct ExistCase {
    const char* name;
    std::string asked;
    bool files_exist;
    bool file_exists;
};

class FileTests : public ::testing::TestWithParam<ExistCase> {};

TEST_P(FileTests, FindWhatIsThere) {
    const ExistCase& c = GetParam();
    TestMachine m;
    m.dir.write("CAPITALS.QIZ", "x");
    m.dir.write(".hidden.qiz", "x");
    std::filesystem::create_directory(m.dir.path() / "SETS.DIR");
    EXPECT_EQ(files_exist(m.files, c.asked), c.files_exist);
    EXPECT_EQ(file_exists(m.files, c.asked), c.file_exists);
}

// Rows with a pattern, or a name that matches a directory, are true for files_exist and false for
// file_exists; that split is what the table pins down.
const ExistCase exist_cases[] = {
    {"ExactName", "CAPITALS.QIZ", true, true},
    {"OtherCase", "capitals.qiz", true, true},
    {"Pattern", "*.qiz", true, false},
    {"EverythingPattern", "*.*", true, false},
    {"NoMatch", "*.tst", false, false},
    {"Missing", "OTHER.QIZ", false, false},
    {"HiddenFileCounts", ".hidden.qiz", true, true},
    {"DirectoryCountsAsAMatchOnly", "sets.dir", true, false},
    {"Empty", "", false, false},
    {"NoPathsOut", "../CAPITALS.QIZ", false, false},
};

INSTANTIATE_TEST_SUITE_P(Names, FileTests, ::testing::ValuesIn(exist_cases), testing_support::case_name);

}  // namespace
