/*
 * Builds a scripted player session. Steps go into the scripted input either as keys or as
 * callbacks that run when the program reaches them, so snapshots and screen answers see the
 * console at that moment. The read-back helpers index the stored snapshots, and tones_of counts
 * the speaker's log.
 */
#include "support/player_scenario.h"

#include <algorithm>

#include "platform/keys.h"
#include "support/screen_check.h"
#include "text/text.h"

namespace testing_support {

PlayerScenario::PlayerScenario(std::uint32_t seed) : tm(seed) {}

void PlayerScenario::add(const ScriptSteps& steps) {
    for (const ScriptStep& step : steps) {
        if (step.marker == take_snapshot) {
            // The copy is deferred into the input script, so it shows the screen when the program
            // asks for this step, not when the test wrote it.
            tm.keys.then([this](platform::ScriptedInput&) {
                const screen::Console& con = session.console;
                snapshots.push_back(con.visible());
                cursors.push_back({con.cursor_x(), con.cursor_y(), con.cursor_shape()});
            });
        } else if (step.marker == answer_screen) {
            // This calls answer_ on the current console and feeds the steps it returns through
            // add, so they may hold markers too. set_answer must come first, because an empty
            // std::function throws when called.
            tm.keys.then([this](platform::ScriptedInput&) { add(answer_(session.console)); });
        } else {
            tm.keys.type(step.input);
        }
    }
}

void PlayerScenario::add_text(const std::string& text) { tm.keys.type_text(text); }

// The sequence is Enter for Play, the count line and Enter, then 'x' only when an introduction
// page follows.
void PlayerScenario::start_play(const std::string& count_line, bool with_intro) {
    add({keys::enter});
    add_line(count_line);
    if (with_intro) add({'x'});
}

void PlayerScenario::add_line(const std::string& text) {
    tm.keys.type_text(text);
    tm.keys.type(keys::enter);
}

void PlayerScenario::write_set(const std::string& name, sets::SetKind kind, const sets::SetHeader& header,
                               const std::vector<sets::QuestionRecord>& questions) {
    // Writes the header block, the intro block, then the questions numbered from 1 in vector
    // order, and closes the file.
    sets::SetFile file = sets::open_source_file(tm.files, name, kind);
    sets::write_header_block(file, header);
    sets::write_intro_block(file, header);
    for (std::size_t k = 0; k < questions.size(); ++k)
        sets::write_question(file, static_cast<std::int32_t>(k + 1), questions[k]);
    file.close();
}

std::string PlayerScenario::text(std::size_t snapshot, int y, int x1, int x2) const {
    return row_text(snapshots.at(snapshot), y, x1, x2);
}

std::uint8_t PlayerScenario::attr(std::size_t snapshot, int x, int y) const {
    return cell_at(snapshots.at(snapshot), x, y).attr;
}

std::uint8_t PlayerScenario::ch(std::size_t snapshot, int x, int y) const {
    return cell_at(snapshots.at(snapshot), x, y).ch;
}

// Reads columns 4 to 76 of row 19 and strips blanks on both sides; a row of only blanks gives an
// empty string.
std::string PlayerScenario::final_comment(std::size_t snapshot) const {
    const std::string row = text(snapshot, 19, 4, 76);
    const std::size_t first = row.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text::trim_right(row.substr(first), ' ');
}

// Columns 18 to 66 make 49 cells; only the full block character counts, so a partly drawn cell
// adds nothing.
int PlayerScenario::bar_cells(std::size_t snapshot) const {
    constexpr std::uint8_t full_block = 219;
    int cells = 0;
    for (int x = 18; x <= 66; ++x) cells += ch(snapshot, x, 20) == full_block ? 1 : 0;
    return cells;
}

// Only tone events with exactly this pitch count; off and clip events are ignored.
int PlayerScenario::tones_of(unsigned hz) const {
    const auto& events = tm.speaker.events();
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) {
        return e.kind == platform::RecordingSpeaker::Kind::tone && e.hz == hz;
    }));
}

}  // namespace testing_support
