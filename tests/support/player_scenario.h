// A player scenario: a seeded session on scripted keys, the virtual clock, a recording
// speaker and a temporary directory holding set files, with a key script that can copy
// the screen, or read it and answer, at any point. A test writes its set, scripts the
// keys, runs a player on the session and looks at the copies, the files and the tones.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "screen/console.h"
#include "sets/quiz_set_files.h"
#include "support/test_machine.h"

namespace testing_support {

// Script steps besides input.
enum class Marker : std::uint8_t {
    take_snapshot,  // copies the screen
    answer_screen,  // reads the screen and types what the answer gives
};
inline constexpr Marker take_snapshot = Marker::take_snapshot;
inline constexpr Marker answer_screen = Marker::answer_screen;

// One step of a scenario's script: input, written as platform::Typed is (a key, a
// character, an event), or a marker.
struct ScriptStep {
    ScriptStep(platform::Key key) : input(key) {}
    ScriptStep(int code) : input(code) {}
    ScriptStep(const platform::InputEvent& event) : input(event) {}
    ScriptStep(const platform::Typed& typed) : input(typed) {}
    ScriptStep(Marker m) : input(platform::Key::none), marker(m) {}
    platform::Typed input;
    std::optional<Marker> marker;
};
using ScriptSteps = std::vector<ScriptStep>;

// The steps an answer_screen step is replaced by, for the screen as the program shows it.
using ScreenAnswer = std::function<ScriptSteps(const screen::Console&)>;

class PlayerScenario {
public:
    explicit PlayerScenario(std::uint32_t seed = 4242);
    PlayerScenario(const PlayerScenario&) = delete;
    PlayerScenario& operator=(const PlayerScenario&) = delete;

    // Appends steps to the script, in order; each runs when the program reads or looks
    // for its next key.
    void add(std::initializer_list<ScriptStep> steps) { add(ScriptSteps(steps)); }
    void add(const ScriptSteps& steps);
    // The characters of text, typed one by one.
    void add_text(const std::string& text);
    // The characters of text, then Enter.
    void add_line(const std::string& text);
    void set_answer(ScreenAnswer answer) { answer_ = std::move(answer); }
    // From a player's menu to its first question or page: Play, the count line and Enter,
    // and a key for the introduction when there is one.
    void start_play(const std::string& count_line, bool with_intro = false);

    // Keys not read and steps not reached yet.
    std::size_t pending() const { return tm.keys.pending(); }

    // A set file of the kind in the temporary directory: the header, then the questions
    // (each of the kind's record type).
    void write_set(const std::string& name, sets::SetKind kind, const sets::SetHeader& header,
                   const std::vector<sets::QuestionRecord>& questions);

    // The screen copies, in the order taken, with where the cursor stood and how it
    // looked at each, and their cells.
    struct Cursor {
        int x = 0;
        int y = 0;
        platform::CursorShape shape{};
    };
    std::vector<platform::CellGrid> snapshots;
    std::vector<Cursor> cursors;
    const platform::CellGrid& snapshot(std::size_t index) const { return snapshots.at(index); }
    std::string text(std::size_t snapshot, int y, int x1 = 1, int x2 = screen::columns) const;
    std::uint8_t attr(std::size_t snapshot, int x, int y) const;
    std::uint8_t ch(std::size_t snapshot, int x, int y) const;
    // The final comment on the score panel's top row, without the blanks around it.
    std::string final_comment(std::size_t snapshot) const;
    // Cells of the score bar's track (row 20) that are filled.
    int bar_cells(std::size_t snapshot) const;
    // Tones of the pitch the speaker was told to sound; the right-answer beeps (220 Hz)
    // and the wrong-answer buzz (200 Hz) every player sounds.
    int tones_of(unsigned hz) const;
    int beeps() const { return tones_of(220); }
    int buzz_tones() const { return tones_of(200); }

    TestMachine tm;
    screen::Session& session = tm.session;

private:
    ScreenAnswer answer_;
};

}  // namespace testing_support
