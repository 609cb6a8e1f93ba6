/*
 * Builds the results record of a play. turn_of turns each answered question into a Turn with its
 * hash and one-line text. record_finished_play gathers the set's identity, the player, the start
 * and length, the counts, the score and the band, and writes them; a failure comes back as a line
 * that show_recording_failure puts on the final screen.
 */
#include "play/play_record.h"

#include <algorithm>

#include "platform/terminal/cp437.h"
#include "play/score.h"
#include "results/results_place.h"
#include "screen/draw.h"
#include "text/text.h"

namespace play {

using screen::Colour;

namespace {

std::string_view kind_name(sets::SetKind kind) {
    switch (kind) {
        case sets::SetKind::quiz: return "quiz";
        case sets::SetKind::test: return "test";
        case sets::SetKind::multiple_choice: return "multiple choice";
    }
    // Reached only by a value outside the three named kinds, which then reads as a quiz.
    return "quiz";
}

// Set texts are code page 437 with trailing blanks; the record keeps them as UTF-8.
std::string as_text(std::string_view cp437) { return platform::cp437_to_utf8(text::trim_right(cp437, ' ')); }

// A question as one line: a quiz question's text, or the non-blank lines of a test or
// multiple-choice question joined by a blank.
std::string question_text(const sets::QuizRecord& quiz) { return as_text(quiz.question); }

// Used for every record with question_lines. A QuizRecord takes the plain overload above, because
// a non-template is preferred on an equal match. Lines "What is", "  ", "2+2?" give "What is
// 2+2?".
template <typename Record>
std::string question_text(const Record& record) {
    std::string text;
    for (const std::string& line : record.question_lines) {
        if (text::is_blank(line)) continue;
        if (!text.empty()) text += ' ';
        text += as_text(line);
    }
    return text;
}

constexpr std::string_view failure_prefix = "Result not recorded: ";

}  // namespace

results::Turn turn_of(const sets::QuestionRecord& question, int position, const Answer& answer) {
    // visit calls the question_text overload that fits the record's alternative.
    const std::string text = std::visit([](const auto& record) { return question_text(record); }, question);
    return {position, sets::question_hash(question), text, answer.right, as_text(answer.given)};
}

PlayStart start_of_play(screen::Session& session) {
    return {session.machine().clock.calendar_now(), session.console.now_ms()};
}

std::string record_finished_play(screen::Session& session, const sets::SetFile& file, const sets::SetHeader& header,
                                 const PlayStart& start, const std::vector<results::Turn>& turns) {
    const platform::Machine& machine = session.machine();
    results::PlayRecord play;
    play.set = {file.path().filename().string(), std::string(kind_name(file.kind())), as_text(header.title)};
    play.player = results::player_name(machine.environment);
    play.started_ms = start.calendar.utc_ms;
    play.utc_offset_minutes = start.calendar.utc_offset_minutes;
    // The length is measured on the console's millisecond clock, apart from the calendar time
    // stored above.
    play.duration_ms = static_cast<std::int64_t>(session.console.now_ms() - start.clock_ms);
    play.asked = static_cast<int>(turns.size());
    // The score and the band come from the same percent helpers as the final comment, so the
    // record's band matches what the player sees.
    play.right = static_cast<int>(std::count_if(turns.begin(), turns.end(), [](const auto& t) { return t.right; }));
    play.percent = score_percent(play.asked, play.right);
    play.band = comment_band(play.percent);
    play.turns = turns;
    // Any std::exception from finding the place or writing the record becomes "Result not
    // recorded: " plus its message. An empty string is the success signal.
    try {
        results::record_play(results::place_to_record(machine.environment, machine.files.root()), play);
        return {};
    } catch (const std::exception& e) {
        return std::string(failure_prefix) + e.what();
    }
}

void show_recording_failure(screen::Console& con, std::string_view failure) {
    // The message is turned back into code page 437 for the console, then centred in
    // screen::columns - 2 cells from column 2 on row 25.
    const std::string line = platform::utf8_to_cp437(failure);
    screen::write_at(con, 2, 25, {Colour::red, Colour::cyan}, text::centre_text(line, screen::columns - 2, ' '));
}

}  // namespace play
