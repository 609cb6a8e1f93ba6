#include "support/scripted_input.h"

#include <algorithm>

#include "platform/keys.h"

namespace platform {

ScriptedInput& ScriptedInput::type(std::initializer_list<std::uint8_t> codes) {
    for (const std::uint8_t code : codes) events_.push_back({0, false, code});
    return *this;
}

ScriptedInput& ScriptedInput::type_text(std::string_view text) {
    for (const char c : text) events_.push_back({0, false, static_cast<std::uint8_t>(c)});
    return *this;
}

ScriptedInput& ScriptedInput::type_ahead(std::initializer_list<std::uint8_t> codes) {
    for (const std::uint8_t code : codes) events_.push_back({0, false, code, true});
    return *this;
}

ScriptedInput& ScriptedInput::type_at(std::uint64_t at_ms, std::uint8_t code) {
    events_.push_back({at_ms, false, code, true});
    return *this;
}

ScriptedInput& ScriptedInput::hold_buttons_at(std::uint64_t at_ms, int buttons) {
    events_.push_back({at_ms, true, buttons});
    return *this;
}

ScriptedInput& ScriptedInput::click_at(int column, int row) {
    events_.push_back({0, false, keys::left_button, false, {}, {PointerAction::button, column, row}});
    return *this;
}

ScriptedInput& ScriptedInput::point_at(int column, int row) {
    events_.push_back({0, false, keys::mouse_down, false, {}, {PointerAction::moved, column, row}});
    return *this;
}

ScriptedInput& ScriptedInput::wheel(bool up, int column, int row) {
    const std::uint8_t code = up ? keys::mouse_up : keys::mouse_down;
    events_.push_back({0, false, code, false, {}, {PointerAction::wheel, column, row}});
    return *this;
}

ScriptedInput& ScriptedInput::then(Step step) {
    events_.push_back({0, false, 0, false, std::move(step)});
    return *this;
}

bool ScriptedInput::run_front_step() {
    if (events_.empty() || !events_.front().step) return false;
    const Step step = std::move(events_.front().step);
    events_.pop_front();
    std::deque<Event> rest;
    rest.swap(events_);
    step(*this);
    events_.insert(events_.end(), rest.begin(), rest.end());
    return true;
}

void ScriptedInput::apply_due_buttons() {
    while (!events_.empty() && events_.front().is_buttons && events_.front().at_ms <= clock_.now_ms()) {
        buttons_ = events_.front().value;
        events_.pop_front();
    }
}

std::uint8_t ScriptedInput::wait_key() {
    for (;;) {
        apply_due_buttons();
        if (events_.empty()) throw ScriptExhausted();
        const Event next = events_.front();
        clock_.sleep_until_ms(next.at_ms);
        if (next.is_buttons || run_front_step()) continue;
        events_.pop_front();
        last_pointer_ = next.pointer;
        return static_cast<std::uint8_t>(next.value);
    }
}

bool ScriptedInput::key_waiting() {
    do apply_due_buttons();
    while (run_front_step());
    return !events_.empty() && !events_.front().is_buttons && events_.front().at_ms <= clock_.now_ms();
}

int ScriptedInput::mouse_buttons() {
    apply_due_buttons();
    return buttons_;
}

void ScriptedInput::drop_due_type_ahead(bool mouse_only) {
    apply_due_buttons();
    while (!events_.empty()) {
        const Event& next = events_.front();
        const bool droppable = !next.is_buttons && next.flushable && next.at_ms <= clock_.now_ms() &&
                               (!mouse_only || keys::is_mouse_code(static_cast<std::uint8_t>(next.value)));
        if (!droppable) return;
        events_.pop_front();
    }
}

void ScriptedInput::mouse_reset() {
    // A driver reset forgets the buttons and the presses not read yet.
    buttons_ = 0;
    drop_due_type_ahead(true);
}

void ScriptedInput::drop_pointer_motion() {
    // The movements due now, typed or typed ahead, up to the next key or button.
    apply_due_buttons();
    while (!events_.empty() && !events_.front().is_buttons && events_.front().at_ms <= clock_.now_ms() &&
           keys::is_pointer_motion(static_cast<std::uint8_t>(events_.front().value))) {
        events_.pop_front();
    }
}

void ScriptedInput::flush() { drop_due_type_ahead(false); }

std::size_t ScriptedInput::pending() const {
    return static_cast<std::size_t>(
        std::count_if(events_.begin(), events_.end(), [](const Event& e) { return !e.is_buttons; }));
}

}  // namespace platform
