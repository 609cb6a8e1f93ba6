// A scripted session: the program's code run on a test machine (virtual clock, recording
// speaker and shell, a temporary directory) with its input written as a script of keys,
// characters, mouse events and clock steps, and shots of the screen taken at chosen points
// of it. Players, editors and the whole program are run the same way: a test writes the
// script, runs the code on `session`, then reads the shots with screen_shows, the files
// and the tones.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input.h"
#include "support/screen_check.h"
#include "support/scripted_input.h"
#include "support/test_machine.h"

namespace testing_support {

class ScriptedSession;
// Reads the screen as the program shows it and scripts what comes next.
using ScreenAnswer = std::function<void(ScriptedSession&)>;

class ScriptedSession {
public:
    // The session's random generator starts from seed.
    explicit ScriptedSession(std::uint32_t seed = 4242);
    ScriptedSession(const ScriptedSession&) = delete;
    ScriptedSession& operator=(const ScriptedSession&) = delete;

    // Steps of the script, made in order as the program reads or looks for its input.
    // Keys, characters ('x', or a code page 437 byte) and mouse events:
    ScriptedSession& keys(std::initializer_list<platform::Typed> steps);
    ScriptedSession& keys(const platform::Script& steps);
    // The characters of text, one by one; with line, then Enter.
    ScriptedSession& text(std::string_view typed);
    ScriptedSession& line(std::string_view typed);
    // The mouse on a cell: a left click, the pointer moved there, the wheel turned.
    ScriptedSession& click(int column, int row);
    ScriptedSession& point(int column, int row);
    ScriptedSession& wheel(bool up, int column = 1, int row = 1);
    // The clock: input that arrives when the virtual clock reaches at_ms, and buttons
    // held down from at_ms until changed again (0 releases them).
    ScriptedSession& at_ms(std::uint64_t at_ms, platform::Typed step);
    ScriptedSession& hold_buttons_at(std::uint64_t at_ms, int buttons);
    // A shot of the screen as it stands when the program comes to the next step.
    ScriptedSession& shot();
    // Reads the screen at this point: the answer scripts what comes next, before the rest
    // of the script. Without one, the answer set_answer gave.
    ScriptedSession& answer(ScreenAnswer answer);
    ScriptedSession& answer();
    void set_answer(ScreenAnswer answer) { answer_ = std::move(answer); }

    // The shots, in the order taken.
    std::vector<Shot> shots;
    const Shot& shot_at(std::size_t index) const { return shots.at(index); }

    // Input not read and steps not reached yet.
    std::size_t pending() const { return tm.keys.pending(); }
    bool all_keys_read() const { return pending() == 0; }

    // Tones of the pitch the speaker was told to sound; the right-answer beeps (220 Hz)
    // and the wrong-answer buzz (200 Hz).
    int tones_of(unsigned hz) const;
    int beeps() const { return tones_of(220); }
    int buzz_tones() const { return tones_of(200); }

    // Files in the temporary directory the program works in; names sorted.
    std::vector<std::uint8_t> file(const std::string& name) const { return tm.dir.read(name); }
    void write_file(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        tm.dir.write(name, bytes);
    }
    std::vector<std::string> names() const;

    TestMachine tm;
    screen::Session& session = tm.session;
    screen::Console& con = tm.con;

private:
    ScreenAnswer answer_;
};

// What an answer reads off the screen to decide its input: row y from column left to
// column right, without the blanks after it. Tests check the screen with screen_shows.
std::string answer_text(const screen::Console& con, int left, int y, int right);

}  // namespace testing_support
