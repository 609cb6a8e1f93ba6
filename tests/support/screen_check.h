// Screens as tests read them: cells of a screen copy by position, and a rectangle of the
// screen compared with rows of text and a colour map, one letter per cell.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/display.h"
#include "screen/console.h"

namespace testing_support {

// Cell (x, y) of a screen copy, 1-based.
const platform::Cell& cell_at(const platform::CellGrid& cells, int x, int y);
// The characters of row y, columns x1..x2, as bytes.
std::string row_text(const platform::CellGrid& cells, int y, int x1 = 1, int x2 = screen::columns);

// The attribute each letter of a colour map stands for.
using Legend = std::map<char, std::uint8_t>;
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

}  // namespace testing_support
