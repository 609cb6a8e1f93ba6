/*
 * Tests the window stack. open_window saves what lies under a frame and draws the frame.
 * close_window puts back the newest saved area together with the cursor position and shape. At
 * most max_open_windows may be open at once. Every test starts from a screen in which neighbouring
 * cells differ, so comparing visible() with the grid taken earlier proves a restore cell by cell.
 * show_message is checked as a note that sizes itself to its text, moves onto the screen, waits
 * for one key, character or button, and then removes itself without using a window slot.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/windows.h"
#include "support/case_name.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using testing_support::glyphs;
using testing_support::screen_shows;

using testing_support::PrintTo;
using namespace screen;
using testing_support::TestMachine;

// A screen where every cell differs from its neighbours, so that any misplaced restore shows.
void fill_pattern(Console& con) {
    // The character steps through 'A' to 'Z' by x + y, and the attribute through 0 to 127 by x * 7
    // + y. For example, cell 1,1 holds 'C' with attribute 8.
    for (int y = 1; y <= rows; ++y)
        for (int x = 1; x <= columns; ++x)
            con.put(x, y, static_cast<std::uint8_t>('A' + (x + y) % 26), static_cast<std::uint8_t>((x * 7 + y) % 128));
}

class WindowStack : public ::testing::Test {
protected:
    // before is taken after the pattern is drawn, so every test compares against the patterned
    // screen.
    WindowStack() {
        fill_pattern(m.con);
        before = m.con.visible();
    }
    TestMachine m;
    CellGrid before{};
};

// The window from 10,5 to 30,10 has its double corners at those two points and is white on blue
// inside. Its shadow is sampled at cells to its right and along the row below it.
TEST_F(WindowStack, ShadowedWindowIsPutBackWhole) {
    m.con.cursor_to(7, 8);
    ASSERT_TRUE(open_window(m.con, {10, 5, 30, 10}, {Colour::white, Colour::blue}, BoxStyle::shadowed_double));
    EXPECT_TRUE(screen_shows(m.con, {.left = 10, .top = 5, .text = {"╔"}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 30, .top = 10, .text = {"╝"}}));
    EXPECT_TRUE(screen_shows(
        m.con,
        {.left = 20, .top = 7, .text = {" "}, .colours = {"W"}, .legend = {{'W', {Colour::white, Colour::blue}}}}));
    // The shadow keeps the characters under it in dark grey on black.
    for (const auto& [x, y] : {std::pair{31, 6}, {32, 11}, {12, 11}}) {
        EXPECT_TRUE(screen_shows(
            m.con, {.left = x, .top = y, .colours = {"d"}, .legend = {{'d', {Colour::dark_grey, Colour::black}}}}))
            << x << "," << y;
        // Index (y - 1) * 80 + x - 1 finds the cell in the row-major grid, showing that the old
        // characters stay under the shadow and only their colours change.
        EXPECT_TRUE(screen_shows(
            m.con, {.left = x, .top = y, .text = {glyphs(before[static_cast<std::size_t>((y - 1) * 80 + x - 1)].ch)}}));
    }
    EXPECT_EQ(open_window_count(m.con), 1);
    // The cursor is moved and hidden while the window is open. Closing must bring back the
    // position 7,8 saved at opening and the normal shape.
    m.con.cursor_to(15, 6);
    m.con.set_cursor_shape(platform::CursorShape::off);
    close_window(m.con);
    EXPECT_EQ(m.con.visible(), before);
    EXPECT_EQ(m.con.cursor_x(), 7);
    EXPECT_EQ(m.con.cursor_y(), 8);
    EXPECT_EQ(m.con.cursor_shape(), platform::CursorShape::normal);
    EXPECT_EQ(open_window_count(m.con), 0);
}

// Closing takes the most recent window first, so after one close the screen equals the one holding
// only the first window.
TEST_F(WindowStack, NewestClosesFirst) {
    ASSERT_TRUE(open_window(m.con, {5, 5, 40, 15}, {Colour::white, Colour::blue}, BoxStyle::double_line));
    const CellGrid with_first = m.con.visible();
    ASSERT_TRUE(open_window(m.con, {20, 10, 60, 20}, {Colour::yellow, Colour::red}, BoxStyle::shadowed_single));
    close_window(m.con);
    EXPECT_EQ(m.con.visible(), with_first);
    close_window(m.con);
    EXPECT_EQ(m.con.visible(), before);
}

// With ten windows open, another open_window returns false and draws nothing. After all are
// closed, a slot is free again.
TEST_F(WindowStack, TenAtMostAndTheEleventhDrawsNothing) {
    for (int i = 0; i < max_open_windows; ++i)
        ASSERT_TRUE(
            open_window(m.con, {1 + i, 1 + i, 20 + i, 5 + i}, {Colour::white, Colour::blue}, BoxStyle::shadowed_double))
            << i;
    const CellGrid with_ten = m.con.visible();
    EXPECT_FALSE(open_window(m.con, {40, 10, 70, 20}, {Colour::white, Colour::red}, BoxStyle::double_line));
    EXPECT_EQ(m.con.visible(), with_ten);
    EXPECT_EQ(open_window_count(m.con), 10);
    for (int i = 0; i < max_open_windows; ++i) close_window(m.con);
    EXPECT_EQ(m.con.visible(), before);
    EXPECT_TRUE(open_window(m.con, {40, 10, 70, 20}, {Colour::white, Colour::red}, BoxStyle::double_line));
}

// A close with an empty stack leaves the screen as it is.
TEST_F(WindowStack, ClosingWithNoneOpenDoesNothing) {
    close_window(m.con);
    EXPECT_EQ(m.con.visible(), before);
}

// Windows that run past the right or bottom edge, or whose corners are given right-to-left and
// bottom-to-top, still open and close back to the exact screen.
TEST_F(WindowStack, WindowsReachingOffTheScreenAreClipped) {
    ASSERT_TRUE(open_window(m.con, {70, 22, 80, 25}, {Colour::white, Colour::blue}, BoxStyle::shadowed_double_sides));
    ASSERT_TRUE(open_window(m.con, {75, 20, 95, 30}, {Colour::white, Colour::blue}, BoxStyle::double_line));
    ASSERT_TRUE(open_window(m.con, {30, 10, 20, 5}, {Colour::white, Colour::blue}, BoxStyle::double_line));
    for (int i = 0; i < 3; ++i) close_window(m.con);
    EXPECT_EQ(m.con.visible(), before);
}

// x and y are where the note is asked for. left and top are where its frame ends up after it is
// moved onto the screen.
struct MessageCase {
    const char* name;
    int x;
    int y;
    BoxStyle box;
    std::string text;
    int left;  // where the frame lands
    int top;
};

class ShowMessage : public ::testing::TestWithParam<MessageCase> {};

// Motion and the wheel pass by, 'q' ends the message and is returned, and 'z' stays unread.
TEST_P(ShowMessage, WaitsForOneKeyAndRemovesItself) {
    const MessageCase& c = GetParam();
    TestMachine m;
    fill_pattern(m.con);
    const CellGrid before = m.con.visible();
    m.keys.type({platform::mouse_motion(3, 3), platform::mouse_wheel(false), 'q', 'z'});
    EXPECT_EQ(show_message(m.con, c.x, c.y, {Colour::yellow, Colour::red}, c.box, c.text), platform::Typed('q').event);
    EXPECT_EQ(m.keys.pending(), 1u);
    EXPECT_EQ(m.con.visible(), before);
}

// The note is one text row inside a frame. Its right edge is left + text length + 3, because a
// space pads each side of the text between the two frame columns. For "Saved." at column 10 that
// is 10 + 6 + 3 = 19. Index 0 of frame_of_box is checked at the top-left corner and index 7 two
// rows down at the right edge.
TEST_P(ShowMessage, DrawsTheNoteSizedToTheText) {
    const MessageCase& c = GetParam();
    TestMachine m;
    fill_pattern(m.con);
    // Nothing to read: the message is seen as drawn when it waits.
    EXPECT_THROW(show_message(m.con, c.x, c.y, {Colour::yellow, Colour::red}, c.box, c.text),
                 platform::ScriptExhausted);
    const int right = c.left + static_cast<int>(c.text.size()) + 3;
    EXPECT_TRUE(screen_shows(m.con, {.left = c.left, .top = c.top, .text = {glyphs(frame_of_box(c.box)[0])}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = right, .top = c.top + 2, .text = {glyphs(frame_of_box(c.box)[7])}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = c.left + 1, .top = c.top + 1, .text = {" " + c.text + " "}}));
    EXPECT_TRUE(screen_shows(
        m.con,
        {.left = c.left + 2, .top = c.top + 1, .colours = {"y"}, .legend = {{'y', {Colour::yellow, Colour::red}}}}));
    // The cursor is hidden while the message waits.
    EXPECT_EQ(m.con.cursor_shape(), platform::CursorShape::off);
}

// At column 75, "Too far right" (13 characters) would need a right edge at 91, so the frame moves
// to 64, giving 64 + 13 + 3 = 80. At row 25 the three-row note moves up to 23. With a shadow,
// "Both" lands at 71,22 instead of 73,23, so the shadow stays on the screen too.
const MessageCase message_cases[] = {
    {"WhereAsked", 10, 5, BoxStyle::single, "Saved.", 10, 5},
    {"ShadowedDouble", 20, 12, BoxStyle::shadowed_double, "File not found", 20, 12},
    {"MovedInFromTheRight", 75, 5, BoxStyle::double_line, "Too far right", 64, 5},
    {"MovedInFromTheBottom", 10, 25, BoxStyle::single, "Low", 10, 23},
    {"ShadowKeptOnScreen", 75, 25, BoxStyle::shadowed_single, "Both", 71, 22},
    {"LongTextIsCut", 1, 1, BoxStyle::single, std::string(76, 'x'), 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Places, ShowMessage, ::testing::ValuesIn(message_cases), testing_support::case_name);

// A mouse button press ends the message too, and that event itself is returned.
TEST(ShowMessageKeys, AButtonEndsIt) {
    TestMachine m;
    m.keys.type(platform::right_button().input);
    EXPECT_EQ(show_message(m.con, 1, 1, {Colour::white, Colour::blue}, BoxStyle::single, "Note"),
              platform::right_button().input.event);
}

// With every window slot in use, the message still appears and goes, and it leaves the ten windows
// as they were.
TEST(ShowMessageKeys, NeedsNoWindowSlot) {
    TestMachine m;
    for (int i = 0; i < max_open_windows; ++i)
        ASSERT_TRUE(open_window(m.con, {1, 1, 10, 5}, {Colour::white, Colour::blue}, BoxStyle::single));
    const CellGrid with_ten = m.con.visible();
    m.keys.type(keys::enter);
    EXPECT_EQ(show_message(m.con, 30, 10, {Colour::white, Colour::blue}, BoxStyle::single, "Still shown"),
              platform::InputEvent::of_key(keys::enter));
    EXPECT_EQ(m.con.visible(), with_ten);
}

}  // namespace
