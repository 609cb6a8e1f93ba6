// Start-up: the title screens and the instructions note; and the exit sequence.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "screen/session.h"

namespace app {

// Clears the screen and checks that the program is whole (its sealed farewell clip);
// when it is not, shows a warning and returns false: the program must end.
bool start_up(screen::Session& session, std::span<const std::uint8_t> farewell_section);
// Tells what became of the sound the user asked for, in a window on the cleared screen,
// until a key or a mouse button.
void tell_speaker_notice(screen::Console& con, std::string_view notice);
// The two title screens and the instructions note, each ended early by a key or button.
void show_title_screens(screen::Console& con);
// The closing screen, then the farewell clip; leaves a cleared screen with the normal
// cursor.
void run_exit_sequence(screen::Session& session, std::span<const std::uint8_t> farewell_section);

}  // namespace app
