/*
 * Tests the three background drawings: a double-line title frame spanning the screen, a boxed
 * banner over a shaded screen, and the notice line on row 25. Each test draws onto a fresh test
 * console, then checks chosen cells' characters and attributes through screen_shows. It also
 * checks the window and current attribute that the drawing leaves set. The title frame is run for
 * each bottom row and shading choice.
 */
#include <gtest/gtest.h>

#include <string>

#include "screen/backgrounds.h"
#include "screen/draw.h"
#include "support/case_name.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using testing_support::glyphs;
using testing_support::screen_shows;

using testing_support::PrintTo;
using namespace screen;
using testing_support::TestMachine;

constexpr std::uint8_t frame_attr = 0x1F;
constexpr std::uint8_t inside_attr = 0x1E;
// The attribute checked for the shaded inside of the title frame and for the shaded rows below the
// banner.
constexpr std::uint8_t shade_attr = 0x01;

struct TitleCase {
    const char* name;
    int bottom;
    // bottom is the frame's last row; shaded fills the inside with glyph 178 instead of blanks.
    bool shaded;
};

class TitleFrame : public ::testing::TestWithParam<TitleCase> {};

// The screen is first filled with x in other colours and the window narrowed to 5,5 to 20,20, so
// the frame must cover the whole screen whatever window was set before.
TEST_P(TitleFrame, FramesTheScreen) {
    const TitleCase& c = GetParam();
    TestMachine m;
    fill_area(m.con, {1, 1, 80, 25}, {Colour::red, Colour::green}, 'x');
    m.con.set_window({5, 5, 20, 20});
    draw_title_frame(m.con, " Quiz Question ", {.bottom = c.bottom, .shaded = c.shaded});

    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 1, .text = {"╔"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 80, .top = 1, .text = {"╗"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = c.bottom, .text = {"╚"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 80, .top = c.bottom, .text = {"╝"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = c.bottom - 1, .text = {"║"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 40, .top = c.bottom, .text = {"═"}}));
    // Columns 33 and 49 are the frame line just before and just after the title, so the title's
    // own colours are checked at its ends as well as at the corners and middle.
    for (int x : {1, 2, 33, 49, 80})
        EXPECT_TRUE(screen_shows(m.con, {.left = x, .top = 1, .colours = {"f"}, .legend = {{'f', frame_attr}}}));
    // 15 characters centred in the 79 between the corners.
    EXPECT_TRUE(screen_shows(m.con, {.left = 33, .top = 1, .text = {"═ Quiz Question ═"}}));

    const std::uint8_t inside_char = c.shaded ? 178 : ' ';
    const std::uint8_t inside = c.shaded ? shade_attr : inside_attr;
    // Samples the first and last inside rows at the left, middle and right inside columns.
    for (int y : {2, c.bottom - 1})
        for (int x : {2, 40, 79}) {
            EXPECT_TRUE(screen_shows(m.con, {.left = x, .top = y, .text = {glyphs(inside_char)}})) << x << "," << y;
            EXPECT_TRUE(screen_shows(m.con, {.left = x, .top = y, .colours = {"i"}, .legend = {{'i', inside}}}))
                << x << "," << y;
        }
    // Every row below the frame is blanked in yellow on black; when bottom is 24, that is row 25
    // alone.
    for (int y = c.bottom + 1; y <= 25; ++y) {
        EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = y, .text = {std::string(80, ' ')}}));
        EXPECT_TRUE(screen_shows(
            m.con, {.left = 40, .top = y, .colours = {"y"}, .legend = {{'y', {Colour::yellow, Colour::black}}}}));
    }
    EXPECT_EQ(m.con.window(), whole_screen);
    EXPECT_EQ(m.con.attribute(), inside_attr);
}

const TitleCase title_cases[] = {
    {"ShadedTo23", 23, true},
    {"PlainTo23", 23, false},
    {"PlainTo24", 24, false},
    {"ShadedTo24", 24, true},
};

INSTANTIATE_TEST_SUITE_P(Flags, TitleFrame, ::testing::ValuesIn(title_cases), testing_support::case_name);

// A 100-character title keeps 79 characters, running from column 2 to column 80 over the spot
// where the right corner would be.
TEST(TitleFrameTitle, IsCutTo79) {
    TestMachine m;
    const std::string title(100, 'T');
    draw_title_frame(m.con, title);
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 1, .text = {"╔" + std::string(79, 'T')}}));
}

TEST(BannerScreen, ShadesAndBoxesTheBanner) {
    TestMachine m;
    set_colours(m.con, {Colour::yellow, Colour::red});
    draw_banner_screen(m.con, "* * *  VARNESK  * * *");
    // 0x1E equals inside_attr, and is left set although yellow on red was current before.
    EXPECT_EQ(m.con.attribute(), 0x1E);
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 1, .text = {"╔"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 80, .top = 3, .text = {"╝"}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 1, .top = 1, .colours = {"W"}, .legend = {{'W', {Colour::white, Colour::black}}}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 2, .text = {"║"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 80, .top = 2, .text = {"║"}}));
    // The 21-character banner text sits in the 78 inside columns with 28 blanks before it and 29
    // after.
    EXPECT_TRUE(screen_shows(m.con, {.left = 2,
                                     .top = 2,
                                     .text = {std::string(28, ' ') + "* * *  VARNESK  * * *" + std::string(29, ' ')},
                                     .colours = {std::string(78, 'b')},
                                     .legend = {{'b', {Colour::white, Colour::red}}}}));
    // Rows 4 to 25 are filled edge to edge with glyph 0xB2 in the shade attribute.
    for (int y = 4; y <= 25; ++y) {
        EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = y, .text = {glyphs(std::string(80, '\xB2'))}})) << y;
        EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = y, .colours = {"s"}, .legend = {{'s', shade_attr}}}));
        EXPECT_TRUE(screen_shows(m.con, {.left = 80, .top = y, .colours = {"s"}, .legend = {{'s', shade_attr}}}));
    }
}

TEST(BannerScreen, KeepsTheBlinkBitOfTheForeground) {
    TestMachine m;
    m.con.set_attribute(0xC9);
    draw_banner_screen(m.con, "");
    // The 0x80 bit is set in both 0xC9 and 0x99, so it survives while the rest of the attribute
    // changes.
    EXPECT_EQ(m.con.attribute(), 0x99);
    EXPECT_TRUE(screen_shows(m.con, {.left = 2, .top = 2, .text = {std::string(78, ' ')}}));
}

TEST(NoticeLine, DecodesToTheNotice) {
    const std::string notice = notice_text();
    EXPECT_EQ(notice, "Ovanter 3.1  -  free software  -  F1 in an editor for help  -  Esc to go back");
    // 77 characters, which with one leading and two trailing blanks fill the 80 columns of row 25.
    EXPECT_EQ(notice.size(), 77u);
}

TEST(NoticeLine, FillsRow25) {
    TestMachine m;
    fill_area(m.con, {1, 24, 80, 25}, {Colour::white, Colour::red}, 'x');
    show_notice_line(m.con);
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 25, .text = {" " + notice_text() + "  "}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 1,
                                     .top = 25,
                                     .colours = {std::string(80, 'w')},
                                     .legend = {{'w', {Colour::light_grey, Colour::black}}}}));
    // Row 24 must keep its x, so only row 25 is touched.
    EXPECT_TRUE(screen_shows(m.con, {.left = 1, .top = 24, .text = {std::string(80, 'x')}}));
}

}  // namespace
