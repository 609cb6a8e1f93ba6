// Start-up: the title screens and the instructions note; and the exit sequence.
#pragma once
#include <filesystem>

#include "screen/session.h"

namespace app {

// Clears the screen and checks that the program file is whole; when it is not, shows
// a warning and returns false: the program must end.
bool start_up(screen::Session& session, const std::filesystem::path& program_file);
// The two title screens and the instructions note, each ended early by a key or button.
void show_title_screens(screen::Console& con);
// The closing screen, then the farewell clip from the program file; leaves a cleared
// screen with the normal cursor.
void run_exit_sequence(screen::Session& session, const std::filesystem::path& program_file);

}  // namespace app
