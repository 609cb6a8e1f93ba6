/*
 * Forwards the builder calls to the test machine's ScriptedInput, and queues shot and answer as
 * steps that run once the program reaches them. Helper methods count speaker tones and list the
 * working directory.
 */
#include "support/scripted_session.h"

#include <algorithm>

#include "platform/keys.h"
#include "text/text.h"

namespace testing_support {

ScriptedSession::ScriptedSession(std::uint32_t seed) : tm(seed) {}

ScriptedSession& ScriptedSession::keys(std::initializer_list<platform::Typed> steps) {
    tm.keys.type(steps);
    return *this;
}

ScriptedSession& ScriptedSession::keys(const platform::Script& steps) {
    tm.keys.type(steps);
    return *this;
}

ScriptedSession& ScriptedSession::text(std::string_view typed) {
    tm.keys.type_text(typed);
    return *this;
}

ScriptedSession& ScriptedSession::line(std::string_view typed) { return text(typed).keys({keys::enter}); }

ScriptedSession& ScriptedSession::click(int column, int row) {
    tm.keys.click_at(column, row);
    return *this;
}

ScriptedSession& ScriptedSession::point(int column, int row) {
    tm.keys.point_at(column, row);
    return *this;
}

ScriptedSession& ScriptedSession::wheel(bool up, int column, int row) {
    tm.keys.wheel(up, column, row);
    return *this;
}

ScriptedSession& ScriptedSession::at_ms(std::uint64_t at_ms, platform::Typed step) {
    tm.keys.type_at(at_ms, step);
    return *this;
}

ScriptedSession& ScriptedSession::hold_buttons_at(std::uint64_t at_ms, int buttons) {
    tm.keys.hold_buttons_at(at_ms, buttons);
    return *this;
}

ScriptedSession& ScriptedSession::shot() {
    tm.keys.then([this](platform::ScriptedInput&) {
        // The step captures this, so the session must outlive the run. The shot records the
        // visible cells and cursor as they stand when the program next reads or looks for input.
        shots.push_back({con.visible(), {con.cursor_x(), con.cursor_y(), con.cursor_shape()}});
    });
    return *this;
}

ScriptedSession& ScriptedSession::answer(ScreenAnswer answer) {
    tm.keys.then([this, answer = std::move(answer)](platform::ScriptedInput&) { answer(*this); });
    return *this;
}

ScriptedSession& ScriptedSession::answer() {
    // answer_ is read when the step runs and not when it is queued, so set_answer only needs to
    // come before the run.
    tm.keys.then([this](platform::ScriptedInput&) { answer_(*this); });
    return *this;
}

int ScriptedSession::tones_of(unsigned hz) const {
    const auto& events = tm.speaker.events();
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) {
        return e.kind == platform::RecordingSpeaker::Kind::tone && e.hz == hz;
    }));
}

std::vector<std::string> ScriptedSession::names() const {
    std::vector<std::string> names = tm.files.find("*", true);
    // The names are sorted so tests do not depend on the order in which the directory lists them.
    std::sort(names.begin(), names.end());
    return names;
}

std::string answer_text(const screen::Console& con, int left, int y, int right) {
    std::string out;
    for (int x = left; x <= right; ++x)
        out.push_back(
            static_cast<char>(con.visible().at(static_cast<std::size_t>((y - 1) * screen::columns + x - 1)).ch));
    return text::trim_right(out, ' ');
}

}  // namespace testing_support
