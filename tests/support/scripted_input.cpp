/*
 * Turns script steps into InputEvents and serves them through the Input interface from one deque
 * of entries in script order. Each entry is an event, a timed change of held buttons, or a step
 * callback. wait_event sleeps the virtual clock up to the front entry's time, button changes take
 * effect once their time has passed, and steps run when they reach the front so that what they add
 * comes before the rest. Flushes and mouse resets drop only due, flushable entries at the front
 * and stop at the first entry that is not one.
 */
#include "support/scripted_input.h"

#include <algorithm>

#include "platform/terminal/cp437.h"

namespace platform {

// Only the low byte of code counts: 127 becomes Backspace, anything below 32 becomes the control
// key for that code (13 gives control_key(13)), and anything else becomes a character whose code
// point is the byte's code page 437 glyph, with the byte kept beside it.
Typed::Typed(int code) {
    const auto byte = static_cast<std::uint8_t>(code);
    if (byte == 127) event = InputEvent::of_key(Key::backspace);
    else if (byte < 32) event = InputEvent::of_key(control_key(byte));
    else event = {.kind = InputEvent::Kind::character, .code_point = cp437_to_unicode(byte), .cp437 = byte};
}

InputEvent mouse_press(int column, int row, MouseButton button) {
    return InputEvent::of_mouse({MouseAction::press, button, column, row});
}

InputEvent mouse_release(int column, int row, MouseButton button) {
    return InputEvent::of_mouse({MouseAction::release, button, column, row});
}

InputEvent mouse_motion(int column, int row) {
    return InputEvent::of_mouse({MouseAction::motion, MouseButton::none, column, row});
}

InputEvent mouse_wheel(bool up, int column, int row) {
    return InputEvent::of_mouse({up ? MouseAction::wheel_up : MouseAction::wheel_down, MouseButton::none, column, row});
}

ScriptedInput& ScriptedInput::type(std::initializer_list<Typed> steps) {
    for (const Typed& step : steps) entries_.push_back({.event = step.event});
    return *this;
}

ScriptedInput& ScriptedInput::type(const Script& steps) {
    for (const Typed& step : steps) entries_.push_back({.event = step.event});
    return *this;
}

ScriptedInput& ScriptedInput::type_text(std::string_view text) {
    // The cast to unsigned char makes bytes above 127 reach Typed as 128 to 255 and not as
    // negative ints.
    for (const char c : text) entries_.push_back({.event = Typed(static_cast<unsigned char>(c)).event});
    return *this;
}

ScriptedInput& ScriptedInput::type_text(std::u32string_view text) {
    for (const char32_t c : text) entries_.push_back({.event = InputEvent::of_character(c)});
    return *this;
}

ScriptedInput& ScriptedInput::type_ahead(std::initializer_list<Typed> steps) {
    for (const Typed& step : steps) entries_.push_back({.event = step.event, .flushable = true});
    return *this;
}

ScriptedInput& ScriptedInput::type_at(std::uint64_t at_ms, Typed step) {
    entries_.push_back({.at_ms = at_ms, .event = step.event, .flushable = true});
    return *this;
}

ScriptedInput& ScriptedInput::hold_buttons_at(std::uint64_t at_ms, int buttons) {
    entries_.push_back({.at_ms = at_ms, .is_buttons = true, .buttons = buttons});
    return *this;
}

ScriptedInput& ScriptedInput::then(Step step) {
    entries_.push_back({.step = std::move(step)});
    return *this;
}

bool ScriptedInput::run_front_step() {
    if (entries_.empty() || !entries_.front().step) return false;
    // The step is moved out and popped before it runs, and the rest of the script is swapped
    // aside, so anything the step types lands in an empty deque. Appending the rest afterwards
    // puts the step's input ahead of it.
    const Step step = std::move(entries_.front().step);
    entries_.pop_front();
    std::deque<Entry> rest;
    rest.swap(entries_);
    step(*this);
    entries_.insert(entries_.end(), rest.begin(), rest.end());
    return true;
}

void ScriptedInput::apply_due_buttons() {
    // Only button changes at the very front are applied, so a change queued behind an unread event
    // waits for that event even if its time has passed.
    while (!entries_.empty() && entries_.front().is_buttons && entries_.front().at_ms <= clock_.now_ms()) {
        buttons_ = entries_.front().buttons;
        entries_.pop_front();
    }
}

InputEvent ScriptedInput::wait_event() {
    for (;;) {
        apply_due_buttons();
        if (entries_.empty()) throw ScriptExhausted();
        // The front entry is copied because running a step or popping replaces it. Sleeping to a
        // time already passed does nothing. A button entry is applied on the next pass, now that
        // the clock has reached its time. An empty script throws ScriptExhausted so the test does
        // not hang.
        const Entry next = entries_.front();
        clock_.sleep_until_ms(next.at_ms);
        if (next.is_buttons || run_front_step()) continue;
        entries_.pop_front();
        return next.event;
    }
}

bool ScriptedInput::event_waiting() {
    do apply_due_buttons();
    while (run_front_step());
    // Steps are run first, so input they add counts as waiting. Untimed entries have at_ms 0 and
    // are therefore always due.
    return !entries_.empty() && due(entries_.front());
}

int ScriptedInput::mouse_buttons() {
    apply_due_buttons();
    return buttons_;
}

void ScriptedInput::drop_due_type_ahead(bool mouse_only) {
    apply_due_buttons();
    while (!entries_.empty()) {
        const Entry& next = entries_.front();
        // A button entry is never due, so it stops the drop too. Plain type() input is not
        // flushable and stops it as well, protecting every entry behind it.
        const bool droppable = due(next) && next.flushable && !next.step && (!mouse_only || next.event.is_mouse());
        if (!droppable) return;
        entries_.pop_front();
    }
}

void ScriptedInput::mouse_reset() {
    // A driver reset forgets the buttons and the mouse events not read yet.
    buttons_ = 0;
    drop_due_type_ahead(true);
}

void ScriptedInput::drop_pointer_motion() {
    // The mouse events other than presses due now, made or waiting, up to the next input
    // that ends a wait.
    apply_due_buttons();
    // Flushability is not checked here, so motion, release and wheel events made with type() are
    // dropped too. The loop stops at the first press, key, step or entry that is not due.
    while (!entries_.empty() && due(entries_.front()) && !entries_.front().step && entries_.front().event.is_mouse() &&
           !entries_.front().event.is_press()) {
        entries_.pop_front();
    }
}

void ScriptedInput::flush() { drop_due_type_ahead(false); }

// Counts both events and steps; button changes are left out.
std::size_t ScriptedInput::pending() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.is_buttons; }));
}

}  // namespace platform
