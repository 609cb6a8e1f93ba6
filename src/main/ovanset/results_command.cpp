/*
 * Runs the results command: it parses the arguments, finds where the results for the named set's
 * folder are kept, opens that store to read, and writes one of five outputs chosen by --csv,
 * --questions and whether a set or a player was named. Text output goes through table_text, which
 * cuts and pads each cell by UTF-8 characters rather than by bytes. CSV output goes through
 * csv_line, which passes every cell through safe_text before quoting it. A folder with no store
 * yet is told on standard error and still gives status ok, and a ResultsError from the store
 * becomes a failure message.
 */
#include "main/ovanset/results_command.h"

#include <array>
#include <filesystem>
#include <memory>

#include "banks/csv_table.h"
#include "main/ovanset/arguments.h"
#include "main/ovanset/command_support.h"
#include "platform/environment.h"
#include "platform/utf8.h"
#include "platform/visible_text.h"
#include "results/results_place.h"
#include "results/tables.h"

namespace ovanset {

namespace {

// run_results reads --player with value and reads --csv and --questions with has.
constexpr std::array<Option, 3> results_options{{{"--csv", false}, {"--player"}, {"--questions", false}}};

// A text from the results as it may reach a terminal or a spreadsheet: control
// characters made visible, and a leading =, +, -, @ quoted with ' so that a spreadsheet
// takes it as text, never as a formula.
std::string safe_text(std::string_view text) {
    std::string safe = platform::visible_text(text);
    // Only the first character is checked, after visible_text, so "-5" becomes "'-5" while "a-5"
    // is left as it is.
    if (!safe.empty() && (safe[0] == '=' || safe[0] == '+' || safe[0] == '-' || safe[0] == '@')) safe.insert(0, "'");
    return safe;
}

std::size_t characters(std::string_view utf8) {
    std::size_t count = 0;
    // Each step advances by the length next_utf8 reports, so a character of several bytes counts
    // once: "é", two bytes, counts 1.
    for (std::size_t at = 0; at < utf8.size(); at += platform::next_utf8(utf8, at).length) ++count;
    return count;
}

// A table as lines of columns, each cell cut or padded to its column's width.
std::string table_text(const results::Table& table) {
    // Builds one output line from a function that gives each column's cell, so the heading and
    // every row are cut and padded the same way.
    const auto line = [&table](const auto& cell_of) {
        std::string text;
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const results::Column& column = table.columns[c];
            std::string cell = platform::visible_text(cell_of(c));
            const auto width = static_cast<std::size_t>(column.width);
            while (characters(cell) > width) cell.pop_back();
            while (!cell.empty() && (static_cast<unsigned char>(cell.back()) & 0xc0) == 0x80) cell.pop_back();
            // After the cutting, the padding brings the cell up to the column width; min keeps the
            // subtraction from wrapping. Numeric columns are padded on the left, so width 5 and
            // "42" give "   42".
            const std::string padding(width - std::min(width, characters(cell)), ' ');
            text += (c > 0 ? " " : "") + (column.numeric ? padding + cell : cell + padding);
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        // The padding spaces at the end have been dropped, so each line ends at its last visible
        // character.
        return text + "\n";
    };
    std::string text = line([&](std::size_t c) { return std::string(table.columns[c].heading); });
    // A row with fewer cells than there are columns gets empty cells for the missing ones, padded
    // like any other.
    for (const auto& row : table.rows) text += line([&](std::size_t c) { return c < row.size() ? row[c] : ""; });
    return text;
}

std::string csv_line(const std::vector<std::string>& cells) {
    std::string line;
    // Each cell is made visible and formula-proof first, then quoted as a CSV field and joined
    // with commas.
    for (const std::string& cell : cells) line += (line.empty() ? "" : ",") + banks::csv_field(safe_text(cell));
    return line + "\n";
}

std::string plays_csv(const std::vector<results::PlaySummary>& plays) {
    std::string csv = csv_line({"set", "kind", "title", "player", "started", "seconds", "questions", "right", "score"});
    // Seconds come from integer division of duration_ms, so 2999 ms is written as 2.
    for (const results::PlaySummary& p : plays)
        csv += csv_line({p.set.file, p.set.kind, p.set.title, p.player,
                         results::local_time_text(p.started_ms, p.utc_offset_minutes),
                         std::to_string(p.duration_ms / 1000), std::to_string(p.asked), std::to_string(p.right),
                         std::to_string(p.percent)});
    return csv;
}

std::string answers_csv(const std::vector<results::AnswerRow>& answers) {
    std::string csv =
        csv_line({"set", "player", "started", "turn", "position", "question_hash", "question", "right", "answered"});
    // right is written as 1 or 0; answered is written as the store gives it, through safe_text.
    for (const results::AnswerRow& a : answers)
        csv += csv_line({a.play.set.file, a.play.player,
                         results::local_time_text(a.play.started_ms, a.play.utc_offset_minutes), std::to_string(a.turn),
                         std::to_string(a.asked.position), a.asked.question_hash, a.asked.question,
                         a.asked.right ? "1" : "0", a.asked.answered});
    return csv;
}

// The plays per score band as a chart of # marks, the top band first.
std::string band_chart(const std::vector<results::PlaySummary>& plays) {
    const results::BandCounts counts = results::band_counts(plays);
    // largest is at least 1, so a chart with no plays never divides by zero. The fullest band gets
    // 40 marks and the others are scaled to it: with largest 10, a count of 3 gives 40*3/10 = 12
    // marks.
    const int largest = std::max(1, *std::max_element(counts.begin(), counts.end()));
    std::string chart;
    // Bands run from 9 down to 0, so the top band prints first; band_counts must hold ten entries.
    for (int band = 9; band >= 0; --band) {
        const int count = counts[static_cast<std::size_t>(band)];
        // Marks never exceed 40 because no count exceeds largest, so the spaces that follow line
        // the counts up in one column.
        const auto marks = static_cast<std::size_t>(results::rounded_quotient(40LL * count, largest));
        chart += results::band_label(band) + "  " + std::string(marks, '#') + std::string(40 - marks, ' ') + "  " +
                 std::to_string(count) + "\n";
    }
    return chart;
}

std::string set_report(results::Store& store, const results::PlayFilter& filter) {
    const std::vector<results::PlaySummary> plays = store.plays(filter);
    // An empty string tells run_results that no play matched the filter.
    if (plays.empty()) return "";
    std::string text;
    // The heading with the first play's title and kind and the band chart appear only when a set
    // was named; a player alone gets only the two tables.
    if (!filter.set_file.empty())
        text += safe_text(filter.set_file + "  " + plays.front().set.title + "  (" + plays.front().set.kind + ")") +
                "\n\n" + band_chart(plays) + "\n";
    return text + table_text(results::plays_table(plays)) + "\n" +
           table_text(results::questions_table(store.questions(filter)));
}

}  // namespace

int run_results(std::span<const std::string_view> args) {
    const ParsedArguments parsed = parse_arguments(args, results_options);
    if (!parsed.error.empty()) return fail("results: " + parsed.error);
    const Arguments& arguments = parsed.arguments;
    if (arguments.operands.size() > 1) return fail("results: one set at a time");
    const std::string set_argument = arguments.operands.empty() ? "" : arguments.operands.front();
    // Without SET, named_file is given "./any" so that its folder is the current one; the name it
    // yields goes unused, since set_file stays empty and every set matches.
    const NamedFile named = named_file(set_argument.empty() ? "./any" : set_argument);
    const results::PlayFilter filter{.set_file = set_argument.empty() ? "" : named.name,
                                     .player = arguments.value("--player").value_or("")};

    const platform::Environment environment = platform::environment_of_this_process();
    const results::Place place = results::place_to_read(environment, std::filesystem::absolute(named.folder.root()));
    // Results switched off in the environment end the command as a failure.
    if (place.kind == results::Place::Kind::off) return fail("results are off (OVANTER_RESULTS=off)");
    try {
        const std::unique_ptr<results::Store> store = results::open_to_read(place);
        // A store that does not exist yet is not an error: it is told, and ok is returned.
        if (!store) {
            tell("no play has been recorded yet in " + platform::visible_text(place.database.string()));
            return exit_status::ok;
        }
        std::string out;
        // --csv takes precedence, giving one row per answer with --questions and one row per play
        // otherwise. Without it, --questions gives the asked table, naming neither set nor player
        // gives the per-set table, and anything else gives the set report.
        if (arguments.has("--csv"))
            out = arguments.has("--questions") ? answers_csv(store->answers(filter)) : plays_csv(store->plays(filter));
        else if (arguments.has("--questions")) out = table_text(results::asked_table(store->answers(filter)));
        else if (filter.set_file.empty() && filter.player.empty()) out = table_text(results::sets_table(store->sets()));
        else out = set_report(*store, filter);
        // An empty output is told, and the exit status still comes from print.
        if (out.empty())
            tell("no plays of " + platform::visible_text(filter.set_file.empty() ? filter.player : filter.set_file));
        return print(out) ? exit_status::ok : exit_status::failure;
    } catch (const results::ResultsError& e) {
        return fail(std::string("results: ") + e.what());
    }
}

}  // namespace ovanset
