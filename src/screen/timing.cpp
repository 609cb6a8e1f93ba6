/*
 * Keeps the program's delays and sounds on one timeline. delay_ms waits until a deadline and
 * records it as the console's run deadline, and timeline_ms counts from that deadline while the
 * clock is no more than a second past it. Because of this, consecutive delays and tones do not
 * pile up wake-up lateness. wait_or_key builds a wait that input can cut short out of such 100 ms
 * steps.
 */
#include "screen/timing.h"

#include <algorithm>

#include "screen/widget_input.h"

namespace screen {

namespace {

// How far the program may fall behind a run of timed waits and still keep to it: far
// more than a busy machine delays a wake-up, less than any stop by Ctrl-Z.
constexpr std::uint64_t run_stall_ms = 1000;
// This is the cap of a 16-bit count of milliseconds.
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

std::uint64_t timeline_ms(Console& con) {
    const std::uint64_t now = con.now_ms();
    const std::optional<std::uint64_t> deadline = con.run_deadline();
    // For example, with deadline 5000 and now 5030 the next step counts from 5000. At now 6500 it
    // is more than run_stall_ms behind, so it counts from 6500.
    if (deadline && *deadline <= now && now - *deadline <= run_stall_ms) return *deadline;
    return now;
}

void delay_ms(Console& con, unsigned n) {
    n = std::min(n, longest_delay_ms);
    if (n == 0) return;
    const std::uint64_t deadline = timeline_ms(con) + n;
    con.wait_until(deadline);
    // Recording the deadline is what lets the next call start from it rather than from the actual
    // wake-up.
    con.set_run_deadline(deadline);
}

bool key_or_button_waiting(Console& con) {
    con.machine().input.drop_pointer_motion();
    return con.event_waiting();
}

void wait_or_key(Console& con, std::uint32_t ms) {
    // The screen is there to be read once; the steps below only pass the time.
    con.present();
    mouse_reset(con);
    // The counter starts at 1, so ms 1000 gives limit 10 and nine steps of 100 ms; under 200 ms
    // there are no steps at all.
    const std::uint32_t limit = ms / wait_step_ms;
    auto& input = con.machine().input;
    for (std::uint32_t counter = 1; counter < limit;) {
        delay_ms(con, wait_step_ms);
        ++counter;
        if (input.mouse_present() && mouse_status(con) != 0) {
            // Setting counter to limit ends the loop after this pass.
            counter = limit;
            mouse_reset(con);
        }
        if (key_or_button_waiting(con)) {
            counter = limit;
            // The waiting event is consumed so that it does not reach the next reader.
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
    con.machine().speaker.tone(hz, timeline_ms(con));
}

void speaker_off(Console& con) { con.machine().speaker.off(timeline_ms(con)); }

void speaker_clip(Console& con, std::span<const std::uint8_t> clip) {
    const std::uint64_t at = timeline_ms(con);
    con.present();
    con.machine().speaker.play_bits(clip, at);
    con.set_run_deadline(at + platform::clip_length_ms(clip.size()));
}

void flush_keyboard(Console& con) { con.machine().input.flush(); }

void mouse_reset(Console& con) { con.machine().input.mouse_reset(); }

int mouse_status(Console& con) {
    return con.machine().input.mouse_buttons() & (platform::left_button_bit | platform::right_button_bit);
}

}  // namespace screen
