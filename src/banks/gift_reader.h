// Reading a GIFT bank (the question-bank format of Moodle) into bank questions.
#pragma once
#include <string_view>

#include "banks/bank.h"

namespace banks {

// The questions of a GIFT bank, given as UTF-8 with "\n" line ends. Questions are
// separated by blank lines; "//" comment lines are skipped; "$CATEGORY:" lines are
// reported and ignored; a question that cannot be read is left out with its reason and
// the reading goes on with the next.
ParsedBank read_gift(std::string_view text);

}  // namespace banks
