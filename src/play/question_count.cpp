#include "play/question_count.h"

#include <algorithm>
#include <string>

#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/timing.h"

namespace play {

namespace {

constexpr std::string_view count_question = "How many questions do you want to try ?  Enter Total : ";
constexpr std::size_t line_capacity = 255;
constexpr std::int64_t largest_magnitude = 0x7FFFFFFF;

int digit_value(char c, int base) {
    int value = 99;
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < base ? value : -1;
}

// Reads one line with echo from the cursor, ended by Enter. Backspace takes back the
// last character and Esc empties the line; the echo shows the line's tail when it is
// longer than the room up to column 79.
std::string read_count_line(screen::Console& con) {
    const int x = con.cursor_x();
    const int y = con.cursor_y();
    const int room = std::max(79 - x + 1, 1);
    std::string line;
    for (;;) {
        const int shown_from = std::max(static_cast<int>(line.size()) - room + 1, 0);
        const std::string_view shown = std::string_view(line).substr(static_cast<std::size_t>(shown_from));
        for (int i = 0; i < room; ++i)
            con.put(x + i, y, i < static_cast<int>(shown.size()) ? static_cast<std::uint8_t>(shown[static_cast<std::size_t>(i)]) : ' ',
                    con.attribute());
        con.cursor_to(x + static_cast<int>(shown.size()), y);
        const std::uint8_t key = screen::read_key(con);
        if (key == keys::enter) return line;
        if (key == keys::backspace) {
            if (!line.empty()) line.pop_back();
        } else if (key == keys::esc) {
            line.clear();
        } else if (key >= 32 && key < 127 && line.size() < line_capacity) {
            line.push_back(static_cast<char>(key));
        }
    }
}

}  // namespace

std::optional<std::int16_t> parse_count(std::string_view line) {
    std::size_t i = line.find_first_not_of(' ');
    if (i == std::string_view::npos) return std::nullopt;
    bool negative = false;
    if (line[i] == '+' || line[i] == '-') negative = line[i++] == '-';
    int base = 10;
    if (i < line.size() && line[i] == '$') {
        base = 16;
        ++i;
    }
    if (i >= line.size()) return std::nullopt;
    std::int64_t magnitude = 0;
    for (; i < line.size(); ++i) {
        const int digit = digit_value(line[i], base);
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > largest_magnitude + (negative ? 1 : 0)) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint64_t>(value) & 0xFFFF));
}

std::optional<int> ask_question_count(screen::Console& con) {
    for (;;) {
        screen::draw_box(con, 1, 24, 80, 25, 0, 0, 0);
        screen::set_colours(con, 15, 0);
        screen::goto_xy(con, 2, 24);
        con.write(count_question);
        const auto previous_shape = con.cursor_shape();
        screen::set_cursor_shape(con, 'N');
        const std::string line = read_count_line(con);
        con.set_cursor_shape(previous_shape);
        if (line.empty()) return std::nullopt;
        if (const auto count = parse_count(line)) return *count;
    }
}

int play_size(int requested, int minimum, int count) { return std::min(std::max(requested, minimum), count); }

}  // namespace play
