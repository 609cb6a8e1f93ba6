/*
 * Draws texts, filled areas and framed, shadowed boxes at absolute 1-based positions through
 * Console::put, which drops cells off the screen, along with writes placed relative to the
 * console's current text window and cut at its edges. A box is drawn by clearing its area, laying
 * the frame over the edge cells, then shading the cells right of and below it by rereading them
 * with Console::at, so the shadow must come last. framed_window builds on the window-relative
 * writes and ends by making the frame's inside the new text window.
 */
#include "screen/draw.h"

#include <algorithm>

namespace screen {

FrameSet frame_of_box(BoxStyle box) {
    // Styles whose values differ by five share a frame; a value that is 0 modulo 5 gives eight
    // copies of character 32, so the box shows as a plain cleared area.
    switch (static_cast<int>(box) % 5) {
        case 1: return single_frame;
        case 2: return double_frame;
        case 3: return double_single_frame;
        case 4: return single_double_frame;
        default: return FrameSet{32, 32, 32, 32, 32, 32, 32, 32};
    }
}

bool box_has_shadow(BoxStyle box) { return box >= BoxStyle::shadowed_blank; }

Rect covered_area(const Rect& box, BoxStyle style) {
    const bool shadow = box_has_shadow(style);
    // For example a shadowed box {10, 5, 20, 8} covers {10, 5, 22, 9}: the two shadow columns and
    // the one shadow row that cast_shadow shades.
    return {box.left, box.top, box.right + (shadow ? 2 : 0), box.bottom + (shadow ? 1 : 0)};
}

void set_colours(Console& con, Colours colours) { con.set_attribute(attribute(colours)); }

void write_at(Console& con, int x, int y, Colours colours, std::string_view text) {
    const std::uint8_t attr = attribute(colours);
    for (std::size_t i = 0; i < text.size(); ++i)
        con.put(x + static_cast<int>(i), y, static_cast<std::uint8_t>(text[i]), attr);
}

void write_centred(Console& con, int x1, int x2, int y, Colours colours, std::string_view text) {
    const int room = x2 - x1 + 1;
    if (room <= 0) return;
    const auto shown = text.substr(0, static_cast<std::size_t>(room));
    // With x1 = 1, x2 = 10 and "abcd", room is 10 and the text starts at 1 + (10 - 4) / 2 = 4; an
    // odd leftover puts the extra blank on the right.
    write_at(con, x1 + (room - static_cast<int>(shown.size())) / 2, y, colours, shown);
}

void fill_area(Console& con, const Rect& area, Colours colours, std::uint8_t ch) {
    const std::uint8_t attr = attribute(colours);
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x) con.put(x, y, ch, attr);
}

void clear_area(Console& con, const Rect& area, Colours colours) { fill_area(con, area, colours, ' '); }

namespace {

// Shadow: the cells right of and below the box keep their characters in dark grey on black.
void cast_shadow(Console& con, int x1, int y1, int x2, int y2) {
    const std::uint8_t shade = attribute({Colour::dark_grey, Colour::black});
    // Two columns beside the box from its second row to one row below it, then the row below from
    // two columns past its left edge; the shared corner cells are shaded twice to the same result.
    for (int y = y1 + 1; y <= y2 + 1; ++y)
        for (int x = x2 + 1; x <= x2 + 2; ++x) con.put(x, y, con.at(x, y).ch, shade);
    for (int x = x1 + 2; x <= x2 + 2; ++x) con.put(x, y2 + 1, con.at(x, y2 + 1).ch, shade);
}

void draw_frame(Console& con, int x1, int y1, int x2, int y2, std::uint8_t attr, const FrameSet& f) {
    // Corners go first and edges fill between them, so in a box one cell wide or high the later
    // puts overwrite earlier ones, the bottom-right corner last.
    con.put(x1, y1, f[0], attr);
    for (int x = x1 + 1; x < x2; ++x) con.put(x, y1, f[1], attr);
    con.put(x2, y1, f[2], attr);
    for (int y = y1 + 1; y < y2; ++y) {
        con.put(x1, y, f[3], attr);
        con.put(x2, y, f[4], attr);
    }
    con.put(x1, y2, f[5], attr);
    for (int x = x1 + 1; x < x2; ++x) con.put(x, y2, f[6], attr);
    con.put(x2, y2, f[7], attr);
}

}  // namespace

void draw_box(Console& con, const Rect& box, Colours colours, BoxStyle style) {
    const auto [x1, y1, x2, y2] = box;
    if (x2 < x1 || y2 < y1) return;
    clear_area(con, box, colours);
    draw_frame(con, x1, y1, x2, y2, attribute(colours), frame_of_box(style));
    if (box_has_shadow(style)) cast_shadow(con, x1, y1, x2, y2);
}

void fast_write_chars(Console& con, int column, int row, Colours colours, std::uint8_t ch, int count) {
    const Rect& w = con.window();
    const int x = w.left + column - 1;
    const int y = w.top + row - 1;
    // Columns or rows before the window's first, or past its right or bottom edge, draw nothing;
    // the count is cut at the right edge, so with the window from column 10 to 20, column 8 gives
    // x = 17 and at most 4 cells.
    if (column < 1 || row < 1 || x > w.right || y > w.bottom) return;
    const int n = std::min(count, w.right - x + 1);
    for (int i = 0; i < n; ++i) con.put(x + i, y, ch, attribute(colours));
}

void fast_write(Console& con, int column, int row, Colours colours, std::string_view text) {
    const Rect& w = con.window();
    const int x = w.left + column - 1;
    const int y = w.top + row - 1;
    if (column < 1 || row < 1 || x > w.right || y > w.bottom) return;
    const int n = std::min(static_cast<int>(text.size()), w.right - x + 1);
    const std::uint8_t attr = attribute(colours);
    for (int i = 0; i < n; ++i) con.put(x + i, y, static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]), attr);
}

void framed_window(Console& con, const FramedWindow& window) {
    const auto [left, top, right, bottom] = window.box;
    const FrameSet& frame = window.lines;
    const Colours colours = window.frame;
    // The box is in window-relative columns; d is its width minus one, so each horizontal edge
    // gets d - 1 fill characters between the corners.
    const int d = right - left;
    fast_write_chars(con, left, top, colours, frame[0], 1);
    fast_write_chars(con, left + 1, top, colours, frame[1], d - 1);
    fast_write_chars(con, right, top, colours, frame[2], 1);
    // The title, cut to d characters, is centred over the d cells from left + 1 and written after
    // the top edge, so it replaces the line there.
    const auto shown = window.title.substr(0, static_cast<std::size_t>(std::max(d, 0)));
    fast_write(con, left + 1 + (d - static_cast<int>(shown.size())) / 2, top, colours, shown);
    for (int y = top + 1; y < bottom; ++y) {
        fast_write_chars(con, left, y, colours, frame[3], 1);
        fast_write_chars(con, right, y, colours, frame[4], 1);
    }
    fast_write_chars(con, left, bottom, colours, frame[5], 1);
    fast_write_chars(con, left + 1, bottom, colours, frame[6], d - 1);
    fast_write_chars(con, right, bottom, colours, frame[7], 1);
    // The frame is finished before the window changes, because every write above is placed
    // relative to the window current on entry.
    con.set_window({left + 1, top + 1, right - 1, bottom - 1});
    set_colours(con, window.inside);
    con.clear_window();
}

void goto_xy(Console& con, int x, int y) { con.cursor_to(x, y); }

void cursor_normal(Console& con) { con.set_cursor_shape(CursorShape::normal); }
void cursor_hidden(Console& con) { con.set_cursor_shape(CursorShape::off); }

}  // namespace screen
