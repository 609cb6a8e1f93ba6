#include "screen/typed_line.h"

#include <algorithm>
#include <string_view>

#include "screen/draw.h"
#include "screen/field_text.h"
#include "screen/focus.h"
#include "screen/line_buffer.h"
#include "screen/timing.h"
#include "screen/widget_input.h"

namespace screen {

namespace {

constexpr std::uint8_t first_typed = 32;
constexpr std::uint8_t last_typed = 126;

// Writes as much of the line's tail as fits in `room` columns from (x, y), blanks the
// rest and puts the cursor after the shown text.
template <class Char>
void echo(Console& con, int x, int y, int room, std::basic_string_view<Char> line) {
    const std::size_t shown_from =
        line.size() >= static_cast<std::size_t>(room) ? line.size() - static_cast<std::size_t>(room) + 1 : 0;
    const std::basic_string_view<Char> shown = line.substr(shown_from);
    for (int i = 0; i < room; ++i) {
        const auto at = static_cast<std::size_t>(i);
        con.put(x + i, y, at < shown.size() ? shown_byte(shown[at]) : ' ', con.attribute());
    }
    con.cursor_to(x + static_cast<int>(shown.size()), y);
    focus_field(con, x, y, room, label_before(con, x, y));
}

// Plain ASCII, the characters of a number or a phrase's index.
std::optional<char> plain_ascii(const WidgetInput& typed) {
    const std::uint8_t ch = typed.character();
    if (ch < first_typed || ch > last_typed) return std::nullopt;
    return static_cast<char>(ch);
}

// The line loop: `keep` says which typed characters go in, as what.
template <class Char>
std::optional<std::basic_string<Char>> read_line_of(Console& con, int capacity, int last_column,
                                                    std::optional<Char> (*keep)(const WidgetInput&)) {
    const int x = con.cursor_x();
    const int y = con.cursor_y();
    const int room = std::max(last_column - x + 1, 1);
    const FocusScope focus(con);
    const CursorShape previous_shape = con.cursor_shape();
    cursor_normal(con);
    // Typing always adds at the end: the cursor never leaves the end of the line.
    auto line = BasicLineBuffer<Char>::growing({}, capacity);
    std::optional<std::basic_string<Char>> answer;
    for (;;) {
        echo<Char>(con, x, y, room, line.text());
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
            // A character the line does not take, or one past the capacity, is refused aloud.
            const std::optional<Char> ch = keep(in);
            if (ch && !line.full()) line.type(*ch);
            else beep(con);
        }
    }
    con.set_cursor_shape(previous_shape);
    return answer;
}

}  // namespace

std::optional<std::string> read_typed_line(Console& con, int capacity, int last_column) {
    return read_line_of<char>(con, capacity, last_column, plain_ascii);
}

std::optional<std::u32string> read_typed_name(Console& con, int capacity, int last_column) {
    return read_line_of<char32_t>(con, capacity, last_column, kept_character<char32_t>);
}

}  // namespace screen
