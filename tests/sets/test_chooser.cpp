/*
 * Tests choose_set, which lists the files matching a pattern in the session's selection by their
 * names without the extension. It returns the chosen file's full name, or an empty string when the
 * list is left or nothing matches. Files are made in the machine's directory and keys are scripted
 * before each call. Down presses are counted from files.find, so the tests follow the directory's
 * own order. Only entries that open as files are listed, and when none do, a message waits for one
 * key, character or button. The last tests check the box drawn by show_set_info.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "set_fixtures.h"
#include "sets/chooser.h"
#include "support/case_name.h"
#include "support/screen_check.h"

namespace {

using screen::attribute;

using screen::Colour;

using namespace testing_support;
using sets_fixtures::SetsTest;

class Chooser : public SetsTest {
protected:
    // Each file holds one byte, since only its name and type matter to the listing.
    void add_files(std::initializer_list<const char*> names) {
        for (const char* name : names) m.dir.write(name, std::string("x"));
    }
    // Down presses that reach `name` in the listing order.
    std::uint8_t downs_to(const std::string& file) const {
        // The file's position in find's order is the number of downs from the first entry. A name
        // that is not found gives the count of names.
        const auto names = files.find("*.qiz");
        return static_cast<std::uint8_t>(std::find(names.begin(), names.end(), file) - names.begin());
    }
};

// NOTES.TXT and SOURCE.QRC do not match and must not be listed. The two listed entries are
// compared with find's order, each cut at its dot.
TEST_F(Chooser, ListsBaseNamesInDirectoryOrderAndReturnsTheChosenOne) {
    add_files({"CAPITALS.QIZ", "RIVERS.QIZ", "NOTES.TXT", "SOURCE.QRC"});
    for (int i = 0; i < downs_to("RIVERS.QIZ"); ++i) m.keys.type(keys::down);
    m.keys.type(keys::enter);

    EXPECT_EQ(sets::choose_set(m.session, "*.qiz"), "RIVERS.QIZ");
    const auto names = files.find("*.qiz");
    ASSERT_EQ(names.size(), 2u);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(m.session.selection.entry(k).text,
                  names[static_cast<std::size_t>(k - 1)].substr(0, names[static_cast<std::size_t>(k - 1)].find('.')));
    }
    const std::string screen = screen_dump(m.con);
    EXPECT_NE(screen.find("CAPITALS"), std::string::npos);
    EXPECT_NE(screen.find("RIVERS"), std::string::npos);
    EXPECT_NE(screen.find("Files"), std::string::npos);
    EXPECT_EQ(screen.find("NOTES"), std::string::npos);
}

class ChooserLeaves : public Chooser, public ::testing::WithParamInterface<platform::NamedInput> {};

// Esc and a right-button press both leave the list with an empty name.
TEST_P(ChooserLeaves, EscOrRightButtonReturnsNothing) {
    add_files({"CAPITALS.QIZ"});
    m.keys.type(GetParam().input);
    EXPECT_EQ(sets::choose_set(m.session, "*.qiz"), "");
}

INSTANTIATE_TEST_SUITE_P(Keys, ChooserLeaves, ::testing::Values(platform::esc_key(), platform::right_button()),
                         testing_support::case_name);

class NoFiles : public Chooser, public ::testing::WithParamInterface<platform::NamedInput> {};

// The pointer's motion, the wheel and releases pass by; the one input after them ends it.
TEST_P(NoFiles, MessageUntilOneKeyCharacterOrButtonThenNothing) {
    // OTHER.tst does not match *.qiz, so there is nothing to list.
    add_files({"OTHER.tst"});
    m.keys.type({platform::mouse_motion(40, 6), platform::mouse_wheel(false), platform::mouse_release(40, 6)});
    m.keys.type(GetParam().input);
    EXPECT_EQ(sets::choose_set(m.session, "*.qiz"), "");
    EXPECT_EQ(m.keys.pending(), 0u);
    // The message window is gone and no frame was drawn: the screen is as it was.
    EXPECT_TRUE(screen_shows(m.con, {.text = std::vector<std::string>(25, std::string(80, ' '))}));
}

INSTANTIATE_TEST_SUITE_P(Keys, NoFiles,
                         ::testing::Values(platform::NamedInput{"Enter", keys::enter},
                                           platform::NamedInput{"KeyX", 'x'},
                                           platform::NamedInput{"LeftButton", platform::mouse_press(40, 6)},
                                           platform::right_button()),
                         testing_support::case_name);

// The message's text row lies between rows 5 and 7, and its frame corner is at 30,5. The colour
// check looks at the cell after the text's leading space.
TEST_F(NoFiles, MessageIsShownAtColumnThirtyRowFiveInYellowOnRed) {
    // The message stays up while the program waits: look at it when the script runs dry.
    EXPECT_THROW(sets::choose_set(m.session, "*.mlt"), platform::ScriptExhausted);
    const auto [x, y] = testing_support::find_text(m.con, " No Files were found.");
    EXPECT_TRUE(y >= 5 && y <= 7) << screen_dump(m.con);
    EXPECT_TRUE(screen_shows(
        m.con, {.left = x + 1, .top = y, .colours = {"y"}, .legend = {{'y', {Colour::yellow, Colour::red}}}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 30, .top = 5, .text = {"╔"}}));  // the double frame's corner
}

// A name starting with a dot and a directory whose name matches do not count, so the list's
// "Files" title never shows on row 1.
TEST_F(Chooser, HiddenFilesAndDirectoriesAloneCountAsNoFiles) {
    add_files({".HIDDEN.qiz"});
    std::filesystem::create_directory(m.dir.path() / "FOLDER.QIZ");
    m.keys.type(keys::esc);
    EXPECT_EQ(sets::choose_set(m.session, "*.qiz"), "");
    EXPECT_FALSE(screen_has(m.con, "Files", row(1)));
}

// Of 130 matching files, End then Enter lands on entry 100, which is index 99 in find's order, so
// the list holds no more than a hundred.
TEST_F(Chooser, MoreThanAHundredFilesListTheFirstHundred) {
    for (int i = 0; i < 130; ++i) m.dir.write("SET" + std::to_string(i) + ".QIZ", std::string("x"));
    m.keys.type({keys::end, keys::enter});
    const std::string chosen = sets::choose_set(m.session, "*.qiz");
    const auto names = files.find("*.qiz");
    EXPECT_EQ(chosen, names[99]);
}

// What a file is listed as, and that choosing the entry hands back that very file.
struct ListedCase {
    const char* name;
    std::string file;
    std::string listed;
};

class ChooserListing : public Chooser, public ::testing::WithParamInterface<ListedCase> {};

// The listing shows the name up to its last dot and cut to 60 characters. UTF-8 is mapped where it
// can be, and '?' stands in for what cannot be mapped and for control characters. The return value
// is the file's own name.
TEST_P(ChooserListing, ShowsTheNameWithoutItsExtensionAndReturnsTheFileItself) {
    const ListedCase& c = GetParam();
    add_files({c.file.c_str()});
    m.keys.type(keys::enter);
    EXPECT_EQ(sets::choose_set(m.session, "*.QIZ"), c.file);
    EXPECT_EQ(m.session.selection.entry(1).text, c.listed);
}

INSTANTIATE_TEST_SUITE_P(Names, ChooserListing,
                         ::testing::Values(ListedCase{"EightThree", "RIVERS.QIZ", "RIVERS"},
                                           ListedCase{"DotsInTheName", "my.quiz.v2.qiz", "my.quiz.v2"},
                                           ListedCase{"LongNameCutForShowingOnly", std::string(70, 'L') + ".qiz",
                                                      std::string(60, 'L')},
                                           ListedCase{"Utf8InCodePage437",
                                                      "Gr\xc3\xb6\xc3\x9f"
                                                      "e.qiz",
                                                      "Gr\x94\xe1"
                                                      "e"},
                                           ListedCase{"Utf8BeyondCodePage437", "\xe6\x97\xa5\xe6\x9c\xac.qiz", "??"},
                                           ListedCase{"ControlCharacters", "\x1b]0;PWNED\x07.qiz", "?]0;PWNED?"}),
                         case_name);

// Three files with close names are chosen one by one, each by its own place in find's order, and
// each call must return exactly its own name. The loop reuses one machine, so every call runs
// after the previous one has ended.
TEST_F(Chooser, FilesListedAlikeEachOpenTheirOwn) {
    add_files({"A.qiz", "A.B.qiz", "a.QIZ"});
    for (const std::string file : {"A.qiz", "A.B.qiz", "a.QIZ"}) {
        for (int i = 0; i < downs_to(file); ++i) m.keys.type(keys::down);
        m.keys.type(keys::enter);
        EXPECT_EQ(sets::choose_set(m.session, "*.qiz"), file);
    }
}

// The pipe, the link to nothing and the directory link are left out, and the link to a regular
// file is listed beside it. Their order is not fixed, so the two entries are sorted before
// comparing, and slot 3 stays empty.
TEST_F(Chooser, ListsOnlyWhatOpensAsAFile) {
    add_files({"REAL.qiz"});
    ASSERT_EQ(::mkfifo((m.dir.path() / "PIPE.qiz").c_str(), 0600), 0);
    std::filesystem::create_symlink("NOWHERE.qiz", m.dir.path() / "GONE.qiz");
    std::filesystem::create_symlink("REAL.qiz", m.dir.path() / "LINK.qiz");
    std::filesystem::create_directory(m.dir.path() / "FOLDER");
    std::filesystem::create_directory_symlink("FOLDER", m.dir.path() / "DIRLINK.qiz");
    m.keys.type(keys::esc);
    EXPECT_EQ(sets::choose_set(m.session, "*.qiz"), "");
    std::vector<std::string> listed{m.session.selection.entry(1).text, m.session.selection.entry(2).text};
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"LINK", "REAL"}));
    EXPECT_EQ(m.session.selection.entry(3).text, "");
}

// The only entry that matches the pattern is a pipe, so the no-files path is taken.
TEST_F(Chooser, APipeAloneCountsAsNoFiles) {
    ASSERT_EQ(::mkfifo((m.dir.path() / "PIPE.qiz").c_str(), 0600), 0);
    m.keys.type(keys::esc);
    EXPECT_EQ(sets::choose_set(m.session, "*.qiz"), "");
    EXPECT_FALSE(screen_has(m.con, "Files", row(1)));
}

// --- the information box --------------------------------------------------------------

TEST_F(SetsTest, SetInfoBoxShowsKindTitleAuthorAndCount) {
    // The box spans columns 18 to 62 and rows 8 to 14. Each text row is 40 wide from column 20 and
    // centred with spaces; for example, "The Quiz" gets 16 spaces on each side. The title is
    // upper-cased, the count line starts at column 30, and the console is left in black on light
    // grey.
    sets::show_set_info(m.con, "The Quiz", "capitals of europe", "J. Smith", 1);
    EXPECT_TRUE(screen_shows(m.con, {.left = 20,
                                     .top = 9,
                                     .text = {std::string(16, ' ') + "The Quiz" + std::string(16, ' '),
                                              std::string(11, ' ') + "CAPITALS OF EUROPE" + std::string(11, ' '),
                                              std::string(15, ' ') + "created by" + std::string(15, ' '),
                                              std::string(16, ' ') + "J. Smith" + std::string(16, ' ')}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 30, .top = 13, .text = {"contains 1 question(s)."}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 18, .top = 8, .text = {"╔"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 62, .top = 14, .text = {"╝"}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 19, .top = 9, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::light_grey}}}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 40, .top = 13, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::light_grey}}}}));
    EXPECT_EQ(m.con.attribute(), attribute({Colour::black, Colour::light_grey}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 17, .top = 8, .text = {" "}}));  // nothing outside the box
}

// A 47-character title keeps its first 40 characters, upper-cased, so the frame at column 62 is
// untouched.
TEST_F(SetsTest, SetInfoTitleIsCutToForty) {
    sets::show_set_info(m.con, "The Test", std::string(45, 'a') + "zz", "", 100);
    EXPECT_TRUE(screen_shows(m.con, {.left = 20, .top = 10, .text = {std::string(40, 'A')}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 30, .top = 13, .text = {"contains 100 question(s)."}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 62, .top = 10, .text = {"║"}}));  // the frame is not overwritten
}

}  // namespace
