// A multiple-choice test as Aiken: the question's lines, the right answer as A, the wrong
// ones after it, and "ANSWER: A". Aiken has no place for review keys and texts, nor for a
// blank line inside a question.
#include "banks/aiken_reader.h"
#include "banks/encoding.h"
#include "banks/set_export.h"
#include "banks/text_fit.h"
#include "text/text.h"

namespace banks {

namespace {

void note(ExportedText& exported, int number, std::string_view what) {
    exported.not_kept.push_back("question " + std::to_string(number) + ": " + std::string(what));
}

void write_question(ExportedText& exported, int number, const sets::ChoiceRecord& r) {
    std::string& out = exported.text;
    const std::string text = utf8_text(r.question_lines);
    bool blank_line = false;
    bool reads_as_answer = false;
    for (std::size_t from = 0; from <= text.size();) {
        const auto end = std::min(text.find('\n', from), text.size());
        const std::string_view line = std::string_view(text).substr(from, end - from);
        if (trim_blanks(line).empty()) {
            blank_line = true;
        } else {
            reads_as_answer = reads_as_answer || reads_as_aiken_markup(line);
            out.append(line);
            out += '\n';
        }
        from = end + 1;
    }
    out += "A. " + to_utf8(r.correct) + "\n";
    char letter = 'B';
    for (const std::string& wrong : utf8_non_blank(r.wrong)) out += std::string(1, letter++) + ". " + wrong + "\n";
    out += "ANSWER: A\n\n";
    if (blank_line) note(exported, number, "a blank line inside the question not kept");
    if (reads_as_answer) note(exported, number, "a question line that reads as an answer or an ANSWER: line");
    if (!text::is_blank(r.review_key) || !utf8_text(r.review_text).empty())
        note(exported, number, "the review key and text not kept: Aiken has no place for them");
}

}  // namespace

ExportedText write_aiken(const sets::SetContents& set) {
    ExportedText exported;
    for (const NumberedQuestion& q : played_questions(set))
        if (const auto* choice = std::get_if<sets::ChoiceRecord>(q.record)) write_question(exported, q.number, *choice);
    return exported;
}

}  // namespace banks
