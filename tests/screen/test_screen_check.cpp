// The screen reader the scenarios use: regions and searches, what they accept and what
// they report.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "screen/draw.h"
#include "support/case_name.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using screen::BoxStyle;
using screen::Colour;

using testing_support::Area;
using testing_support::find_text;
using testing_support::first_shown;
using testing_support::glyphs;
using testing_support::row;
using testing_support::screen_has;
using testing_support::screen_shows;
using testing_support::ScreenRegion;
using testing_support::TestMachine;

// Fixture: clears the whole 80x25 screen to light grey on black, then draws a double-line box over
// columns 10 to 14, rows 5 to 7 in yellow on blue, then writes byte 0x82 white on red at column
// 11, row 6. The order matters because each step overwrites cells from the one before.
class ScreenCheck : public ::testing::Test {
protected:
    void SetUp() override {
        screen::fill_area(m.con, {1, 1, 80, 25}, {Colour::light_grey, Colour::black}, ' ');
        screen::draw_box(m.con, {10, 5, 14, 7}, {Colour::yellow, Colour::blue}, BoxStyle::double_line);
        screen::write_at(m.con, 11, 6, {Colour::white, Colour::red}, "\x82");
    }
    TestMachine m;
};

TEST_F(ScreenCheck, ReadsGlyphsAndColourLetters) {
    // The region starts at column 9 so that its first cell checks the grey fill beside the box.
    // Each letter in a colour row is looked up in the legend, giving the expected foreground and
    // background for that cell.
    EXPECT_TRUE(screen_shows(m.con, {.left = 9,
                                     .top = 5,
                                     .text = {" ╔═══╗", " ║é  ║", " ╚═══╝"},
                                     .colours = {"gyyyyy", "gyr.yy", "gyyyyy"},
                                     .legend = {{'g', {Colour::light_grey, Colour::black}},
                                                {'y', {Colour::yellow, Colour::blue}},
                                                {'r', {Colour::white, Colour::red}}}}));
}

TEST_F(ScreenCheck, MarksTheCellsThatDifferAndNamesUnknownColours) {
    // The expected row has 'e' where the screen shows é, and the colour row asks for yellow on
    // blue at column 11, where the cell is white on red.
    const ::testing::AssertionResult result = screen_shows(m.con, {.left = 10,
                                                                   .top = 6,
                                                                   .text = {"║e  ║"},
                                                                   .colours = {"yyyyy"},
                                                                   .legend = {{'y', {Colour::yellow, Colour::blue}}}});
    ASSERT_FALSE(result);
    const std::string report = result.message();
    // The report gives one block per differing row: expected and found between bars, with a caret
    // under each cell that differs. Here the caret stands under the second cell, which is column
    // 11.
    EXPECT_NE(report.find("row 6, text:\n  expected |║e  ║|\n  found    |║é  ║|\n             ^   \n"),
              std::string::npos)
        << report;
    // A found colour that matches no legend entry is written as '?', and a separate note names its
    // column and raw attribute byte.
    EXPECT_NE(report.find("  expected |yyyyy|\n  found    |y?yyy|\n             ^   \n"), std::string::npos) << report;
    EXPECT_NE(report.find("column 11: 0x4F is not in the legend"), std::string::npos) << report;
}

TEST_F(ScreenCheck, TellsBytesApartThatShowTheSameGlyph) {
    m.con.put(20, 10, 0, 0x07);
    const ::testing::AssertionResult result = screen_shows(m.con, {.left = 20, .top = 10, .text = {" "}});
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("column 20: expected byte 0x20, found 0x00"), std::string::npos)
        << result.message();
}

TEST_F(ScreenCheck, RefusesTextWithoutAGlyphAndRowsOffTheScreen) {
    // A character with no glyph in the console's byte set fails instead of matching. Three
    // characters from column 79 would reach column 81, and row 26 lies below the last row.
    EXPECT_FALSE(screen_shows(m.con, {.left = 1, .top = 1, .text = {"\u20AC"}}));  // the euro sign
    EXPECT_FALSE(screen_shows(m.con, {.left = 79, .top = 1, .text = {"abc"}}));
    EXPECT_FALSE(screen_shows(
        m.con, {.left = 1, .top = 26, .colours = {"g"}, .legend = {{'g', {Colour::light_grey, Colour::black}}}}));
}

// One search case: the text, the Area to search in (braces alone stand for the whole screen), and
// whether the search should succeed.
struct SearchCase {
    const char* name;
    const char* text;
    Area area;
    bool found;
};

// The text "Press é to go on" puts P at column 30, é at 36 and "to go on" at 38 to 45. The
// cut-edge cases below end or start one column short of these.
class ScreenSearch : public ::testing::TestWithParam<SearchCase> {
protected:
    void SetUp() override {
        screen::write_at(m.con, 30, 12, {Colour::light_grey, Colour::black}, "Press \x82 to go on");
    }
    TestMachine m;
};

TEST_P(ScreenSearch, FindsTheTextOnlyInsideTheArea) {
    const SearchCase& c = GetParam();
    EXPECT_EQ(static_cast<bool>(screen_has(m.con, c.text, c.area)), c.found);
}

// Text is found only when every one of its cells lies inside the area. An area reaching past the
// screen is clipped to it, and one whose left is greater than its right is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenSearch,
    ::testing::Values(
        SearchCase{"AnywhereOnTheScreen", "Press é to", {}, true}, SearchCase{"OnItsRow", "to go on", row(12), true},
        SearchCase{"NotOnAnotherRow", "to go on", row(13), false},
        SearchCase{"InsideTheColumns", "é", {.left = 36, .top = 12, .right = 36, .bottom = 12}, true},
        SearchCase{"CutByTheRightEdge", "to go on", {.left = 1, .top = 1, .right = 44, .bottom = 25}, false},
        SearchCase{"CutByTheLeftEdge", "Press", {.left = 31, .top = 1, .right = 80, .bottom = 25}, false},
        SearchCase{
            "AnAreaBeyondTheScreenIsClipped", "Press", {.left = -5, .top = -5, .right = 200, .bottom = 200}, true},
        SearchCase{"AnEmptyAreaHoldsNothing", "P", {.left = 40, .top = 12, .right = 39, .bottom = 12}, false},
        SearchCase{"TextWithoutAGlyphIsNeverFound", "\u20AC", {}, false}),
    testing_support::case_name);

TEST_F(ScreenSearch, SaysWhereTheTextStandsOrShowsTheRowsLookedAt) {
    const ::testing::AssertionResult found = screen_has(m.con, "to go on", row(12));
    EXPECT_NE(std::string(found.message()).find("is on row 12"), std::string::npos) << found.message();
    const ::testing::AssertionResult missing =
        screen_has(m.con, "to stop", {.left = 30, .top = 12, .right = 48, .bottom = 12});
    // A miss lists each searched row's cells between bars. Columns 30 to 48 are 19 cells: the 16
    // of the text plus three blanks.
    EXPECT_NE(std::string(missing.message()).find("  row 12 |Press é to go on   |"), std::string::npos)
        << missing.message();
}

TEST_F(ScreenSearch, FirstShownIsTheFirstPlaceTheTextStands) {
    screen::write_at(m.con, 5, 20, {Colour::yellow, Colour::red}, "go on");
    // "go on" also stands at row 20, but row 12 is reported, so rows are searched from the top. A
    // text that is absent gives {0, 0}.
    EXPECT_EQ(find_text(m.con, "go on"), (std::pair{41, 12}));
    EXPECT_EQ(find_text(m.con, "stop"), (std::pair{0, 0}));
    // first_shown builds a region expecting the text, in the given attribute, at the place
    // find_text reports. It passes with the row 12 text's own attribute and fails with any other.
    EXPECT_TRUE(screen_shows(m.con, first_shown(m.con, "go on", 0x07)));
    EXPECT_FALSE(screen_shows(m.con, first_shown(m.con, "go on", 0x4E)));
    EXPECT_FALSE(screen_shows(m.con, first_shown(m.con, "stop", 0x07))) << "a text not shown fails";
}

// glyphs accepts a string or a single byte and returns the UTF-8 glyph for each byte. Byte 0
// becomes a space and ASCII letters are unchanged.
TEST(Glyphs, WritesBytesAsTheGlyphsTheyShow) {
    EXPECT_EQ(glyphs("\xC9\xCD\xBB"), "╔═╗");
    EXPECT_EQ(glyphs(std::string(1, '\0')), " ");
    EXPECT_EQ(glyphs(static_cast<std::uint8_t>(0x82)), "é");
    EXPECT_EQ(glyphs("plain"), "plain");
}

}  // namespace
