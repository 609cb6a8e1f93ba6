// Input for tests: a script of keys, characters, mouse events and button changes on a
// virtual clock.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/input.h"
#include "support/virtual_clock.h"

namespace platform {

// Thrown when the program waits for input that the script does not have: a test that
// runs dry fails instead of hanging.
class ScriptExhausted : public std::runtime_error {
public:
    ScriptExhausted() : std::runtime_error("the input script ran dry") {}
};

// Events and keys in test messages, as describe() tells them.
inline void PrintTo(const InputEvent& event, std::ostream* os) { *os << describe(event); }
inline void PrintTo(Key key, std::ostream* os) { *os << describe(InputEvent::of_key(key)); }

// One step of a script, written as a key (keys::enter), a character ('x', or a code page
// 437 byte such as 0x82 for "é") or any event. A number below 32, or 127, is the key a
// terminal sends that control code for (13 Enter, 8 Backspace, 7 Ctrl-G ...).
struct Typed {
    Typed(Key key) : event(InputEvent::of_key(key)) {}
    Typed(int code);
    Typed(const InputEvent& e) : event(e) {}
    InputEvent event;
};

// The events of the mouse at a cell of the screen.
InputEvent mouse_press(int column, int row, MouseButton button = MouseButton::left);
InputEvent mouse_release(int column, int row, MouseButton button = MouseButton::left);
InputEvent mouse_motion(int column, int row);
InputEvent mouse_wheel(bool up, int column = 1, int row = 1);

// An input with its name, for suites run over a few inputs.
struct NamedInput {
    const char* name;
    Typed input;
};
// Esc, and the right mouse button that means the same everywhere.
inline NamedInput esc_key() { return {"Esc", Key::esc}; }
inline NamedInput right_button() { return {"RightButton", mouse_press(1, 1, MouseButton::right)}; }

using Script = std::vector<Typed>;

class ScriptedInput final : public Input {
public:
    explicit ScriptedInput(VirtualClock& clock) : clock_(clock) {}

    // Input made one by one as the program looks for it, in order; a flush never drops
    // it, since it comes after it.
    ScriptedInput& type(std::initializer_list<Typed> steps);
    ScriptedInput& type(Typed step) { return type({step}); }
    ScriptedInput& type(const Script& steps);
    // Each byte a character of code page 437 (or the control key of its code).
    ScriptedInput& type_text(std::string_view text);
    // Characters as a terminal sends them: any Unicode character, also those that code
    // page 437 lacks.
    ScriptedInput& type_text(std::u32string_view text);
    // Input already waiting: a flush drops it, a mouse reset its mouse events.
    ScriptedInput& type_ahead(std::initializer_list<Typed> steps);
    // Input made when the virtual clock reaches at_ms; once due it is waiting input.
    ScriptedInput& type_at(std::uint64_t at_ms, Typed step);
    // Buttons held down from at_ms until changed again (0 releases them).
    ScriptedInput& hold_buttons_at(std::uint64_t at_ms, int buttons);
    // The mouse, made in order as the rest: a left click (the press) on a cell of the
    // screen, the pointer moved onto a cell, the wheel turned up or down.
    ScriptedInput& click_at(int column, int row) { return type(mouse_press(column, row)); }
    ScriptedInput& point_at(int column, int row) { return type(mouse_motion(column, row)); }
    ScriptedInput& wheel(bool up, int column = 1, int row = 1) { return type(mouse_wheel(up, column, row)); }
    // A step run when the program, having read the input before it, next reads or looks
    // for input: it may look at the screen, and what it types or adds comes next, before
    // the rest of the script.
    using Step = std::function<void(ScriptedInput&)>;
    ScriptedInput& then(Step step);

    InputEvent wait_event() override;
    bool event_waiting() override;
    int mouse_buttons() override;
    void mouse_reset() override;
    void drop_pointer_motion() override;
    void flush() override;
    bool mouse_present() const override { return true; }

    // Input the program has not read yet, and steps it has not reached.
    std::size_t pending() const;

private:
    struct Entry {
        std::uint64_t at_ms = 0;
        bool is_buttons = false;
        int buttons = 0;
        InputEvent event{};
        bool flushable = false;
        Step step = {};
    };
    void apply_due_buttons();
    // Runs the step at the front of the script; false when input or a button change is next.
    bool run_front_step();
    bool due(const Entry& entry) const { return !entry.is_buttons && entry.at_ms <= clock_.now_ms(); }
    void drop_due_type_ahead(bool mouse_only);

    VirtualClock& clock_;
    std::deque<Entry> entries_;
    int buttons_ = 0;
};

}  // namespace platform
