// Ordinary line input at the cursor: characters echo, Backspace takes back the last one,
// Enter ends. The prompts that ask for a number or a name read their answer with it.
#pragma once
#include <optional>
#include <string>

#include "screen/console.h"

namespace screen {

// Reads a line of at most `capacity` characters (codes 32 to 126) from the cursor, in
// the current attribute, with the normal cursor shown meanwhile. The echo keeps to the
// columns from the cursor to last_column and shows the line's tail when it is longer.
// Returns the line when Enter is pressed. Esc (or the right button) empties the line, and
// on an empty line gives up: nothing is returned. Any character besides those is refused
// with the beep.
std::optional<std::string> read_typed_line(Console& con, int capacity, int last_column);

// The same for a file's name: the characters are kept as typed, any but a control
// character (field_text.h).
std::optional<std::u32string> read_typed_name(Console& con, int capacity, int last_column);

}  // namespace screen
