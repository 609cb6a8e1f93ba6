// Writing a set as a bank (GIFT, Aiken or CSV) or as readable text. Reading the bank back
// gives the same questions, answers, matches and responses.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "banks/bank.h"
#include "sets/whole_set.h"

namespace banks {

struct ExportedText {
    std::string text;  // UTF-8
    // What the format could not hold, a line for each question ("question 3: ...").
    std::vector<std::string> not_kept;
};

// Whether the format holds questions of the kind: Aiken holds only multiple choice.
bool format_holds(BankFormat format, sets::SetKind kind);

// The set's playable questions (live and complete, as its play file holds them) in the
// format, which must hold the set's kind.
ExportedText write_bank(const sets::SetContents& set, BankFormat format);
ExportedText write_gift(const sets::SetContents& set);
ExportedText write_aiken(const sets::SetContents& set);
ExportedText write_csv(const sets::SetContents& set);

// The whole set for reading or printing: its kind, title, author, introduction, score
// comments and every question with its answers, matches and review; deleted questions and
// those a player never sees are marked.
std::string readable_set(std::string_view file_name, const sets::SetContents& set);

// "quiz", "test", "multiple-choice test".
std::string_view kind_noun(sets::SetKind kind);

// --- Shared by the writers -------------------------------------------------------------

// A question of the set with its number in the file (from 1).
struct NumberedQuestion {
    int number;
    const sets::QuestionRecord* record;
};
// The questions a player of the set sees: live and complete.
std::vector<NumberedQuestion> played_questions(const sets::SetContents& set);
// Record lines as one UTF-8 text, "\n" between lines, blank lines at the end dropped.
std::string utf8_text(std::span<const std::string> lines);
// The non-blank texts of a list of record fields, as UTF-8.
std::vector<std::string> utf8_non_blank(std::span<const std::string> texts);

}  // namespace banks
