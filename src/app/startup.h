// Start-up: the title screens and the instructions note; and the exit sequence.
#pragma once
#include <cstdint>
#include <span>

#include "screen/session.h"

namespace app {

// Clears the screen and checks that the program is whole (its sealed farewell clip);
// when it is not, shows a warning and returns false: the program must end.
bool start_up(screen::Session& session, std::span<const std::uint8_t> farewell_section);
// The two title screens and the instructions note, each ended early by a key or button.
void show_title_screens(screen::Console& con);
// The closing screen, then the farewell clip; leaves a cleared screen with the normal
// cursor.
void run_exit_sequence(screen::Session& session, std::span<const std::uint8_t> farewell_section);

}  // namespace app
