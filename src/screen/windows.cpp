/*
 * Manages pop-up windows on a stack kept by the console. open_window saves the cells the box will
 * cover and the cursor before drawing, and close_window restores the most recent pair, so windows
 * close in the reverse order of opening. show_message does the same for one message without
 * touching the stack, and waits for one key or button.
 */
#include "screen/windows.h"

#include <algorithm>

#include "screen/draw.h"
#include "screen/timing.h"

namespace screen {

namespace {

platform::CursorState cursor_of(const Console& con) {
    // CursorState holds zero-based positions while the console's are one-based; put_cursor_back
    // adds the 1 back.
    return {con.cursor_x() - 1, con.cursor_y() - 1, con.cursor_shape()};
}

void put_cursor_back(Console& con, const platform::CursorState& cursor) {
    con.cursor_to(cursor.column + 1, cursor.row + 1);
    con.set_cursor_shape(cursor.shape);
}

}  // namespace

bool open_window(Console& con, const Rect& box, Colours colours, BoxStyle style) {
    auto& open = con.open_windows();
    // A full stack draws nothing and returns false.
    if (static_cast<int>(open.size()) >= max_open_windows) return false;
    open.push_back({SavedArea(con, covered_area(box, style)), cursor_of(con)});
    draw_box(con, box, colours, style);
    return true;
}

void close_window(Console& con) {
    auto& open = con.open_windows();
    if (open.empty()) return;
    open.back().covered.restore(con);
    put_cursor_back(con, open.back().cursor);
    open.pop_back();
}

int open_window_count(Console& con) { return static_cast<int>(con.open_windows().size()); }

platform::InputEvent show_message(Console& con, int x, int y, Colours colours, BoxStyle style, std::string_view text) {
    // One blank either side of the text inside the frame, room for the shadow outside it.
    const std::string_view shown = text.substr(0, columns - 4);
    const int shadow = box_has_shadow(style) ? 2 : 0;
    const int width = static_cast<int>(shown.size()) + 4;
    // Keeps the box and its shadow on the screen; a shadowed style takes two more columns and one
    // more row.
    const int left = std::clamp(x, 1, std::max(1, columns - width + 1 - shadow));
    const int top = std::clamp(y, 1, rows - 2 - shadow / 2);
    const Rect box{left, top, left + width - 1, top + 2};
    const SavedArea covered(con, covered_area(box, style));
    const platform::CursorState cursor = cursor_of(con);
    draw_box(con, box, colours, style);
    write_at(con, left + 2, top + 1, colours, shown);
    cursor_hidden(con);
    const platform::InputEvent ended = read_key_or_button(con);
    covered.restore(con);
    put_cursor_back(con, cursor);
    return ended;
}

}  // namespace screen
