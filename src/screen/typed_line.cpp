#include "screen/typed_line.h"

#include <algorithm>
#include <string_view>

#include "screen/draw.h"
#include "screen/line_buffer.h"
#include "screen/timing.h"
#include "screen/widget_input.h"

namespace screen {

namespace {

constexpr std::uint8_t first_typed = 32;
constexpr std::uint8_t last_typed = 126;

// Writes as much of the line's tail as fits in `room` columns from (x, y), blanks the
// rest and puts the cursor after the shown text.
void echo(Console& con, int x, int y, int room, std::string_view line) {
    const std::size_t shown_from = line.size() >= static_cast<std::size_t>(room) ? line.size() - static_cast<std::size_t>(room) + 1 : 0;
    const std::string_view shown = line.substr(shown_from);
    for (int i = 0; i < room; ++i) {
        const auto at = static_cast<std::size_t>(i);
        con.put(x + i, y, at < shown.size() ? static_cast<std::uint8_t>(shown[at]) : ' ', con.attribute());
    }
    con.cursor_to(x + static_cast<int>(shown.size()), y);
}

}  // namespace

std::optional<std::string> read_typed_line(Console& con, int capacity, int last_column) {
    const int x = con.cursor_x();
    const int y = con.cursor_y();
    const int room = std::max(last_column - x + 1, 1);
    const CursorShape previous_shape = con.cursor_shape();
    cursor_normal(con);
    // Typing always adds at the end: the cursor never leaves the end of the line.
    LineBuffer line = LineBuffer::growing({}, capacity);
    std::optional<std::string> answer;
    for (;;) {
        echo(con, x, y, room, line.text());
        const WidgetInput in = read_input(con);
        if (in.is(keys::enter)) {
            answer = line.text();
            break;
        }
        if (in.is(keys::esc)) {
            if (line.length() == 0) break;
            line.clear();
        } else if (in.is(keys::backspace)) {
            line.backspace();
        } else if (in.kind == WidgetInput::Kind::character) {
            // Anything but plain ASCII, or a character past the capacity, is refused aloud.
            if (in.ch >= first_typed && in.ch <= last_typed && !line.full()) line.type(static_cast<char>(in.ch));
            else beep(con);
        }
    }
    con.set_cursor_shape(previous_shape);
    return answer;
}

}  // namespace screen
