/*
 * Asks for and reads the number of questions a play should ask. ask_question_count clears the
 * bottom band, writes the prompt and reads a line through read_typed_line. It hands that line to
 * parse_count and asks again until the line parses, or until the read gives nothing or an empty
 * line. play_size then moves a requested number between the set's minimum and its question count.
 */
#include "play/question_count.h"

#include <algorithm>
#include <string>

#include "screen/draw.h"
#include "screen/typed_line.h"

namespace play {

using screen::BoxStyle;
using screen::Colour;

namespace {

constexpr std::string_view count_question = "How many questions do you want to try ?  Enter Total : ";
constexpr int line_capacity = 255;
constexpr int last_echo_column = 79;
constexpr std::int64_t largest_magnitude = 0x7FFFFFFF;

int digit_value(char c, int base) {
    // 99 is not below either base used here, so a character that is not a digit comes out as -1,
    // just like a digit too large for the base ('a' in base 10 gives 10, and 10 is not below 10).
    int value = 99;
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < base ? value : -1;
}

}  // namespace

std::optional<std::int16_t> parse_count(std::string_view line) {
    std::size_t i = line.find_first_not_of(' ');
    if (i == std::string_view::npos) return std::nullopt;
    bool negative = false;
    // Only one sign is taken, so "--5" fails when its second "-" reaches digit_value.
    if (line[i] == '+' || line[i] == '-') negative = line[i++] == '-';
    int base = 10;
    if (i < line.size() && line[i] == '$') {
        base = 16;
        ++i;
    }
    // A line holding only a sign or only "$" gives nothing.
    if (i >= line.size()) return std::nullopt;
    std::int64_t magnitude = 0;
    for (; i < line.size(); ++i) {
        const int digit = digit_value(line[i], base);
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checked after each digit, so magnitude never grows far past 31 bits; a negative number
        // is allowed one more: "-2147483648" parses, but "2147483648" does not.
        if (magnitude > largest_magnitude + (negative ? 1 : 0)) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Keeps only the low 16 bits of the two's-complement value: -1 gives 0xFFFF and so -1, and
    // 65536 gives 0.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint64_t>(value) & 0xFFFF));
}

std::optional<int> ask_question_count(screen::Console& con) {
    for (;;) {
        screen::draw_box(con, {1, 24, 80, 25}, {Colour::black, Colour::black}, BoxStyle::blank);
        screen::set_colours(con, {Colour::white, Colour::black});
        screen::goto_xy(con, 2, 24);
        con.write(count_question);
        const std::optional<std::string> line = screen::read_typed_line(con, line_capacity, last_echo_column);
        // Any other line that fails to parse goes round the loop again, and redrawing the band
        // wipes its echo.
        if (!line || line->empty()) return std::nullopt;
        if (const auto count = parse_count(*line)) return *count;
    }
}

// The minimum is applied first and the count last, so the count wins when minimum exceeds it:
// requested 0, minimum 2, count 10 gives 2; requested 50 gives 10; minimum 2 with count 1 gives 1.
int play_size(int requested, int minimum, int count) { return std::min(std::max(requested, minimum), count); }

}  // namespace play
