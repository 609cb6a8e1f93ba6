#include <gtest/gtest.h>

#include <string>

#include "screen/backgrounds.h"
#include "screen/draw.h"
#include "support/case_name.h"
#include "support/test_machine.h"

namespace {

using testing_support::PrintTo;
using namespace screen;
using testing_support::attr_at;
using testing_support::char_at;
using testing_support::screen_text;
using testing_support::TestMachine;

constexpr std::uint8_t frame_attr = 0x1F;
constexpr std::uint8_t inside_attr = 0x1E;
constexpr std::uint8_t shade_attr = 0x01;

struct TitleCase {
    const char* name;
    int bottom;
    bool shaded;
};

class TitleFrame : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleFrame, FramesTheScreen) {
    const TitleCase& c = GetParam();
    TestMachine m;
    fill_area(m.con, {1, 1, 80, 25}, {Colour::red, Colour::green}, 'x');
    m.con.set_window({5, 5, 20, 20});
    draw_title_frame(m.con, " Quiz Question ", {.bottom = c.bottom, .shaded = c.shaded});

    EXPECT_EQ(char_at(m.con, 1, 1), 201);
    EXPECT_EQ(char_at(m.con, 80, 1), 187);
    EXPECT_EQ(char_at(m.con, 1, c.bottom), 200);
    EXPECT_EQ(char_at(m.con, 80, c.bottom), 188);
    EXPECT_EQ(char_at(m.con, 1, c.bottom - 1), 186);
    EXPECT_EQ(char_at(m.con, 40, c.bottom), 205);
    for (int x : {1, 2, 33, 49, 80}) EXPECT_EQ(attr_at(m.con, x, 1), frame_attr) << x;
    // 15 characters centred in the 79 between the corners.
    EXPECT_EQ(screen_text(m.con, 1, 33, 49), "\xCD Quiz Question \xCD");

    const std::uint8_t inside_char = c.shaded ? 178 : ' ';
    const std::uint8_t inside = c.shaded ? shade_attr : inside_attr;
    for (int y : {2, c.bottom - 1})
        for (int x : {2, 40, 79}) {
            EXPECT_EQ(char_at(m.con, x, y), inside_char) << x << "," << y;
            EXPECT_EQ(attr_at(m.con, x, y), inside) << x << "," << y;
        }
    for (int y = c.bottom + 1; y <= 25; ++y) {
        EXPECT_EQ(screen_text(m.con, y), std::string(80, ' '));
        EXPECT_EQ(attr_at(m.con, 40, y), 0x0E);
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

INSTANTIATE_TEST_SUITE_P(Flags, TitleFrame, ::testing::ValuesIn(title_cases),
                         testing_support::case_name);

TEST(TitleFrameTitle, IsCutTo79) {
    TestMachine m;
    const std::string title(100, 'T');
    draw_title_frame(m.con, title);
    EXPECT_EQ(screen_text(m.con, 1, 2, 80), std::string(79, 'T'));
    EXPECT_EQ(char_at(m.con, 1, 1), 201);
}

TEST(BannerScreen, ShadesAndBoxesTheBanner) {
    TestMachine m;
    set_colours(m.con, {Colour::yellow, Colour::red});
    draw_banner_screen(m.con, "* * *  VARNESK  * * *");
    EXPECT_EQ(m.con.attribute(), 0x1E);
    EXPECT_EQ(char_at(m.con, 1, 1), 201);
    EXPECT_EQ(char_at(m.con, 80, 3), 188);
    EXPECT_EQ(attr_at(m.con, 1, 1), 0x0F);
    EXPECT_EQ(char_at(m.con, 1, 2), 186);
    EXPECT_EQ(char_at(m.con, 80, 2), 186);
    const std::string banner = screen_text(m.con, 2, 2, 79);
    EXPECT_EQ(banner, std::string(28, ' ') + "* * *  VARNESK  * * *" + std::string(29, ' '));
    for (int x = 2; x <= 79; ++x) EXPECT_EQ(attr_at(m.con, x, 2), 0x4F) << x;
    for (int y = 4; y <= 25; ++y) {
        EXPECT_EQ(screen_text(m.con, y), std::string(80, '\xB2')) << y;
        EXPECT_EQ(attr_at(m.con, 1, y), shade_attr);
        EXPECT_EQ(attr_at(m.con, 80, y), shade_attr);
    }
}

TEST(BannerScreen, KeepsTheBlinkBitOfTheForeground) {
    TestMachine m;
    m.con.set_attribute(0xC9);
    draw_banner_screen(m.con, "");
    EXPECT_EQ(m.con.attribute(), 0x99);
    EXPECT_EQ(screen_text(m.con, 2, 2, 79), std::string(78, ' '));
}

TEST(NoticeLine, DecodesToTheNotice) {
    const std::string notice = notice_text();
    EXPECT_EQ(notice, "Ovanter 3.1  -  free software  -  F1 in an editor for help  -  Esc to go back");
    EXPECT_EQ(notice.size(), 77u);
}

TEST(NoticeLine, FillsRow25) {
    TestMachine m;
    fill_area(m.con, {1, 24, 80, 25}, {Colour::white, Colour::red}, 'x');
    show_notice_line(m.con);
    EXPECT_EQ(screen_text(m.con, 25), " " + notice_text() + "  ");
    for (int x = 1; x <= 80; ++x) EXPECT_EQ(attr_at(m.con, x, 25), 0x07) << x;
    EXPECT_EQ(screen_text(m.con, 24), std::string(80, 'x'));
}

}  // namespace
