/*
 * Reads the question-number prompt on row 24. read_number_line echoes the line through show_line
 * and feeds each input to take_number_line_key, which edits the line and says whether it goes on,
 * is refused with a beep or has ended. ask_question_number then parses the finished line with
 * question_number_of and asks again until it gives a number.
 */
#include "author/question_number.h"

#include <charconv>

#include "screen/draw.h"
#include "screen/focus.h"
#include "screen/timing.h"

namespace author {

using screen::BoxStyle;
using screen::Colour;

namespace {

constexpr screen::Colours prompt_colours{Colour::white, Colour::black};
constexpr int line_column = 20, line_row = 24;
// room in read_number_line is last_column - line_column = 59, so the longest line ends at column
// 78 and its trailing blank lands on column 79.
constexpr int last_column = 79;

// Echoes the line from its column in the current colours, with a blank after it for a
// character just taken back, and puts the cursor after it.
void show_line(screen::Console& con, const std::string& line) {
    for (int i = 0; i <= static_cast<int>(line.size()) && line_column + i <= last_column; ++i) {
        const char ch = i < static_cast<int>(line.size()) ? line[static_cast<std::size_t>(i)] : ' ';
        con.put(line_column + i, line_row, static_cast<std::uint8_t>(ch), con.attribute());
    }
    screen::goto_xy(con, line_column + static_cast<int>(line.size()), line_row);
    screen::focus_field(con, line_column, line_row, last_column - line_column + 1,
                        screen::label_before(con, line_column, line_row));
}

std::string read_number_line(screen::Console& con) {
    const std::size_t room = last_column - line_column;
    const screen::FocusScope focus(con);
    std::string line;
    for (;;) {
        show_line(con, line);
        switch (take_number_line_key(line, screen::read_input(con), room)) {
            case LineStep::ended: return line;
            case LineStep::refused: screen::beep(con); break;
            case LineStep::going_on: break;
        }
    }
}

}  // namespace

std::optional<std::int32_t> question_number_of(std::string_view line, std::int32_t count) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) return 0;
    // Trailing blanks are cut too: "  12 " gives "12", and from_chars must consume all of number
    // for the value to count.
    const std::string_view number = line.substr(first, line.find_last_not_of(' ') + 1 - first);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    const bool whole = error == std::errc() && end == number.data() + number.size();
    // Digits out of range set an error, trailing letters as in "12a" leave end short, and 0 or a
    // number above count fails the range test; each of these gives nothing.
    if (!whole || value < 1 || value > count) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

LineStep take_number_line_key(std::string& line, const screen::WidgetInput& in, std::size_t room) {
    if (in.is(keys::enter)) return LineStep::ended;
    if (in.is(keys::esc)) {
        line.clear();
        return LineStep::ended;
    }
    // Backspace on an empty line changes nothing.
    if (in.is(keys::backspace) && !line.empty()) line.pop_back();
    if (in.kind != screen::WidgetInput::Kind::character) return LineStep::going_on;
    if (in.ch < ' ' || in.ch > '~' || line.size() >= room) return LineStep::refused;
    line.push_back(static_cast<char>(in.ch));
    return LineStep::going_on;
}

std::int32_t ask_question_number(screen::Console& con, std::int32_t count) {
    for (;;) {
        screen::draw_box(con, {2, 24, 79, 25}, {Colour::black, Colour::black}, BoxStyle::blank);
        screen::write_at(con, 2, 24, prompt_colours, "Enter Question #:      ");
        screen::set_colours(con, prompt_colours);
        const std::optional<std::int32_t> n = question_number_of(read_number_line(con), count);
        // Nothing, as for "0" or "abc", clears the row and asks again; only 0 or a valid number
        // leaves.
        if (!n) continue;
        screen::write_at(con, 1, 24, {Colour::black, Colour::black}, std::string(42, ' '));
        return *n;
    }
}

}  // namespace author
