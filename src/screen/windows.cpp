#include "screen/windows.h"

#include <algorithm>

#include "screen/draw.h"
#include "screen/timing.h"

namespace screen {

namespace {

// The cells a box covers: itself, and for shadowed types two columns right and one row below.
Rect covered_area(int x1, int y1, int x2, int y2, int box) {
    const bool shadow = box_has_shadow(box);
    return {x1, y1, x2 + (shadow ? 2 : 0), y2 + (shadow ? 1 : 0)};
}

platform::CursorState cursor_of(const Console& con) {
    return {con.cursor_x() - 1, con.cursor_y() - 1, con.cursor_shape()};
}

void put_cursor_back(Console& con, const platform::CursorState& cursor) {
    con.cursor_to(cursor.column + 1, cursor.row + 1);
    con.set_cursor_shape(cursor.shape);
}

}  // namespace

bool open_window(Console& con, int x1, int y1, int x2, int y2, int fg, int bg, int box) {
    auto& open = con.open_windows();
    if (static_cast<int>(open.size()) >= max_open_windows) return false;
    open.push_back({SavedArea(con, covered_area(x1, y1, x2, y2, box)), cursor_of(con)});
    draw_box(con, x1, y1, x2, y2, fg, bg, box);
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

platform::InputEvent show_message(Console& con, int x, int y, int fg, int bg, int box, std::string_view text) {
    // One blank either side of the text inside the frame, room for the shadow outside it.
    const std::string_view shown = text.substr(0, columns - 4);
    const int shadow = box_has_shadow(box) ? 2 : 0;
    const int width = static_cast<int>(shown.size()) + 4;
    const int left = std::clamp(x, 1, std::max(1, columns - width + 1 - shadow));
    const int top = std::clamp(y, 1, rows - 2 - shadow / 2);
    const int right = left + width - 1;
    const int bottom = top + 2;
    const SavedArea covered(con, covered_area(left, top, right, bottom, box));
    const platform::CursorState cursor = cursor_of(con);
    draw_box(con, left, top, right, bottom, fg, bg, box);
    write_at(con, left + 2, top + 1, fg, bg, shown);
    cursor_hidden(con);
    const platform::InputEvent ended = read_key_or_button(con);
    covered.restore(con);
    put_cursor_back(con, cursor);
    return ended;
}

}  // namespace screen
