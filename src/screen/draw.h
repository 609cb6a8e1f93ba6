// Drawing at absolute positions in explicit colours: texts, areas, boxes, and the
// direct writes relative to the current text window.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "screen/colours.h"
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

FrameSet frame_of_box(BoxStyle box);
bool box_has_shadow(BoxStyle box);
// The cells a box covers: itself, and for a shadowed style two columns right and one row below.
Rect covered_area(const Rect& box, BoxStyle style);

// The colours of console writes and clearing.
void set_colours(Console& con, Colours colours);
// The text from (x, y) rightwards; what falls off the screen is dropped.
void write_at(Console& con, int x, int y, Colours colours, std::string_view text);
// The text centred between columns x1 and x2, cut to fit.
void write_centred(Console& con, int x1, int x2, int y, Colours colours, std::string_view text);
void clear_area(Console& con, const Rect& area, Colours colours);
void fill_area(Console& con, const Rect& area, Colours colours, std::uint8_t ch);
// Frame in the colours and cleared inside; a shadowed style also casts a shadow right and below.
void draw_box(Console& con, const Rect& box, Colours colours, BoxStyle style);
// Writes relative to the current text window, cut at its right edge; the cursor stays.
void fast_write(Console& con, int column, int row, Colours colours, std::string_view text);
// count copies of ch from (column, row) rightwards.
void fast_write_chars(Console& con, int column, int row, Colours colours, std::uint8_t ch, int count);

// A framed window drawn relative to the current text window: the frame in its own colours
// with the title centred in the top edge, the inside cleared in the inside colours.
struct FramedWindow {
    Rect box;
    std::string_view title;
    Colours inside;
    Colours frame;
    FrameSet lines = double_frame;
};
// Draws the frame and title, makes the inside the current text window in the inside
// colours and clears it.
void framed_window(Console& con, const FramedWindow& window);

void goto_xy(Console& con, int x, int y);
// The cursor of a line being edited: a full block while inserting, the normal one while
// typing over.
constexpr CursorShape editing_cursor(bool inserting) { return inserting ? CursorShape::full : CursorShape::normal; }
void cursor_normal(Console& con);
void cursor_hidden(Console& con);

}  // namespace screen
