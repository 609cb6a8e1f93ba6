/*
 * Shows the recorded results. show_results finds where results are read from, opens the store and
 * hands it to browse_sets, which lists the sets as a table in a pick list. Picking a set builds a
 * SetResults, which loads that set's plays and question summaries once and then loops an option
 * bar over a summary, a score chart and a most-missed list. Every table (sets, plays, answers,
 * questions) goes through pick_row, which turns rows into fixed-width lines converted from UTF-8
 * to code page 437. Empty, switched-off or unreadable results end in a note from show_note.
 */
#include "app/results_screen.h"

#include <algorithm>
#include <set>

#include "platform/terminal/cp437.h"
#include "results/results_place.h"
#include "results/tables.h"
#include "screen/backgrounds.h"
#include "screen/draw.h"
#include "screen/option_bar.h"
#include "screen/pick_list.h"
#include "screen/text_window.h"
#include "text/text.h"

namespace app {

using screen::BoxStyle;
using screen::Colour;

namespace {

// Code page 437 bytes for the chart's bars: a whole cell and its left half.
constexpr std::uint8_t full_block = 219;
constexpr std::uint8_t left_half_block = 221;

// Texts of the results come as UTF-8; the screen shows them in code page 437.
std::string shown(std::string_view utf8) { return platform::utf8_to_cp437(utf8); }

// Pads on the left up to width; a longer text keeps its first width characters, so "12345" at
// width 3 gives "123".
std::string right_aligned(std::string_view text, int width) {
    const auto length = static_cast<int>(text.size());
    if (length >= width) return std::string(text.substr(0, static_cast<std::size_t>(width)));
    return std::string(static_cast<std::size_t>(width - length), ' ') + std::string(text);
}

// A table's row (or its headings) as one line of its columns, one blank between them.
std::string table_line(const results::Table& table, const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const results::Column& column = table.columns[c];
        // A row with fewer cells than the table has columns gets blanks for the missing ones, and
        // cells beyond the last column are ignored.
        const std::string cell = c < cells.size() ? shown(cells[c]) : std::string();
        if (c > 0) line += ' ';
        // Numeric cells are right-aligned and others padded on the right, so columns of widths 10
        // and 5 give a 16-character line with the blank between them.
        line += column.numeric ? right_aligned(cell, column.width) : text::pad_right(cell, column.width, ' ');
    }
    return line;
}

std::string heading_line(const results::Table& table) {
    std::vector<std::string> headings;
    for (const results::Column& column : table.columns) headings.emplace_back(column.heading);
    return table_line(table, headings);
}

// The list's help on rows 24 and 25, as every list of the program has it.
void draw_list_help(screen::Console& con) {
    screen::draw_box(con, {1, 24, screen::columns, 25}, {Colour::black, Colour::cyan}, BoxStyle::blank);
    screen::write_at(con, 2, 24, {Colour::black, Colour::cyan},
                     text::centre_text("Use Mouse, Arrow keys, End, Home, PgUp or PgDn keys to move.", 78, ' '));
    screen::write_at(
        con, 2, 25, {Colour::black, Colour::cyan},
        text::centre_text("<ENTER> or Mouse Left Button select.    ESC or Mouse Right Button to exit.", 78, ' '));
}

// The table's rows in a list whose top edge carries the headings; the row picked (from
// 1), or 0 when the list was left. The list puts back what it covered.
int pick_row(screen::Console& con, const results::Table& table, int top, int rows) {
    std::vector<std::string> items;
    items.reserve(table.rows.size());
    for (const auto& row : table.rows) items.push_back(table_line(table, row));
    const std::string headings = heading_line(table);
    // The list is as wide as the heading line; rows are built by the same table_line, so each row
    // lines up under its headings.
    screen::PickListSettings settings{.y = top, .max_rows = rows, .width = static_cast<int>(headings.size())};
    settings.title = " " + headings + " ";
    settings.hot = settings.item.fg;  // rows of a table have no hot letters to show
    draw_list_help(con);
    return screen::show_pick_list(con, settings, items, static_cast<int>(items.size())).item;
}

// The text as it fits in width columns: a longer one loses its beginning to "...", so
// that a path keeps its file and the folders nearest to it.
std::string fitted(std::string_view utf8, int width) {
    // Example: a 75-character path at width 70 keeps "..." plus its last 67 characters, 70 in all;
    // width must be at least 3.
    const std::string text = shown(utf8);
    if (static_cast<int>(text.size()) <= width) return text;
    return "..." + text.substr(text.size() - static_cast<std::size_t>(width - 3));
}

// A note in a window until a key or a button: a headline, a line that tells more, and a
// path (of the results database) when there is one.
void show_note(screen::Console& con, std::string_view headline, std::string_view detail,
               const std::filesystem::path& path = {}) {
    const std::string detail_line = fitted(detail, 70);
    // An empty path gives an empty third line, so a note without a path shows only its headline
    // and detail.
    const std::string path_line = fitted(path.string(), 70);
    const screen::TextLine lines[] = {{0, 10, headline},
                                      {0, 12, detail_line},
                                      {0, 13, path_line},
                                      {0, 15, "Press any key to continue.", Colour::light_cyan}};
    screen::show_text_window(con,
                             {.left = 4,
                              .top = 8,
                              .right = 77,
                              .bottom = 17,
                              .frame_fg = Colour::white,
                              .bg = Colour::blue,
                              .box = BoxStyle::shadowed_double,
                              .text_fg = Colour::white,
                              .lines = lines},
                             screen::until_key);
}

// --- The screen of one set ------------------------------------------------------------

constexpr std::string_view plays_help = "Press <ENTER> to see every play of this set.  Arrow keys to move.";
constexpr std::string_view missed_help =
    "Press <ENTER> to see the questions, the most often missed first.  Arrow keys to move.";
constexpr std::string_view quit_help = "Press <ENTER> to return to the list of sets.  Arrow keys to move.";
const screen::OptionBar set_bar{{{18, "Plays", plays_help}, {36, "Missed", missed_help}, {56, "Quit", quit_help}}};
namespace set_item {
// These number set_bar's entries in their order, and run_option_bar's result is compared against
// them.
constexpr int plays = 1, missed = 2, quit = 3;
}

class SetResults {
public:
    // Plays and question summaries are fetched once here; afterwards the store is queried again
    // only for the answers of a play that was picked.
    SetResults(screen::Console& con, results::Store& store, const results::SetSummary& set)
        : con_(con),
          store_(store),
          set_(set),
          plays_(store.plays({.set_file = set.set.file})),
          questions_(store.questions({.set_file = set.set.file})) {}

    void run() {
        // Because choice carries over passes, the bar opens on Plays the first time and afterwards
        // on the item taken last.
        int choice = set_item::plays;
        for (;;) {
            // The whole screen is drawn anew on every pass, before the bar is run.
            draw();
            choice = screen::run_option_bar(con_, set_bar, choice);
            if (choice == set_item::quit) return;
            if (choice == set_item::plays) browse_plays();
            // The questions list is only for looking; the row picked there is not used.
            if (choice == set_item::missed) pick_row(con_, results::questions_table(questions_), 3, 18);
        }
    }

private:
    void draw() {
        screen::draw_title_frame(con_, " " + shown(set_.set.title) + " ", {.shaded = true});
        draw_summary();
        draw_chart();
        draw_most_missed();
    }

    void draw_summary() {
        std::set<std::string> players;
        // Players are gathered in a set, so several plays by one player count as one player.
        for (const auto& play : plays_) players.insert(play.player);
        const int count = static_cast<int>(plays_.size());
        const std::string summary = set_.set.file + "   " + std::to_string(count) + (count == 1 ? " play" : " plays") +
                                    " by " + std::to_string(players.size()) +
                                    (players.size() == 1 ? " player" : " players") + "   mean score " +
                                    results::percent_text(set_.mean_percent);
        screen::draw_box(con_, {4, 3, 77, 5}, {Colour::black, Colour::cyan}, BoxStyle::blank);
        screen::write_centred(con_, 4, 77, 4, {Colour::black, Colour::cyan}, shown(summary));
    }

    // The plays per score band, the top band at the top, each a bar of whole and half
    // blocks as long as its share of the largest band.
    void draw_chart() {
        constexpr int left = 4, right = 40, first_row = 10, track = 13, track_cells = 20;
        screen::draw_box(con_, {left, 7, right, 21}, {Colour::black, Colour::cyan}, BoxStyle::blank);
        screen::write_centred(con_, left, right, 8, {Colour::blue, Colour::cyan}, "Scores");
        const results::BandCounts counts = results::band_counts(plays_);
        // largest is at least 1, so a set with no plays divides by 1 and draws every bar empty.
        const int largest = std::max(1, *std::max_element(counts.begin(), counts.end()));
        for (int band = 9; band >= 0; --band) {
            // Band 9 lands on row 10 and band 0 on row 19.
            const int row = first_row + 9 - band;
            const int count = counts[static_cast<std::size_t>(band)];
            // Bar length in half cells, 2 * 20 * count / largest, rounded, so the largest band
            // fills all 20 cells. Example: count 3 with largest 8 gives 120 / 8 = 15 halves, drawn
            // as 7 full blocks and one half block.
            const int halves = static_cast<int>(results::rounded_quotient(2LL * track_cells * count, largest));
            std::string bar(static_cast<std::size_t>(halves / 2), static_cast<char>(full_block));
            if (halves % 2 == 1) bar.push_back(static_cast<char>(left_half_block));
            screen::write_at(con_, left + 2, row, {Colour::black, Colour::cyan}, results::band_label(band));
            // The track is cleared over all 20 cells first, so a shorter bar leaves nothing of a
            // longer one.
            screen::clear_area(con_, {track, row, track + track_cells - 1, row}, {Colour::yellow, Colour::black});
            screen::write_at(con_, track, row, {Colour::yellow, Colour::black}, bar);
            // The count is right-aligned in 5 columns, one blank past the end of the track.
            screen::write_at(con_, track + track_cells + 1, row, {Colour::black, Colour::cyan},
                             right_aligned(std::to_string(count), 5));
        }
    }

    void draw_most_missed() {
        constexpr int left = 42, right = 77, first_row = 10, rows = 10, text_width = 28;
        screen::draw_box(con_, {left, 7, right, 21}, {Colour::black, Colour::cyan}, BoxStyle::blank);
        screen::write_centred(con_, left, right, 8, {Colour::blue, Colour::cyan}, "Most often missed");
        int row = first_row;
        for (const results::QuestionSummary& question : questions_) {
            // Stops after 10 rows, or at the first question never missed; questions_ is taken to
            // come most missed first, so no later question has misses either.
            if (row == first_row + rows || question.missed() == 0) break;
            screen::write_at(con_, left + 2, row, {Colour::black, Colour::cyan},
                             text::pad_right(shown(question.question), text_width, ' '));
            screen::write_at(con_, left + 3 + text_width, row, {Colour::blue, Colour::cyan},
                             right_aligned(results::percent_text(question.percent_right()), 4));
            ++row;
        }
        // No row written means no question was missed, including a set with no questions.
        if (row == first_row)
            screen::write_centred(con_, left, right, first_row, {Colour::black, Colour::cyan},
                                  "No question was missed.");
    }

    // The plays, newest first; a play picked shows what each of its questions got.
    void browse_plays() {
        // The plays table is built once; each later pass reuses it.
        const results::Table plays = results::plays_table(plays_);
        for (;;) {
            const int picked = pick_row(con_, plays, 3, 18);
            if (picked == 0) return;
            // picked counts from 1, and the plays table's rows are taken to follow the order of
            // plays_, so picked - 1 indexes the same play.
            const auto answers = store_.answers({.play = plays_[static_cast<std::size_t>(picked - 1)].id});
            // The answers list sits lower and shorter than the plays list; after it closes, the
            // plays list is shown again.
            pick_row(con_, results::answers_table(answers), 5, 14);
        }
    }

    screen::Console& con_;
    results::Store& store_;
    const results::SetSummary& set_;
    std::vector<results::PlaySummary> plays_;
    std::vector<results::QuestionSummary> questions_;
};

// --- The list of sets ------------------------------------------------------------------

void browse_sets(screen::Console& con, results::Store& store, const std::filesystem::path& database) {
    // The sets are read once; returning from a set's screen does not refresh them.
    const std::vector<results::SetSummary> sets = store.sets();
    if (sets.empty()) {
        show_note(con, "No play has been recorded yet.", "Plays are kept in", database);
        return;
    }
    const results::Table table = results::sets_table(sets);
    for (;;) {
        // The frame and footer are redrawn on each pass, because a set's screen draws over them.
        screen::draw_title_frame(con, " Results ", {.shaded = true});
        screen::write_centred(con, 2, 79, 22, {Colour::white, Colour::blue},
                              " Kept in " + fitted(database.string(), 66) + " ");
        const int picked = pick_row(con, table, 3, 17);
        if (picked == 0) return;
        // The SetResults is a temporary, and it keeps a reference to an element of sets, which
        // outlives it.
        SetResults(con, store, sets[static_cast<std::size_t>(picked - 1)]).run();
    }
}

}  // namespace

void show_results(screen::Session& session) {
    screen::Console& con = session.console;
    const platform::Machine& machine = session.machine();
    const results::Place place = results::place_to_read(machine.environment, machine.files.root());
    // When results are switched off, no store is opened at all.
    if (place.kind == results::Place::Kind::off) {
        show_note(con, "Results are not kept here.", "OVANTER_RESULTS is off.");
        return;
    }
    try {
        const std::unique_ptr<results::Store> store = results::open_to_read(place);
        // A null store means there is nothing to read yet; the note names the place from
        // place_to_record rather than the place read from.
        if (!store) {
            const results::Place to_record = results::place_to_record(machine.environment, machine.files.root());
            show_note(con, "No play has been recorded yet.", "Plays will be kept in", to_record.database);
            return;
        }
        browse_sets(con, *store, place.database);
    } catch (const results::ResultsError& e) {
        show_note(con, "The results cannot be read:", e.what());
    }
}

}  // namespace app
