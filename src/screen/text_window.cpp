/*
 * Draws windows described as a box plus a table of text lines, either straight onto the screen or
 * as pop-ups whose covered cells close_window puts back. show_text_window chains opening, waiting
 * and closing.
 */
#include "screen/text_window.h"

#include "screen/draw.h"
#include "screen/timing.h"
#include "screen/windows.h"

namespace screen {

namespace {

Rect area_of(const TextWindow& window) { return {window.left, window.top, window.right, window.bottom}; }

void write_window_lines(Console& con, const TextWindow& window) {
    write_text_lines(con, window.lines, window.left + 1, window.right - 1, {window.text_fg, window.bg});
}

}  // namespace

void write_text_lines(Console& con, std::span<const TextLine> lines, int x1, int x2, Colours colours) {
    for (const TextLine& line : lines) {
        // A line's own colour replaces only the foreground; the background is always the window's.
        const Colours line_colours{line.fg.value_or(colours.fg), colours.bg};
        // Column 0 centres the text between x1 and x2, and a window passes its inner columns as
        // those bounds.
        if (line.column == 0) write_centred(con, x1, x2, line.row, line_colours, line.text);
        else write_at(con, line.column, line.row, line_colours, line.text);
    }
}

void draw_text_window(Console& con, const TextWindow& window) {
    draw_box(con, area_of(window), {window.frame_fg, window.bg}, window.box);
    write_window_lines(con, window);
}

bool open_text_window(Console& con, const TextWindow& window) {
    if (!open_window(con, area_of(window), {window.frame_fg, window.bg}, window.box)) return false;
    write_window_lines(con, window);
    return true;
}

void show_text_window(Console& con, const TextWindow& window, std::uint32_t wait_ms) {
    const bool opened = open_text_window(con, window);
    if (wait_ms == until_key) read_key_or_button(con);
    else wait_or_key(con, wait_ms);
    // When the window could not open, the wait still happens but there is nothing to close.
    if (opened) close_window(con);
}

}  // namespace screen
