// Drawing at absolute positions in explicit colours: texts, areas, boxes, and the
// direct writes relative to the current text window.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "screen/console.h"

namespace screen {

// Frame characters in the order: top-left, top, top-right, left, right,
// bottom-left, bottom, bottom-right.
using FrameSet = std::array<std::uint8_t, 8>;
constexpr FrameSet double_frame{201, 205, 187, 186, 186, 200, 205, 188};
constexpr FrameSet single_frame{218, 196, 191, 179, 179, 192, 196, 217};
// Double top and bottom, single sides; and single top and bottom, double sides.
constexpr FrameSet double_single_frame{213, 205, 184, 179, 179, 212, 205, 190};
constexpr FrameSet single_double_frame{214, 196, 183, 186, 186, 211, 196, 189};

// Box types: 0 blanks, 1 single line, 2 double, 3 and 4 mixed; 5..9 are 0..4 with a shadow.
FrameSet frame_of_box(int box);
bool box_has_shadow(int box);

void set_colours(Console& con, int foreground, int background);
void write_at(Console& con, int x, int y, int fg, int bg, std::string_view text);
// The text from (x, y) rightwards in attr; what falls off the screen is dropped.
void put_text(Console& con, int x, int y, std::string_view text, std::uint8_t attr);
void write_centred(Console& con, int x1, int x2, int y, int fg, int bg, std::string_view text);
void clear_area(Console& con, int x1, int y1, int x2, int y2, int fg, int bg);
void fill_area(Console& con, int x1, int y1, int x2, int y2, int fg, int bg, std::uint8_t ch);
// Frame and cleared inside; box types 5..9 also cast a shadow right and below.
void draw_box(Console& con, int x1, int y1, int x2, int y2, int fg, int bg, int box);
// Writes relative to the current text window, cut at its right edge; the cursor stays.
void fast_write(Console& con, int column, int row, std::string_view text, std::uint8_t attr);
void fast_write_chars(Console& con, int column, int row, int count, std::uint8_t ch, std::uint8_t attr);
// Draws the frame and title, makes the inside the current text window in the inside
// attribute and clears it.
void framed_window(Console& con, int left, int top, int right, int bottom, std::string_view title,
                   std::uint8_t inside_attr, std::uint8_t frame_attr, const FrameSet& frame);

void goto_xy(Console& con, int x, int y);
// The cursor of a line being edited: a full block while inserting, the normal one while
// typing over.
constexpr CursorShape editing_cursor(bool inserting) { return inserting ? CursorShape::full : CursorShape::normal; }
void cursor_normal(Console& con);
void cursor_hidden(Console& con);

}  // namespace screen
