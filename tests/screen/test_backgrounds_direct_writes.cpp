// The window-relative direct writes and framed window the backgrounds are drawn with.
#include <gtest/gtest.h>

#include <string>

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

constexpr Rect window{11, 6, 20, 9};  // 10 columns, 4 rows

struct WriteCase {
    const char* name;
    int column;
    int row;
    std::string text;
    int screen_row;          // 0: nothing written anywhere
    std::string row_after;   // screen columns 11..22 of screen_row
};

class FastWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(FastWrite, WritesInsideTheWindowOnly) {
    const WriteCase& c = GetParam();
    TestMachine m;
    fill_area(m.con, {1, 1, 80, 25}, {Colour::light_grey, Colour::black}, '.');
    m.con.set_window(window);
    m.con.cursor_to(3, 3);
    fast_write(m.con, c.column, c.row, {Colour::yellow, Colour::red}, c.text);
    EXPECT_EQ(m.con.cursor_x(), 3);
    EXPECT_EQ(m.con.cursor_y(), 3);
    int changed = 0;
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) changed += char_at(m.con, x, y) != '.';
    if (c.screen_row == 0) {
        EXPECT_EQ(changed, 0);
        return;
    }
    EXPECT_EQ(screen_text(m.con, c.screen_row, 11, 22), c.row_after);
    EXPECT_EQ(attr_at(m.con, 11 + c.column - 1, c.screen_row), 0x4E);
}

const WriteCase write_cases[] = {
    {"AtTheWindowsCorner", 1, 1, "ABC", 6, "ABC........."},
    {"RelativeToTheWindow", 4, 2, "ABC", 7, "...ABC......"},
    {"CutAtTheRightEdge", 8, 3, "ABCDEFG", 8, ".......ABC.."},
    {"OnTheLastColumn", 10, 4, "AB", 9, ".........A.."},
    {"PastTheRightEdge", 11, 1, "ABC", 0, ""},
    {"PastTheBottomEdge", 1, 5, "ABC", 0, ""},
    {"EmptyText", 1, 1, "", 0, ""},
    {"ColumnZero", 0, 1, "ABC", 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Positions, FastWrite, ::testing::ValuesIn(write_cases),
                         testing_support::case_name);

TEST(FastWriteChars, IsCutAtTheEdgeAndZeroWritesNothing) {
    TestMachine m;
    fill_area(m.con, {1, 1, 80, 25}, {Colour::light_grey, Colour::black}, '.');
    m.con.set_window(window);
    constexpr Colours colours{Colour::white, Colour::blue};
    fast_write_chars(m.con, 6, 1, colours, '#', 20);
    fast_write_chars(m.con, 1, 2, colours, '#', 0);
    fast_write_chars(m.con, 1, 3, colours, '#', -4);
    EXPECT_EQ(screen_text(m.con, 6, 11, 22), ".....#####..");
    EXPECT_EQ(screen_text(m.con, 7, 11, 22), "............");
    EXPECT_EQ(screen_text(m.con, 8, 11, 22), "............");
}

TEST(FramedWindow, DrawsFrameTitleAndClearsTheInside) {
    TestMachine m;
    fill_area(m.con, {1, 1, 80, 25}, {Colour::light_grey, Colour::black}, '.');
    framed_window(m.con, {.box = {10, 5, 20, 8},
                          .title = "Title",
                          .inside = {Colour::black, Colour::light_grey},
                          .frame = {Colour::black, Colour::cyan}});
    EXPECT_EQ(screen_text(m.con, 5, 10, 20), "\xC9\xCD\xCDTitle\xCD\xCD\xBB");
    EXPECT_EQ(screen_text(m.con, 6, 10, 20), "\xBA         \xBA");
    EXPECT_EQ(screen_text(m.con, 8, 10, 20), "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC");
    EXPECT_EQ(screen_text(m.con, 9, 10, 20), "...........");
    EXPECT_EQ(attr_at(m.con, 10, 5), 0x30);
    EXPECT_EQ(attr_at(m.con, 13, 5), 0x30);
    EXPECT_EQ(attr_at(m.con, 15, 7), 0x70);
    EXPECT_EQ(m.con.window(), (Rect{11, 6, 19, 7}));
    EXPECT_EQ(m.con.attribute(), 0x70);
}

}  // namespace
