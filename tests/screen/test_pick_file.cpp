#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/keys.h"
#include "screen/pick_file.h"
#include "support/case_name.h"
#include "support/test_machine.h"

namespace {

using testing_support::PrintTo;
using namespace screen;
using testing_support::TestMachine;

class PickFile : public ::testing::Test {
protected:
    void add_files() {
        for (const char* n : {"b.mus", "A.MUS", "c.Mus", "notes.txt", ".hidden.mus"}) m.dir.write(n, std::string("x"));
        std::filesystem::create_directory(m.dir.path() / "folder.mus");
    }
    TestMachine m;
    std::string name = "before";
    int code = -1;
};

TEST_F(PickFile, NoMatchingFileFailsWithoutShowingAnything) {
    m.dir.write("notes.txt", std::string("x"));
    const CellGrid before = m.con.visible();
    pick_file(m.con, name, "*.MUS", code);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(name, "before");
    EXPECT_TRUE(m.con.visible() == before);
}

struct PickFileCase {
    const char* name;
    const char* mask;
    platform::Script keys;
    int code;
    const char* chosen;
};

class PickFileChoices : public PickFile, public ::testing::WithParamInterface<PickFileCase> {};

TEST_P(PickFileChoices, ListsMatchingFilesByNameIgnoringCase) {
    const PickFileCase& c = GetParam();
    add_files();
    m.keys.type(c.keys);
    pick_file(m.con, name, c.mask, code);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(name, c.chosen);
    EXPECT_EQ(m.keys.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PickFileChoices,
    ::testing::Values(PickFileCase{"CapitalMaskFirstFile", "*.MUS", {keys::enter}, 0, "A.MUS"},
                      PickFileCase{"SmallMaskSecondFile", "*.mus", {keys::down, keys::enter}, 0, "b.mus"},
                      PickFileCase{"MixedMaskClickOnTheThird", "*.MuS", {platform::mouse_press(40, 10)}, 0, "c.Mus"},
                      PickFileCase{"DownStaysOnTheLast", "*.MUS", {keys::end, keys::down, keys::enter}, 0, "c.Mus"},
                      PickFileCase{"EscKeepsTheName", "?.MUS", {keys::down, keys::esc}, 1, "before"},
                      PickFileCase{"EveryFile", "*.*", {keys::end, keys::enter}, 0, "notes.txt"},
                      PickFileCase{"RightButtonKeepsTheName", "*.MUS", {platform::right_button().input}, 1, "before"}),
    testing_support::case_name);

TEST_F(PickFile, ShowsTheMaskAsTitleAndTheNamesAsFound) {
    add_files();
    m.keys.type(keys::enter);
    struct Keep final : platform::Display {
        void present(const CellGrid& cells, const platform::CursorState&) override { last = cells; }
        CellGrid last{};
    } keep;
    platform::Machine machine{keep, m.keys, m.clock, m.speaker, m.shell, m.files};
    Console con(machine);
    pick_file(con, name, "*.mus", code);
    std::string shown;
    for (const Cell& cell : keep.last) shown += static_cast<char>(cell.ch);
    EXPECT_NE(shown.find(" *.MUS "), std::string::npos);
    const auto a = shown.find("A.MUS");
    const auto b = shown.find("b.mus");
    const auto c = shown.find("c.Mus");
    ASSERT_NE(c, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_EQ(shown.find("hidden"), std::string::npos);
    EXPECT_EQ(shown.find("folder"), std::string::npos);
}

}  // namespace
