// Asking the player before a set's score comment starts a program: a set from elsewhere
// can carry any command, so the player sees the whole command line and agrees first.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/shell.h"
#include "screen/console.h"

namespace play {

// The setting of OVANTER_COMMANDS (nullptr when unset), blanks around it ignored and in
// any case: "on", "1", "yes", "true" run commands without asking; "off", "0", "no",
// "false" never run them and never ask; anything else, or nothing, asks.
platform::CommandPolicy command_policy_from(const char* setting);

// The command line as the consent window shows it, in rows of at most `width` cells: each
// byte as its glyph, except the control bytes (0 to 31 and 127), which stand out as caret
// pairs ("^[" for Esc, "^?" for 127) that are never split between rows. Each cell is a
// character and whether it belongs to such a pair.
struct ShownCell {
    char ch = ' ';
    bool control = false;
    friend bool operator==(const ShownCell&, const ShownCell&) = default;
};
std::vector<std::vector<ShownCell>> shown_command_rows(std::string_view command_line, std::size_t width);

// Shows the command line in a window and asks whether to run it; true for Enter, y or Y.
// Any other key or mouse button (Esc, n, the right button) says no, and so do keys typed
// before the question was asked, which are dropped. A line too long for the window, or a
// window that cannot be opened, is never run unseen: the answer is no.
bool player_agrees_to_run(screen::Console& con, std::string_view command_line);

}  // namespace play
