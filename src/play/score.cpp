/*
 * Scores a play and shows it. score_percent gives the rounded percentage, and both comment_band
 * and score_bar_length are worked out from it. draw_score_panel draws the empty panel when a
 * screen is built, and show_score_bar writes the bar from the left of the track after each answer.
 * At the end, show_final_comment either writes the comment for the score's band or runs it as a
 * command.
 */
#include "play/score.h"

#include <algorithm>

#include "play/comment_command.h"
#include "screen/draw.h"
#include "text/text.h"

namespace play {

using screen::BoxStyle;
using screen::Colour;

namespace {

constexpr int track_left = 18, track_row = 20, track_cells = 49;
// The panel below its comment row: the label, the track, the bracket and the scale.
constexpr screen::Rect scored_area{4, 20, 77, 22};
constexpr std::uint8_t full_block = 219;

}  // namespace

int score_percent(int n, int correct) {
    if (n < 1 || correct < 0) return 0;
    // (200c + n) / (2n) is the floor of 100c/n + 1/2: 2 of 3 gives 403 / 6 = 67, and 1 of 8 gives
    // 208 / 16 = 13, so 12.5 rounds up.
    return static_cast<int>((200LL * correct + n) / (2LL * n));
}

// 0-19% gives band 0, 25% gives 1, and 100% gives 9.
int comment_band(int percent) { return std::clamp(percent / 10 - 1, 0, 9); }

int score_bar_length(int correct, int n) {
    int length = score_percent(n, correct) / 2;
    // One right answer shows at least one cell.
    if (correct > 0 && length == 0) length = 1;
    // Lengths above 45 lose a cell: 100% gives 50, then 49, the whole track; 92% gives 46, then
    // 45.
    if (length > 45) length -= 1;
    // Also keeps a correct count above n from running past the track.
    return std::clamp(length, 0, track_cells);
}

void draw_score_panel(screen::Console& con) {
    screen::draw_box(con, {4, 19, 77, 22}, {Colour::black, Colour::cyan}, BoxStyle::blank);
    screen::draw_box(con, {track_left, track_row, track_left + track_cells - 1, track_row},
                     {Colour::black, Colour::black}, BoxStyle::blank);
    screen::write_at(con, 8, 20, {Colour::black, Colour::cyan}, "Score :");
    std::string bracket(1, static_cast<char>(192));
    bracket.append(track_cells, static_cast<char>(196));
    bracket.push_back(static_cast<char>(217));
    screen::write_at(con, 17, 21, {Colour::black, Colour::cyan}, bracket);
    screen::write_at(con, 17, 22, {Colour::black, Colour::cyan},
                     "0         20        40        60        80        100");
}

void show_score_bar(screen::Console& con, int correct, int n) {
    const int length = score_bar_length(correct, n);
    // Only length cells are written and the rest of the track is left as it was.
    screen::write_at(con, track_left, track_row, {Colour::yellow, Colour::black},
                     std::string(static_cast<std::size_t>(length), static_cast<char>(full_block)));
    // Only the eye reads the bar's length: a display that says the screen says this.
    con.set_caption(scored_area, "Score: " + std::to_string(correct) + " of " + std::to_string(n));
}

void show_final_comment(screen::Session& session, int n, int correct, const std::array<std::string, 10>& comments) {
    const std::string& comment = comments[static_cast<std::size_t>(comment_band(score_percent(n, correct)))];
    if (is_comment_command(comment)) {
        run_comment_command(session, comment);
        return;
    }
    // Centred in 73 columns, from column 4 to 76 on the panel's top row.
    screen::write_at(session.console, 4, 19, {Colour::blue, Colour::cyan}, text::centre_text(comment, 73, ' '));
}

}  // namespace play
