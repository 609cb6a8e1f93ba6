// Text for standard error and the terminal outside the cell screen: names from the
// directory and from files may hold any bytes, and a control sequence in one of them
// would act on the user's terminal (retitle it, set its clipboard, change its colours).
#pragma once
#include <string>
#include <string_view>

namespace platform {

// The text with every byte that could act on a terminal shown as a visible escape:
// control characters (C0, DEL, and C1 whether as a raw byte or encoded as UTF-8) and
// bytes that are not well-formed UTF-8 become \xNN, one per byte; a backslash becomes
// \\ so that an escape cannot be faked. Everything else, UTF-8 letters included, is kept.
std::string visible_text(std::string_view text);

// Writes the line, made visible, and a newline to standard error. Every message the
// programs print there goes through it.
void print_error_line(std::string_view line);

}  // namespace platform
