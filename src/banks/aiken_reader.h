// Reading an Aiken bank: multiple-choice questions of one question line (or more), answer
// lines "A. text" or "A) text" and a closing "ANSWER: A".
#pragma once
#include <string_view>

#include "banks/bank.h"

namespace banks {

// The questions of an Aiken bank, given as UTF-8 with "\n" line ends. A question without
// its ANSWER: line, or whose ANSWER: names no answer, is left out with its reason.
ParsedBank read_aiken(std::string_view text);

// Whether a line (blanks at its ends aside) reads as an answer of an Aiken question: a
// capital letter, "." or ")", then a blank or nothing.
bool is_aiken_answer_line(std::string_view line);
// Whether a line reads as an answer or as an "ANSWER:" line (in any case): a question
// line that does cannot be written in Aiken.
bool reads_as_aiken_markup(std::string_view line);

}  // namespace banks
