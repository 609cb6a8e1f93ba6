#include "screen/timing.h"

#include <algorithm>

#include "screen/widget_input.h"

namespace screen {

namespace {

// How late a delay may begin after the previous deadline and still count from it: the
// time the program takes between two delays of one run, plus the kernel's wake-up
// latency on a busy machine, so that a tune keeps its beat.
constexpr std::uint64_t chain_tolerance_ms = 10;
constexpr unsigned longest_delay_ms = 0xFFFF;

constexpr std::uint32_t wait_step_ms = 100;
constexpr unsigned lowest_tone_hz = 18;
constexpr unsigned beep_hz = 220;
constexpr unsigned beep_ms = 200;

}  // namespace

platform::InputEvent read_key_or_button(Console& con) {
    for (;;) {
        const platform::InputEvent event = con.read_event();
        if (ends_a_wait(event)) return event;
    }
}

void delay_ms(Console& con, unsigned n) {
    n = std::min(n, longest_delay_ms);
    if (n == 0) return;
    const std::uint64_t now = con.now_ms();
    const std::uint64_t previous = con.last_delay_deadline();
    const bool chains = previous != 0 && now >= previous && now - previous <= chain_tolerance_ms;
    const std::uint64_t deadline = (chains ? previous : now) + n;
    con.wait_until(deadline);
    con.set_last_delay_deadline(deadline);
}

bool key_or_button_waiting(Console& con) {
    con.machine().input.drop_pointer_motion();
    return con.event_waiting();
}

void wait_or_key(Console& con, std::uint32_t ms) {
    mouse_reset(con);
    const std::uint32_t limit = ms / wait_step_ms;
    auto& input = con.machine().input;
    for (std::uint32_t counter = 1; counter < limit;) {
        delay_ms(con, wait_step_ms);
        ++counter;
        if (input.mouse_present() && mouse_status(con) != 0) {
            counter = limit;
            mouse_reset(con);
        }
        if (key_or_button_waiting(con)) {
            counter = limit;
            con.read_event();
        }
    }
}

void beep(Console& con) {
    speaker_tone(con, beep_hz);
    delay_ms(con, beep_ms);
    speaker_off(con);
}

void speaker_tone(Console& con, unsigned hz) {
    if (hz <= lowest_tone_hz) return;
    con.machine().speaker.tone(hz);
}

void speaker_off(Console& con) { con.machine().speaker.off(); }

void flush_keyboard(Console& con) { con.machine().input.flush(); }

void mouse_reset(Console& con) { con.machine().input.mouse_reset(); }

int mouse_status(Console& con) {
    return con.machine().input.mouse_buttons() & (platform::left_button_bit | platform::right_button_bit);
}

}  // namespace screen
