// The "Question #" prompt of the question bar: which question to go to.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "screen/console.h"
#include "screen/widget_input.h"

namespace author {

// The typed line as a question number: 0 for an empty (or all-blank) line, n for a
// whole number n from 1 to count (blanks around it allowed), nothing for anything else.
std::optional<std::int32_t> question_number_of(std::string_view line, std::int32_t count);

enum class LineStep : std::uint8_t { going_on, refused, ended };

// How the prompt's line takes one input: a character from space to "~" is added when
// there is room (any other, or one past the room, is refused), Backspace takes back the
// last one, Enter ends the line, Esc or the right button end it empty; other keys do
// nothing.
LineStep take_number_line_key(std::string& line, const screen::WidgetInput& in, std::size_t room);

// Asks "Enter Question #:" on row 24 until the line is empty or a number from 1 to
// count; returns the number, or 0 when the author left with an empty line or Esc.
std::int32_t ask_question_number(screen::Console& con, std::int32_t count);

}  // namespace author
