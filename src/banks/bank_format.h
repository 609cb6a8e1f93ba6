// Which format a bank is written in, and reading a bank in its format.
#pragma once
#include <optional>
#include <string_view>

#include "banks/bank.h"

namespace banks {

// "gift", "aiken" or "csv", in any case.
std::optional<BankFormat> format_named(std::string_view name);
std::string_view format_name(BankFormat format);

// The format of a bank by its file's extension (".gift", ".aiken", ".csv" or ".tsv";
// ".txt" when its text reads as GIFT), else by its text: a header row with a question
// column is CSV, answers in braces are GIFT, an "ANSWER:" line is Aiken. Nothing when
// neither tells.
std::optional<BankFormat> format_of_bank(std::string_view file_name, std::string_view text);

// The questions of a bank's text (UTF-8, "\n" line ends) in the given format.
ParsedBank read_bank(std::string_view text, BankFormat format);

}  // namespace banks
