/*
 * Picks the writer for a bank format and holds the helpers every writer shares: which formats hold
 * which kind, the noun for a kind, the numbered list of questions a player sees, and record fields
 * turned into UTF-8. write_bank only dispatches; the writers themselves decide what goes into the
 * text and what goes into not_kept.
 */
#include "banks/set_export.h"

#include "banks/encoding.h"
#include "banks/text_fit.h"
#include "text/text.h"

namespace banks {

bool format_holds(BankFormat format, sets::SetKind kind) {
    // Only Aiken is restricted; GIFT and CSV hold every kind.
    return format != BankFormat::aiken || kind == sets::SetKind::multiple_choice;
}

ExportedText write_bank(const sets::SetContents& set, BankFormat format) {
    switch (format) {
        case BankFormat::gift: return write_gift(set);
        case BankFormat::aiken: return write_aiken(set);
        case BankFormat::csv: return write_csv(set);
    }
    // Reached only for a value outside the enum: empty text and nothing in not_kept.
    return {};
}

std::string_view kind_noun(sets::SetKind kind) {
    switch (kind) {
        case sets::SetKind::quiz: return "quiz";
        case sets::SetKind::test: return "test";
        case sets::SetKind::multiple_choice: return "multiple-choice test";
    }
    // As above, only for a value outside the enum.
    return "set";
}

std::vector<NumberedQuestion> played_questions(const sets::SetContents& set) {
    std::vector<NumberedQuestion> played;
    int number = 0;
    for (const sets::QuestionRecord& record : set.questions) {
        // The number is counted before the check, so skipped records still use theirs: records
        // deleted, live, live give numbers 2 and 3.
        ++number;
        // The pointer points into set.questions, so the list is good only while the set lives and
        // its questions are not changed.
        if (!sets::is_deleted(record) && sets::is_complete(record)) played.push_back({number, &record});
    }
    return played;
}

std::string utf8_text(std::span<const std::string> lines) {
    std::vector<std::string> converted;
    converted.reserve(lines.size());
    // Each line is converted before joining, so joined_lines tests the converted lines for blanks.
    for (const std::string& line : lines) converted.push_back(to_utf8(line));
    return joined_lines(converted);
}

std::vector<std::string> utf8_non_blank(std::span<const std::string> texts) {
    std::vector<std::string> out;
    for (const std::string& text : texts)
        if (!text::is_blank(text)) out.push_back(to_utf8(text));
    return out;
}

}  // namespace banks
