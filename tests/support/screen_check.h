// Screens as tests read them: a rectangle of the screen compared with rows of text and a
// colour map, one letter per cell, and a text looked for in an area of the screen. Every
// test reads the screen, the live one or a shot of it, through these.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "screen/colours.h"
#include "screen/console.h"

namespace testing_support {

// The screen as a scripted session copied it: the cells, and where the cursor stood and
// how it looked.
struct Shot {
    struct Cursor {
        int x = 0;
        int y = 0;
        platform::CursorShape shape{};
    };
    platform::CellGrid cells;
    Cursor cursor;
};

// What a letter of a colour map stands for: a cell attribute, written as a pair of named
// colours ({Colour::yellow, Colour::red}) or as the attribute itself.
struct CellColours {
    CellColours(screen::Colour fg, screen::Colour bg) : attribute(screen::attribute({fg, bg})) {}
    CellColours(screen::Colours colours) : attribute(screen::attribute(colours)) {}
    CellColours(std::uint8_t attr) : attribute(attr) {}
    std::uint8_t attribute;
};
using Legend = std::map<char, CellColours>;
// In a colour map, a cell whose attribute is not checked.
constexpr char any_colour = '.';

// What a test expects of the rectangle whose top-left cell is (left, top). Each text row
// is UTF-8 and shows a byte by its code page 437 glyph ("╔═╗", "░", "é"); each colour row
// names every cell's attribute by a letter of the legend. Rows may differ in length; an
// empty list leaves that side unchecked.
struct ScreenRegion {
    int left = 1;
    int top = 1;
    std::vector<std::string> text{};
    std::vector<std::string> colours{};
    Legend legend{};
};

// Success when the cells match; otherwise a row-by-row account of what differs, the
// screen's rows shown the same way as the expected ones.
::testing::AssertionResult screen_shows(const platform::CellGrid& cells, const ScreenRegion& expected);
::testing::AssertionResult screen_shows(const screen::Console& con, const ScreenRegion& expected);
::testing::AssertionResult screen_shows(const Shot& shot, const ScreenRegion& expected);

// Cells of the screen, from (left, top) to (right, bottom), 1-based and inclusive.
struct Area {
    int left = 1;
    int top = 1;
    int right = screen::columns;
    int bottom = screen::rows;
};
// The whole of row y.
constexpr Area row(int y) { return {.top = y, .bottom = y}; }

// Success when the text (UTF-8, as a text row of a region) stands on one row inside the
// area; either way, says the row it stands on or the area's rows as they are.
::testing::AssertionResult screen_has(const platform::CellGrid& cells, std::string_view text, Area area = {});
::testing::AssertionResult screen_has(const screen::Console& con, std::string_view text, Area area = {});
::testing::AssertionResult screen_has(const Shot& shot, std::string_view text, Area area = {});

// Where the text (UTF-8, as a text row of a region) first stands, reading the rows from
// the top: its column and row, or {0, 0} when the screen does not show it.
std::pair<int, int> find_text(const screen::Console& con, std::string_view text);
// The region where the text first stands: the text, its first cell in the colour. A
// screen that does not show the text fails it.
ScreenRegion first_shown(const screen::Console& con, std::string_view text, std::uint8_t first_cell);

// The whole screen as 25 lines of glyphs, for a failure message.
std::string screen_dump(const platform::CellGrid& cells);
std::string screen_dump(const screen::Console& con);
std::string screen_dump(const Shot& shot);

// Bytes written as the glyphs they show, for a text row built from bytes: glyphs("\xDB").
std::string glyphs(std::string_view bytes);
std::string glyphs(std::uint8_t byte);

}  // namespace testing_support
