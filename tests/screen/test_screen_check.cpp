// The screen-region check the scenarios use: what it accepts and what it reports.
#include <gtest/gtest.h>

#include <string>

#include "screen/draw.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using screen::BoxStyle;
using screen::Colour;

using testing_support::screen_shows;
using testing_support::ScreenRegion;
using testing_support::TestMachine;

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
    EXPECT_TRUE(screen_shows(m.con, {.left = 9,
                                     .top = 5,
                                     .text = {" ╔═══╗", " ║é  ║", " ╚═══╝"},
                                     .colours = {"gyyyyy", "gyr.yy", "gyyyyy"},
                                     .legend = {{'g', 0x07}, {'y', 0x1E}, {'r', 0x4F}}}));
}

TEST_F(ScreenCheck, MarksTheCellsThatDifferAndNamesUnknownColours) {
    const ::testing::AssertionResult result =
        screen_shows(m.con, {.left = 10, .top = 6, .text = {"║e  ║"}, .colours = {"yyyyy"}, .legend = {{'y', 0x1E}}});
    ASSERT_FALSE(result);
    const std::string report = result.message();
    EXPECT_NE(report.find("row 6, text:\n  expected |║e  ║|\n  found    |║é  ║|\n             ^   \n"),
              std::string::npos)
        << report;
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
    EXPECT_FALSE(screen_shows(m.con, {.left = 1, .top = 1, .text = {"\u20AC"}}));  // the euro sign
    EXPECT_FALSE(screen_shows(m.con, {.left = 79, .top = 1, .text = {"abc"}}));
    EXPECT_FALSE(screen_shows(m.con, {.left = 1, .top = 26, .colours = {"g"}, .legend = {{'g', 0x07}}}));
}

}  // namespace
