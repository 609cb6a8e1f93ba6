/*
 * Shared play screens and random draws. The introduction and information windows both size
 * themselves with shape_of and go through show_lines_window, which centres a framed box on the 80
 * columns, shows the continue bar and waits. The question numbers and arrangements come from the
 * session's generator, so every draw goes through one source.
 */
#include "play/play_pieces.h"

#include <algorithm>
#include <numeric>

#include "play/score.h"
#include "screen/backgrounds.h"
#include "screen/draw.h"
#include "screen/timing.h"
#include "screen/windows.h"
#include "text/text.h"

namespace play {

using screen::BoxStyle;
using screen::Colour;

namespace {

// Sixty seconds: how long an introduction or information window waits for a key.
constexpr std::uint32_t long_wait_ms = 60000;

// The shape of a window of lines: the last non-blank line (1-based, 0 when all are
// blank) and the widest non-blank line.
struct LinesShape {
    int last = 0;
    int width = 0;
};

// For lines "", "ab", "  ", "abcd", "" the result is last 4 and width 4. Blank lines are skipped
// but still count toward the row numbers.
LinesShape shape_of(std::span<const std::string> lines) {
    LinesShape shape;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (text::is_blank(lines[i])) continue;
        shape.last = static_cast<int>(i) + 1;
        shape.width = std::max(shape.width, static_cast<int>(lines[i].size()));
    }
    return shape;
}

// Opens the framed window for the lines with its first line on row first_row, writes
// the non-blank ones (blank ones keep their rows), waits for a key and closes it.
void show_lines_window(screen::Session& session, std::span<const std::string> lines, const LinesShape& shape,
                       int first_row, screen::Colours colours) {
    screen::Console& con = session.console;
    // Centres the text on 80 columns: width 20 gives left 30. The frame then runs from column 28
    // to 52, and from the row above the first line to the row below the last.
    const int left = (80 - shape.width) / 2;
    const bool opened = screen::open_window(
        con, {left - 2, first_row - 1, left + shape.width + 2, first_row + shape.last}, colours, BoxStyle::double_line);
    for (int i = 0; i < shape.last; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        if (!text::is_blank(line)) screen::write_at(con, left, first_row + i, colours, line);
    }
    show_continue_bar(con);
    screen::wait_or_key(con, long_wait_ms);
    // The window is closed only if it was opened; the lines were written either way.
    if (opened) screen::close_window(con);
}

}  // namespace

std::vector<int> choose_questions(screen::Session& session, int n, int count) {
    // Cut to count and to the cap, so a zero or negative count gives n <= 0 and an empty
    // selection.
    n = std::min({n, count, max_play_questions});
    std::vector<int> selection;
    selection.reserve(static_cast<std::size_t>(std::max(n, 0)));
    // Each duplicate is drawn again until n distinct numbers are found. The loop ends because n
    // never exceeds count.
    while (static_cast<int>(selection.size()) < n) {
        // The +1 shifts the draw onto the 1..count numbering of questions.
        const int r = session.random_below(count) + 1;
        if (std::find(selection.begin(), selection.end(), r) == selection.end()) selection.push_back(r);
    }
    return selection;
}

std::vector<int> random_arrangement(screen::Session& session, int m) {
    // m <= 0 gives an empty vector, and the shuffle loop below never runs.
    std::vector<int> order(static_cast<std::size_t>(std::max(m, 0)));
    std::iota(order.begin(), order.end(), 1);
    // Fisher-Yates: each place from the last down takes one of the numbers not yet placed.
    for (int i = m - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(session.random_below(i + 1))]);
    return order;
}

void show_introduction(screen::Session& session, std::span<const std::string> intro_lines,
                       std::string_view title_line) {
    const LinesShape shape = shape_of(intro_lines);
    if (shape.last == 0) return;
    screen::draw_title_frame(session.console, title_line, {.shaded = true});
    // The box is centred vertically on 24 rows: 6 lines give top 9, so text starts on row 10 and
    // the frame runs from row 9 to row 16.
    const int top = (24 - shape.last) / 2;
    show_lines_window(session, intro_lines, shape, top + 1, {Colour::blue, Colour::light_grey});
}

void draw_question_screen(screen::Console& con, std::string_view title_line) {
    screen::draw_title_frame(con, title_line, {.shaded = true});
    screen::draw_box(con, {4, 3, 77, 10}, {Colour::black, Colour::light_grey}, BoxStyle::blank);
    draw_score_panel(con);
    screen::draw_box(con, {4, 10, 77, 18}, {Colour::yellow, Colour::blue}, BoxStyle::double_line);
}

bool has_information(std::span<const std::string> review_text) {
    return std::any_of(review_text.begin(), review_text.end(),
                       [](const std::string& line) { return !text::is_blank(line); });
}

void show_information(screen::Session& session, std::span<const std::string> review_text) {
    const LinesShape shape = shape_of(review_text);
    if (shape.last == 0) return;
    screen::cursor_hidden(session.console);
    // Information always starts on row 15, whatever its length.
    show_lines_window(session, review_text, shape, 15, {Colour::white, Colour::red});
}

void show_continue_bar(screen::Console& con) {
    // The band fills rows 24 and 25; the text is centred in 78 columns starting at column 2.
    screen::draw_box(con, {1, 24, 80, 25}, {Colour::black, Colour::cyan}, BoxStyle::blank);
    screen::write_at(con, 2, 24, {Colour::black, Colour::cyan},
                     text::centre_text("Press any key or Mouse Right Button to continue", 78, ' '));
}

void wrong_answer_buzz(screen::Console& con) {
    // Thirty pulses, each a 2 ms tone and then 20 ms of silence, so about 660 ms in all plus the
    // time the calls take.
    for (int i = 0; i < 30; ++i) {
        screen::speaker_tone(con, 200);
        screen::delay_ms(con, 2);
        screen::speaker_off(con);
        screen::delay_ms(con, 20);
    }
}

}  // namespace play
