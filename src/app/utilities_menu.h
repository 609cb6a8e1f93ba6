// The utilities menu of the main menu's "Utility Programs ": two help screens on the
// commands a score comment can hold, the voice and music editors, and the results of
// the plays.
#pragma once
#include "screen/menu.h"
#include "screen/session.h"

namespace app {

// The utilities menu as a pop-up menu record.
screen::Menu utilities_menu();
// Shows the utilities menu over the main screen until its "Quit" is chosen; it opens on
// its first topic and afterwards on the topic taken last.
void run_utilities_menu(screen::Session& session);
// The help screens on playing voice and music files and on starting programs; each
// waits for a key or a mouse button and puts back what it covered.
void show_instructions_help(screen::Console& con);
void show_executable_files_help(screen::Console& con);

}  // namespace app
