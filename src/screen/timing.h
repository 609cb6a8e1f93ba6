// Waits and sounds as the program uses them: a millisecond delay that does not
// drift, a wait that a key or a mouse button cuts short, speaker tones and the mouse.
#pragma once
#include <cstdint>
#include <span>

#include "screen/console.h"

namespace screen {

// Waits for a key, a character or a mouse button and returns it; the pointer's
// movements, the wheel and releases are passed over.
platform::InputEvent read_key_or_button(Console& con);
// The time the program means by "now", on the clock: within a run of timed waits (a tune,
// a slide, a timed screen) the deadline last waited for, however late the thread woke from
// it; otherwise the clock's present. Waiting for input ends a run, and so does falling
// more than a second behind it (the program was stopped), after which it starts afresh
// instead of rushing to catch up.
std::uint64_t timeline_ms(Console& con);
// Waits n whole milliseconds from timeline_ms (0 returns at once); n is a 16-bit count, so
// longer delays are held to 65535 ms. A run of delays keeps time without drifting, and the
// sounds between them keep the times they were written with.
void delay_ms(Console& con, unsigned n);
// True when a key, a character or a button press is waiting; the pointer's movements,
// wheel turns and releases that wait before it are dropped, since they never end a
// timed screen.
bool key_or_button_waiting(Console& con);
// Waits (ms div 100 - 1) steps of 100 ms, ending early when a mouse button is down or
// a key or character is waiting (read and dropped). Pointer movements and wheel turns
// do not end it.
void wait_or_key(Console& con, std::uint32_t ms);
// A 220 Hz tone for 200 ms.
void beep(Console& con);
// A continuous square wave; 18 Hz or less is ignored. Both sound at timeline_ms.
void speaker_tone(Console& con, unsigned hz);
void speaker_off(Console& con);
// Plays a one-bit clip from timeline_ms and returns once it has sounded; the run of timed
// waits goes on from the clip's end.
void speaker_clip(Console& con, std::span<const std::uint8_t> clip);
// Drops everything typed ahead.
void flush_keyboard(Console& con);
// Forgets the mouse buttons and the mouse events not read yet.
void mouse_reset(Console& con);
// Buttons down now: 0 none, 1 left, 2 right, 3 both.
int mouse_status(Console& con);

}  // namespace screen
