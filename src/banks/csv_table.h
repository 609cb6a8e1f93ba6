// CSV as rows of fields (RFC 4180), read and written through libcsv.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "banks/bank.h"

namespace banks {

struct CsvRow {
    int line = 0;  // where the row starts, from 1
    std::vector<std::string> cells;
};

struct CsvTable {
    std::vector<CsvRow> rows;
    std::optional<BankError> error;  // quoting that breaks the rules, and where
};

// The delimiter of CSV text: comma, semicolon or tab, whichever its first line holds
// most often (a comma when it holds none).
char csv_delimiter(std::string_view text);

// The rows of CSV text ("\n" line ends): fields between delimiters, a field in double
// quotes may hold delimiters, line breaks and doubled quotes; spaces around an unquoted
// field are dropped; rows of nothing but empty fields are skipped. A quote out of place
// or never closed stops the reading with an error.
CsvTable read_csv_rows(std::string_view text, char delimiter);

// A field as CSV writes it: in double quotes (its quotes doubled) when it holds the
// delimiter, a quote or a line break, or starts or ends with a blank.
std::string csv_field(std::string_view text, char delimiter = ',');

}  // namespace banks
