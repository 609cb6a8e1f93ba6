// Lines of text in a framed window: help windows, notes and warnings are tables of
// (column, row, text) shown by one function.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "screen/colours.h"
#include "screen/console.h"

namespace screen {

// One line of a window, at an absolute column and row; column 0 centres it between the
// window's sides. fg, when given, overrides the window's text colour for this line.
struct TextLine {
    constexpr TextLine(int column_, int row_, std::string_view text_, std::optional<Colour> fg_ = std::nullopt)
        : column(column_), row(row_), text(text_), fg(fg_) {}
    int column;
    int row;
    std::string_view text;
    std::optional<Colour> fg;
};

struct TextWindow {
    int left = 1, top = 1, right = columns, bottom = rows;
    Colour frame_fg = Colour::white;  // the frame, in frame_fg on bg
    Colour bg = Colour::black;        // the inside, cleared in bg
    BoxStyle box = BoxStyle::double_line;
    Colour text_fg = Colour::white;  // the lines, in text_fg on bg
    std::span<const TextLine> lines;
};

// A window over the area whose frame and lines share the colours' foreground.
constexpr TextWindow text_window_over(Rect area, Colours colours, BoxStyle box, std::span<const TextLine> lines) {
    return {.left = area.left,
            .top = area.top,
            .right = area.right,
            .bottom = area.bottom,
            .frame_fg = colours.fg,
            .bg = colours.bg,
            .box = box,
            .text_fg = colours.fg,
            .lines = lines};
}

// Waiting for one key or mouse button (not a movement of the pointer), rather than for a time.
constexpr std::uint32_t until_key = 0;

// Writes the lines in fg (or their own colour) on bg; centred ones between x1 and x2.
void write_text_lines(Console& con, std::span<const TextLine> lines, int x1, int x2, Colours colours);
// Draws the window's box and its lines, saving nothing underneath.
void draw_text_window(Console& con, const TextWindow& window);
// Opens the window as a pop-up (close_window puts back what it covered) with its lines;
// false, drawing nothing, when as many windows as can be are open already.
bool open_text_window(Console& con, const TextWindow& window);
// Opens the window, waits for one key or button (until_key) or up to wait_ms (wait_or_key: a key or
// a mouse button cuts it short), and closes it.
void show_text_window(Console& con, const TextWindow& window, std::uint32_t wait_ms);

}  // namespace screen
