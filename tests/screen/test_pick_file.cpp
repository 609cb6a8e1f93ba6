/*
 * Tests pick_file, which lists the entries of the machine's directory that match a mask and lets
 * scripted keys or mouse input choose one. add_files fills the TestMachine's directory with names
 * that differ in case and extension, a dot-prefixed file and a directory whose name matches. Each
 * case scripts the input, calls pick_file, and checks the outcome, the chosen name, and that every
 * scripted event was read. Other tests check that nothing is drawn when no entry matches, and how
 * the title and names look in the last frame presented.
 */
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
        // Because matching ignores case, "*.MUS", "*.mus" and "*.MuS" all match the same three
        // files, and notes.txt matches only "*.*"; the last test expects .hidden.mus never to be
        // listed.
        for (const char* n : {"b.mus", "A.MUS", "c.Mus", "notes.txt", ".hidden.mus"}) m.dir.write(n, std::string("x"));
        // This directory matches "*.mus" by name, but ShowsTheMaskAsTitleAndTheNamesAsFound
        // expects it left out of the list.
        std::filesystem::create_directory(m.dir.path() / "folder.mus");
    }
    TestMachine m;
};

using Outcome = PickedFile::Outcome;

TEST_F(PickFile, NoMatchingFileFailsWithoutShowingAnything) {
    m.dir.write("notes.txt", std::string("x"));
    const CellGrid before = m.con.visible();
    EXPECT_EQ(pick_file(m.con, "*.MUS").outcome, Outcome::none_found);
    // Comparing the whole grid proves that pick_file drew nothing at all, not even a box that it
    // then removed.
    EXPECT_TRUE(m.con.visible() == before);
}

struct PickFileCase {
    const char* name;
    const char* mask;
    platform::Script keys;
    Outcome outcome;
    const char* chosen;  // "" when none
};

class PickFileChoices : public PickFile, public ::testing::WithParamInterface<PickFileCase> {};

TEST_P(PickFileChoices, ListsMatchingFilesByNameIgnoringCase) {
    const PickFileCase& c = GetParam();
    add_files();
    m.keys.type(c.keys);
    const PickedFile picked = pick_file(m.con, c.mask);
    EXPECT_EQ(picked.outcome, c.outcome);
    EXPECT_EQ(picked.name, c.chosen);
    // A count of zero means pick_file read exactly the scripted events: it neither stopped early
    // nor waited for more.
    EXPECT_EQ(m.keys.pending(), 0u);
}

// Sorted ignoring case, the list reads A.MUS, b.mus, c.Mus, so Enter picks A.MUS and Down then
// Enter picks b.mus; with "*.*", End reaches notes.txt, the last of the four.
INSTANTIATE_TEST_SUITE_P(
    Cases, PickFileChoices,
    ::testing::Values(
        PickFileCase{"CapitalMaskFirstFile", "*.MUS", {keys::enter}, Outcome::picked, "A.MUS"},
        PickFileCase{"SmallMaskSecondFile", "*.mus", {keys::down, keys::enter}, Outcome::picked, "b.mus"},
        PickFileCase{"MixedMaskClickOnTheThird", "*.MuS", {platform::mouse_press(40, 10)}, Outcome::picked, "c.Mus"},
        PickFileCase{"DownStaysOnTheLast", "*.MUS", {keys::end, keys::down, keys::enter}, Outcome::picked, "c.Mus"},
        PickFileCase{"EscPicksNothing", "?.MUS", {keys::down, keys::esc}, Outcome::left, ""},
        PickFileCase{"EveryFile", "*.*", {keys::end, keys::enter}, Outcome::picked, "notes.txt"},
        PickFileCase{"RightButtonPicksNothing", "*.MUS", {platform::right_button().input}, Outcome::left, ""}),
    testing_support::case_name);

TEST_F(PickFile, ShowsTheMaskAsTitleAndTheNamesAsFound) {
    add_files();
    m.keys.type(keys::enter);
    // Keeps the last frame presented, so the list can still be read after pick_file returns.
    struct Keep final : platform::Display {
        void present(const CellGrid& cells, const platform::CursorState&) override { last = cells; }
        CellGrid last{};
    } keep;
    platform::Machine machine{keep, m.keys, m.clock, m.speaker, m.shell, m.files};
    Console con(machine);
    pick_file(con, "*.mus");
    std::string shown;
    // Flattens the grid into a single string, so each find searches every row at once.
    for (const Cell& cell : keep.last) shown += static_cast<char>(cell.ch);
    EXPECT_NE(shown.find(" *.MUS "), std::string::npos);
    const auto a = shown.find("A.MUS");
    const auto b = shown.find("b.mus");
    const auto c = shown.find("c.Mus");
    // Only c is asserted, because npos is the largest size_t: a missing A.MUS or b.mus makes one
    // of the two orderings below fail.
    ASSERT_NE(c, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_EQ(shown.find("hidden"), std::string::npos);
    EXPECT_EQ(shown.find("folder"), std::string::npos);
}

}  // namespace
