// One-line text input in a field as wide as the text it edits.
#pragma once
#include <cstdint>
#include <string>

#include "screen/console.h"

namespace screen {

// Edits text in place at column, row of the current text window, in the current
// attribute. The field's width is the text's length and stays fixed. key is in and out:
// F10 (196) on entry returns at once with nothing changed; on return it is the key that
// ended the input: 13 (Enter, left button), 27 (Esc, right button: the text is then
// empty), 196 (F10), or 200, 201, 208, 209 (Up, PgUp, Down, PgDn). Ins toggles insert
// mode (full block cursor); the cursor is normal again on return.
void read_line(Console& con, std::string& text, int column, int row, std::uint8_t& key);

}  // namespace screen
