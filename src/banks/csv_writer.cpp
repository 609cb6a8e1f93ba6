// A set as CSV: a header row, then a row for each question. Lines of a question or a
// review text stand in one field, separated by line breaks.
#include <algorithm>

#include "banks/csv_table.h"
#include "banks/encoding.h"
#include "banks/set_export.h"
#include "banks/text_fit.h"
#include "text/text.h"

namespace banks {

namespace {

using Row = std::vector<std::string>;

void add_row(std::string& out, const Row& row) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) out += ',';
        out += csv_field(row[i]);
    }
    out += '\n';
}

// The header: the question, its answer, `numbered` columns from 1 to `count`, and the
// review columns when a question has a review entry.
Row header(std::string_view answer, std::string_view numbered, std::size_t count, bool review) {
    Row row{"question", std::string(answer)};
    for (std::size_t i = 1; i <= count; ++i) row.push_back(std::string(numbered) + std::to_string(i));
    if (review) {
        row.emplace_back("key");
        row.emplace_back("review");
    }
    return row;
}

template <typename Record>
Row question_row(const Record& r, std::string_view answer, const std::vector<std::string>& list, std::size_t count,
                 bool review) {
    Row row{utf8_text(r.question_lines), to_utf8(std::string(answer))};
    for (std::size_t i = 0; i < count; ++i) row.push_back(i < list.size() ? list[i] : std::string());
    if (review) {
        row.push_back(to_utf8(r.review_key));
        row.push_back(utf8_text(r.review_text));
    }
    return row;
}

// The answers of a test or the wrong responses of a multiple-choice question.
template <typename Record>
std::vector<std::string> listed(const Record& r) {
    if constexpr (std::is_same_v<Record, sets::TestRecord>) {
        return utf8_non_blank(r.matches);
    } else {
        return utf8_non_blank(r.wrong);
    }
}

template <typename Record>
std::string rows_of(const std::vector<NumberedQuestion>& questions, std::string_view answer_column,
                    std::string_view numbered) {
    std::size_t count = 1;
    bool review = false;
    for (const NumberedQuestion& q : questions) {
        const auto& r = std::get<Record>(*q.record);
        count = std::max(count, listed(r).size());
        review = review || !text::is_blank(r.review_key) || !utf8_text(r.review_text).empty();
    }
    std::string out;
    add_row(out, header(answer_column, numbered, count, review));
    for (const NumberedQuestion& q : questions) {
        const auto& r = std::get<Record>(*q.record);
        if constexpr (std::is_same_v<Record, sets::TestRecord>) {
            add_row(out, question_row(r, r.answer, listed(r), count, review));
        } else {
            add_row(out, question_row(r, r.correct, listed(r), count, review));
        }
    }
    return out;
}

}  // namespace

ExportedText write_csv(const sets::SetContents& set) {
    const std::vector<NumberedQuestion> questions = played_questions(set);
    ExportedText exported;
    switch (set.kind) {
        case sets::SetKind::quiz:
            add_row(exported.text, {"question", "answer"});
            for (const NumberedQuestion& q : questions) {
                const auto& pair = std::get<sets::QuizRecord>(*q.record);
                add_row(exported.text, {to_utf8(pair.question), to_utf8(pair.answer)});
            }
            break;
        case sets::SetKind::test: exported.text = rows_of<sets::TestRecord>(questions, "answer", "match"); break;
        case sets::SetKind::multiple_choice:
            exported.text = rows_of<sets::ChoiceRecord>(questions, "correct", "wrong");
            break;
    }
    return exported;
}

}  // namespace banks
