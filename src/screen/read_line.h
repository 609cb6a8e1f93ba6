// One-line text input in a field as wide as the text it edits.
#pragma once
#include <string>

#include "platform/keys.h"
#include "screen/console.h"

namespace screen {

// Edits text in place at column, row of the current text window, in the current
// attribute. The field's width is the text's length and stays fixed. key is in and out:
// F10 on entry returns at once with nothing changed; on return it is the key that ended
// the input: Enter, Esc (or the right button: the text is then empty), F10, Up, PgUp,
// Down or PgDn. Typed characters go in. Ins toggles insert mode (full block cursor);
// the cursor is normal again on return.
// Here the text is code page 437 bytes, as set files hold them: a character the code page
// lacks is refused with the beep.
void read_line(Console& con, std::string& text, int column, int row, platform::Key& key);
// The same for a file's name, kept as typed: any character but a control character goes
// in; one that code page 437 lacks shows as "?" (field_text.h).
void read_line(Console& con, std::u32string& name, int column, int row, platform::Key& key);

}  // namespace screen
