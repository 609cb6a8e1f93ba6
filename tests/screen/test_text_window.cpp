/*
 * Tests the TextWindow drawers: draw_text_window only draws; open_text_window also saves the
 * covered cells as one open window; show_text_window opens the window, waits for a key or for a
 * time, then puts back what it covered. Each line has its own column and row, a column of 0
 * centres it between the given columns, and a line may set its own foreground colour. The virtual
 * clock's recorded waits show how long a timed window waited.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/text_window.h"
#include "screen/windows.h"
#include "support/screen_check.h"
#include "support/test_machine.h"

namespace {

using namespace screen;
using namespace testing_support;

// Each line gives column, row, text and an optional foreground; column 0 asks for centring.
constexpr TextLine lines[] = {
    {12, 6, "Left"},
    {0, 8, "Mid"},
    {0, 10, "Own colour", Colour::light_cyan},
};
constexpr TextWindow window{.left = 10,
                            .top = 5,
                            .right = 40,
                            .bottom = 12,
                            .frame_fg = Colour::white,
                            .bg = Colour::red,
                            .box = BoxStyle::double_line,
                            .text_fg = Colour::yellow,
                            .lines = lines};

// Adds up the lengths of every wait the virtual clock recorded, whatever the clock was advanced by
// otherwise.
std::uint64_t waited_ms(const TestMachine& m) {
    std::uint64_t total = 0;
    for (const auto& wait : m.clock.waits()) total += wait.length;
    return total;
}

TEST(TextWindow, DrawsTheFrameAndEveryLineInItsPlaceAndColour) {
    TestMachine m;
    ASSERT_TRUE(open_text_window(m.con, window));
    EXPECT_TRUE(screen_shows(
        m.con,
        {.left = 10, .top = 5, .text = {"╔"}, .colours = {"W"}, .legend = {{'W', {Colour::white, Colour::red}}}}));
    // The spaces either side of "Left" show the inside cleared to the window's background.
    EXPECT_TRUE(screen_shows(m.con, {.left = 11, .top = 6, .text = {" Left "}}));
    EXPECT_TRUE(screen_shows(
        m.con, {.left = 12, .top = 6, .colours = {"y"}, .legend = {{'y', {Colour::yellow, Colour::red}}}}));
    // Centred between the sides: 29 columns from 11, so "Mid" starts 13 columns in.
    EXPECT_TRUE(screen_shows(m.con, {.left = 23, .top = 8, .text = {" Mid "}}));
    EXPECT_TRUE(screen_shows(m.con, {.left = 20,
                                     .top = 10,
                                     .text = {"Own colour"},
                                     .colours = {"C"},
                                     .legend = {{'C', {Colour::light_cyan, Colour::red}}}}));
    // Only open_text_window counts as an open window; draw_text_window leaves the count at 0.
    EXPECT_EQ(open_window_count(m.con), 1);
}

TEST(TextWindow, DrawingWithoutAPopUpSavesNothing) {
    TestMachine m;
    draw_text_window(m.con, window);
    EXPECT_TRUE(screen_shows(m.con, {.left = 12, .top = 6, .text = {"Left"}}));
    EXPECT_EQ(open_window_count(m.con), 0);
}

// 'x' closes the window and is consumed, leaving 'y' pending; the row of dots the window covered
// comes back unchanged.
TEST(TextWindow, WaitsForOneKeyThenPutsBackWhatItCovered) {
    TestMachine m;
    write_at(m.con, 1, 6, {Colour::light_grey, Colour::black}, std::string(80, '.'));
    const CellGrid before = m.con.visible();
    m.keys.type({'x', 'y'});
    show_text_window(m.con, window, until_key);
    EXPECT_EQ(m.keys.pending(), 1u);
    EXPECT_EQ(m.con.visible(), before);
    EXPECT_EQ(open_window_count(m.con), 0);
}

// The press is what closes the window, so 'y' is still pending afterwards.
TEST(TextWindow, ThePointerMovingTheWheelAndReleasesDoNotCloseIt) {
    TestMachine m;
    m.keys.type({platform::mouse_motion(3, 4), platform::mouse_wheel(true), platform::mouse_release(3, 4),
                 platform::mouse_press(3, 4), 'y'});
    show_text_window(m.con, window, until_key);
    EXPECT_EQ(m.keys.pending(), 1u);
}

TEST(TextWindow, TimedWindowWaitsItsTimeWhenNothingIsTyped) {
    TestMachine m;
    m.keys.type_at(100'000, 'x');
    show_text_window(m.con, window, 3000);
    // A 3000 ms window waits 2900 ms, the same 100 ms short that wait_or_key stops in the timing
    // tests. The key at 100 s is never read.
    EXPECT_EQ(waited_ms(m), 2900u);
    EXPECT_EQ(m.keys.pending(), 1u);
    EXPECT_EQ(open_window_count(m.con), 0);
}

TEST(TextWindow, TimedWindowEndsAtAKey) {
    TestMachine m;
    m.keys.type_at(1000, 'x');
    show_text_window(m.con, window, 30'000);
    EXPECT_LT(waited_ms(m), 1200u);
    EXPECT_EQ(m.keys.pending(), 0u);
}

// With the window stack already full the text window cannot be saved, but it still waits for its
// key, and the windows already open stay open.
TEST(TextWindow, WithEveryWindowOpenItClosesNoneOfTheOthers) {
    TestMachine m;
    for (int i = 0; i < max_open_windows; ++i)
        ASSERT_TRUE(open_window(m.con, {1, 1, 5, 5}, {Colour::white, Colour::blue}, BoxStyle::double_line));
    m.keys.type('x');
    show_text_window(m.con, window, until_key);
    EXPECT_EQ(open_window_count(m.con), max_open_windows);
}

TEST(TextLines, CentredLinesUseTheColumnsGiven) {
    TestMachine m;
    constexpr TextLine centred[] = {{0, 3, "ABCD"}};
    // Columns 1 to 80 leave (80 - 4) / 2 = 38 spare columns before the text, so ABCD starts at
    // column 39. The window above works the same way: 29 columns from 11 put "Mid" at 11 + 13 = 24
    // and "Own colour" at 11 + 9 = 20.
    write_text_lines(m.con, centred, 1, 80, {Colour::white, Colour::blue});
    EXPECT_TRUE(screen_shows(
        m.con,
        {.left = 39, .top = 3, .text = {"ABCD"}, .colours = {"W"}, .legend = {{'W', {Colour::white, Colour::blue}}}}));
}

}  // namespace
