// Bank questions and report lines printed readably in test failures.
#pragma once
#include <ostream>

#include "banks/bank.h"

namespace banks {

// Prints a list as ["a", "b"], with a comma only between items, so an empty list reads as [].
// PrintTo below uses it for the wrong answers, matches and changes.
inline std::ostream& operator<<(std::ostream& os, const std::vector<std::string>& texts) {
    os << "[";
    for (std::size_t i = 0; i < texts.size(); ++i) os << (i ? ", " : "") << '"' << texts[i] << '"';
    return os << "]";
}

// gtest calls PrintTo to show a BankQuestion that an equality check finds unequal. The kind prints
// as its number, and every field is shown so any difference is visible.
inline void PrintTo(const BankQuestion& q, std::ostream* os) {
    *os << "{kind " << static_cast<int>(q.kind) << ", line " << q.line << ", key \"" << q.key << "\", text \"" << q.text
        << "\", correct \"" << q.correct << "\", wrong " << q.wrong << ", answer \"" << q.answer << "\", matches "
        << q.matches << ", pairs [";
    // Each pair prints as (question -> answer), with the pairs side by side and no separator.
    for (const BankPair& pair : q.pairs) *os << "(" << pair.question << " -> " << pair.answer << ")";
    *os << "], review \"" << q.review << "\", changes " << q.changes << "}";
}

inline void PrintTo(const ReportLine& line, std::ostream* os) {
    *os << "{line " << line.line << ", kind " << static_cast<int>(line.kind) << ", \"" << line.why << "\"}";
}

}  // namespace banks
