// Fitting bank questions to set records: texts in code page 437, question text wrapped
// over its four lines, every text cut to what its field holds, and a report line for each
// question that changed on the way or could not become a playable question.
#pragma once
#include <array>
#include <vector>

#include "banks/bank.h"
#include "sets/records.h"

namespace banks {

struct FittedBank {
    // The records of each kind (indexed by SetKind), every one complete, in bank order.
    std::array<std::vector<sets::QuestionRecord>, 3> records;
    // The reader's report and a line for each question changed or left out, by line.
    std::vector<ReportLine> report;

    std::vector<sets::QuestionRecord>& of(sets::SetKind kind) { return records[static_cast<std::size_t>(kind)]; }
    const std::vector<sets::QuestionRecord>& of(sets::SetKind kind) const {
        return records[static_cast<std::size_t>(kind)];
    }
};

FittedBank fit_bank(const ParsedBank& bank);

// The widths of the fields a question fills, as the editors accept them.
namespace field_widths {
inline constexpr std::size_t question_line = 60;
inline constexpr std::size_t question_lines = 4;
inline constexpr std::size_t response = 60;  // a multiple-choice response
inline constexpr std::size_t wrong_responses = 4;
inline constexpr std::size_t answer = 40;  // a test's answer
inline constexpr std::size_t match = 15;
inline constexpr std::size_t matches = 9;
inline constexpr std::size_t review_key = 40;
inline constexpr std::size_t review_line = 65;
inline constexpr std::size_t review_lines = 7;
inline constexpr std::size_t pair_text = 50;  // a quiz question or answer
}  // namespace field_widths

}  // namespace banks
