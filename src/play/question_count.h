// How many questions a play asks: the prompt on row 24, the rules by which the typed
// line counts as a number, and the bounds the number is moved into.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "screen/session.h"

namespace play {

// The typed line as a whole number: leading spaces skipped, then an optional "+" or "-"
// and either decimal digits or "$" and hexadecimal digits, up to the end of the line.
// Any other form (a trailing space included) or a value beyond 31 bits gives nothing.
// The value counts as a signed 16-bit number, wrapping modulo 65536 (40000 is -25536).
std::optional<std::int16_t> parse_count(std::string_view line);

// Asks "How many questions ..." on the black band of rows 24 and 25 until the line is a
// whole number; nothing when the line is empty.
std::optional<int> ask_question_count(screen::Console& con);

// The number of questions a play asks for a request: at least minimum, at most count.
int play_size(int requested, int minimum, int count);

}  // namespace play
