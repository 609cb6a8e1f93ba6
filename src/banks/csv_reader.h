// Reading a CSV bank: a header row naming the columns, then one question a row.
//
//   question,answer                        a quiz: each row a pair
//   question,answer,match1,...,match9      a test
//   question,correct,wrong1,...,wrong4     a multiple-choice test
//   kind,...                               any of the three, row by row
//
// key and review columns give tests and multiple-choice tests their review entry.
#pragma once
#include <string_view>

#include "banks/bank.h"

namespace banks {

// The questions of a CSV bank (UTF-8, "\n" line ends; comma, semicolon or tab as the
// delimiter). A header that names no question column, or columns of more than one kind
// without a kind column, makes the bank unreadable (ParsedBank::error).
ParsedBank read_csv(std::string_view text);

}  // namespace banks
