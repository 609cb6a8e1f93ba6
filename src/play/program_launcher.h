// Starting another program from a score comment: the command line goes to the command
// interpreter, which has the terminal until the command ends. "TYPE name", the way DOS
// showed ANSI pictures, is done here on the program's own screen instead.
#pragma once
#include <string_view>

#include "screen/console.h"

namespace play {

// Runs the command line: "TYPE name" (TYPE in any case) shows that file from the working
// directory as ANSI art until a key or a mouse button, then puts the screen back; a blank
// line runs nothing; any other line goes to the machine's shell, and play goes on
// whatever the command did.
void run_command(screen::Console& con, std::string_view command_line);

// Draws an ANSI-art file over the whole screen, waits for a key or a mouse button and
// puts back the screen and cursor that were there. A file that is not there, or cannot
// be read, shows nothing. Only the first ansi_file_limit bytes are read.
void show_ansi_file(screen::Console& con, std::string_view name);

constexpr std::size_t ansi_file_limit = 1 << 20;

}  // namespace play
