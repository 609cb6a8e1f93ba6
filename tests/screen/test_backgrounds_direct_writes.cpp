// The window-relative direct writes and framed window the backgrounds are drawn with.
#include <gtest/gtest.h>

#include <string>

#include "screen/draw.h"
#include "support/case_name.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using testing_support::screen_shows;

using testing_support::PrintTo;
using namespace screen;
using testing_support::TestMachine;

// Window position (1,1) is screen position (11,6), so screen column = 10 + column and screen row =
// 5 + row.
constexpr Rect window{11, 6, 20, 9};  // 10 columns, 4 rows

struct WriteCase {
    const char* name;
    int column;
    int row;
    // column and row are relative to the window, starting at 1.
    std::string text;
    int screen_row;         // 0: nothing written anywhere
    std::string row_after;  // screen columns 11..22 of screen_row
};

class FastWrite : public ::testing::TestWithParam<WriteCase> {};

// The cursor is placed at 3,3 beforehand and must still be there afterwards, so the write does not
// move it. Only the first written cell's colours are checked; row_after shows which cells changed.
TEST_P(FastWrite, WritesInsideTheWindowOnly) {
    const WriteCase& c = GetParam();
    TestMachine m;
    fill_area(m.con, {1, 1, 80, 25}, {Colour::light_grey, Colour::black}, '.');
    m.con.set_window(window);
    m.con.cursor_to(3, 3);
    fast_write(m.con, c.column, c.row, {Colour::yellow, Colour::red}, c.text);
    EXPECT_EQ(m.con.cursor_x(), 3);
    EXPECT_EQ(m.con.cursor_y(), 3);
    if (c.screen_row == 0) {
        EXPECT_TRUE(screen_shows(m.con, {.text = std::vector<std::string>(25, std::string(80, '.'))}));
        return;
    }
    EXPECT_TRUE(screen_shows(m.con, {.left = 11, .top = c.screen_row, .text = {c.row_after}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 11 + c.column - 1,
                                     .top = c.screen_row,
                                     .colours = {"y"},
                                     .legend = {{'y', {Colour::yellow, Colour::red}}}}));
}

// From column 8 only columns 8 to 10 remain, so ABCDEFG keeps ABC at screen columns 18 to 20. The
// two columns after the window's right edge stay dots in every case. Column 0, a start past the
// edge and empty text leave the screen unchanged.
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

INSTANTIATE_TEST_SUITE_P(Positions, FastWrite, ::testing::ValuesIn(write_cases), testing_support::case_name);

TEST(FastWriteChars, IsCutAtTheEdgeAndZeroWritesNothing) {
    TestMachine m;
    fill_area(m.con, {1, 1, 80, 25}, {Colour::light_grey, Colour::black}, '.');
    m.con.set_window(window);
    constexpr Colours colours{Colour::white, Colour::blue};
    // From column 6, 20 repeats are cut to the 5 columns left (screen 16 to 20), while counts of 0
    // and -4 write nothing.
    fast_write_chars(m.con, 6, 1, colours, '#', 20);
    fast_write_chars(m.con, 1, 2, colours, '#', 0);
    fast_write_chars(m.con, 1, 3, colours, '#', -4);
    EXPECT_TRUE(screen_shows(m.con, {.left = 11, .top = 6, .text = {".....#####..", "............", "............"}}));
}

// A box from 10,5 to 20,8 puts the title between two-character runs of the frame line. Its inside,
// 11,6 to 19,7, is cleared in the inside colours and becomes the window, and the attribute is left
// at 0x70.
TEST(FramedWindow, DrawsFrameTitleAndClearsTheInside) {
    TestMachine m;
    fill_area(m.con, {1, 1, 80, 25}, {Colour::light_grey, Colour::black}, '.');
    framed_window(m.con, {.box = {10, 5, 20, 8},
                          .title = "Title",
                          .inside = {Colour::black, Colour::light_grey},
                          .frame = {Colour::black, Colour::cyan}});
    EXPECT_TRUE(screen_shows(m.con, {.left = 10, .top = 5, .text = {"╔══Title══╗", "║         ║"}}));
    // Row 9 below the frame keeps its dots, so the box's last row, 8, is the frame's bottom edge.
    EXPECT_TRUE(screen_shows(m.con, {.left = 10, .top = 8, .text = {"╚═════════╝", "..........."}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 10, .top = 5, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::cyan}}}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 13, .top = 5, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::cyan}}}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 15, .top = 7, .colours = {"k"}, .legend = {{'k', {Colour::black, Colour::light_grey}}}}));
    EXPECT_EQ(m.con.window(), (Rect{11, 6, 19, 7}));
    EXPECT_EQ(m.con.attribute(), 0x70);
}

}  // namespace
