// Question banks as a reader leaves them: the questions in the bank's own terms (UTF-8
// texts of any length, any number of answers), before they are fitted to set records,
// and what the reader had to report about the bank.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "sets/records.h"

namespace banks {

enum class BankFormat { gift, aiken, csv };

// One line of the report on a bank: a question left out, a question changed to fit, or
// a note about the bank (a category ignored, the encoding it was read in).
struct ReportLine {
    enum class Kind { left_out, changed, note };
    int line = 0;  // the line of the bank it is about, from 1; 0 for the bank as a whole
    Kind kind = Kind::note;
    std::string why;
    bool operator==(const ReportLine&) const = default;
};

struct BankPair {
    std::string question;
    std::string answer;
    bool operator==(const BankPair&) const = default;
};

// A question of a bank. Texts are UTF-8; "\n" in them is a line break the bank asked for.
// Which fields count follows from the kind: a quiz takes only its pairs (each becomes a
// question of its own), a test its text, answer and matches, a multiple-choice test its
// text, correct and wrong answers; tests and multiple-choice tests also their review key
// and review text.
struct BankQuestion {
    sets::SetKind kind = sets::SetKind::multiple_choice;
    int line = 0;  // where the question starts in the bank, from 1
    std::string key{};
    std::string text{};
    std::string correct{};
    std::vector<std::string> wrong{};
    std::string answer{};
    std::vector<std::string> matches{};
    std::vector<BankPair> pairs{};
    std::string review{};
    // What the reader already changed or dropped (a partial-credit answer, a tolerance).
    std::vector<std::string> changes{};
    bool operator==(const BankQuestion&) const = default;
};

// A bank that cannot be read as a whole (a CSV header that names no question column,
// quoting that never closes): where and why.
struct BankError {
    int line = 0;
    std::string why;
    bool operator==(const BankError&) const = default;
};

struct ParsedBank {
    std::vector<BankQuestion> questions;
    // Questions left out while reading and notes, in the order of their lines.
    std::vector<ReportLine> report;
    std::optional<BankError> error;
};

}  // namespace banks
