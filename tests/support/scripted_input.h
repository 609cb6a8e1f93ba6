// Input for tests: a script of key codes and mouse button changes on a virtual clock.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "platform/input.h"
#include "support/virtual_clock.h"

namespace platform {

// Thrown when the program waits for a key that the script does not have: a test
// that runs dry fails instead of hanging.
class ScriptExhausted : public std::runtime_error {
public:
    ScriptExhausted() : std::runtime_error("the key script ran dry") {}
};

class ScriptedInput final : public Input {
public:
    explicit ScriptedInput(VirtualClock& clock) : clock_(clock) {}

    // Keys pressed one by one as the program looks for them, in order; a flush never
    // drops them, since they are typed after it.
    ScriptedInput& type(std::initializer_list<std::uint8_t> codes);
    ScriptedInput& type(std::uint8_t code) { return type({code}); }
    ScriptedInput& type_text(std::string_view text);
    // Keys already in the type-ahead buffer: a flush or a mouse reset drops them.
    ScriptedInput& type_ahead(std::initializer_list<std::uint8_t> codes);
    // A key pressed when the virtual clock reaches at_ms; once due it is type-ahead.
    ScriptedInput& type_at(std::uint64_t at_ms, std::uint8_t code);
    // Buttons held down from at_ms until changed again (0 releases them).
    ScriptedInput& hold_buttons_at(std::uint64_t at_ms, int buttons);
    // A step run when the program, having read the keys before it, next reads or looks
    // for a key: it may look at the screen, and what it types or adds comes next, before
    // the rest of the script.
    using Step = std::function<void(ScriptedInput&)>;
    // The mouse, pressed in order as keys are: a left click on a cell of the screen, the
    // pointer moved onto a cell (one movement code), the wheel turned up or down.
    ScriptedInput& click_at(int column, int row);
    ScriptedInput& point_at(int column, int row);
    ScriptedInput& wheel(bool up, int column = 1, int row = 1);
    ScriptedInput& then(Step step);

    std::uint8_t wait_key() override;
    bool key_waiting() override;
    int mouse_buttons() override;
    void mouse_reset() override;
    void drop_pointer_motion() override;
    void flush() override;
    bool mouse_present() const override { return true; }
    PointerReport last_pointer() const override { return last_pointer_; }

    // Keys the program has not read yet, and steps it has not reached.
    std::size_t pending() const;

private:
    struct Event {
        std::uint64_t at_ms;
        bool is_buttons;
        int value;
        bool flushable = false;
        Step step = {};
        PointerReport pointer = {};
    };
    void apply_due_buttons();
    // Runs the step at the front of the script; false when a key or button change is next.
    bool run_front_step();
    void drop_due_type_ahead(bool mouse_only);

    VirtualClock& clock_;
    std::deque<Event> events_;
    int buttons_ = 0;
    PointerReport last_pointer_{};
};

}  // namespace platform
