// A set as text to read or print.
#include <array>

#include "banks/encoding.h"
#include "banks/set_export.h"
#include "banks/text_fit.h"
#include "text/text.h"

namespace banks {

namespace {

// Label band goes beside header.comments[band] in readable_set, so this order is the order of the
// comments.
constexpr std::array<std::string_view, 10> band_labels{
    "less than 20%", "more than 20%", "more than 30%", "more than 40%", "more than 50%",
    "more than 60%", "more than 70%", "more than 80%", "more than 90%", "100%"};

// Lines of a record, indented, blank lines at the end dropped.
void add_lines(std::string& out, std::string_view indent, std::span<const std::string> lines) {
    // utf8_text has already dropped the blank lines at the end, so none are printed. For example,
    // {"a", "", "b", ""} gives "a\n\nb", printed as "   a", an empty line, then "   b".
    const std::string text = utf8_text(lines);
    for (std::size_t from = 0; from < text.size();) {
        const auto end = std::min(text.find('\n', from), text.size());
        // An empty line gets no indent, so no line ends in spaces.
        if (end > from) out += indent;
        out.append(text, from, end - from);
        out += '\n';
        // At the last line end equals the size, so from goes past it and the loop stops. An empty
        // text appends nothing.
        from = end + 1;
    }
}

// The question's lines: the first after its number, the others indented below it.
void add_question_lines(std::string& out, const std::array<std::string, 4>& lines) {
    const std::string text = utf8_text(lines);
    // Each later line starts with three spaces, the width of "1. ", so that it sits under the
    // first line.
    for (const char c : text) out += c == '\n' ? std::string("\n   ") : std::string(1, c);
    // Ends the last line; an empty text still gives a line break after the number.
    out += '\n';
}

void add_field(std::string& out, std::string_view label, const std::string& text) {
    // A blank field prints no line at all, label included; the test is made on the stored text.
    if (text::is_blank(text)) return;
    out += "   ";
    out += label;
    out += to_utf8(text) + "\n";
}

void add_review(std::string& out, const std::string& key, const std::array<std::string, 7>& text) {
    add_field(out, "Review key: ", key);
    // With only blank review lines, just the key is printed, if that is not blank.
    if (utf8_text(text).empty()) return;
    out += "   Review text:\n";
    add_lines(out, "     ", text);
}

void add_question(std::string& out, const sets::QuestionRecord& record) {
    if (const auto* pair = std::get_if<sets::QuizRecord>(&record)) {
        // A quiz question is one field, printed on the number's line.
        out += to_utf8(pair->question) + "\n";
        add_field(out, "Answer: ", pair->answer);
    } else if (const auto* test = std::get_if<sets::TestRecord>(&record)) {
        add_question_lines(out, test->question_lines);
        add_field(out, "Answer: ", test->answer);
        std::string matches;
        // Blank matches are skipped and the others joined with " | ": {"Paris", "", "paris"} gives
        // "Paris | paris".
        for (const std::string& match : utf8_non_blank(test->matches))
            matches += (matches.empty() ? "" : " | ") + match;
        if (!matches.empty()) out += "   Matches: " + matches + "\n";
        add_review(out, test->review_key, test->review_text);
    } else if (const auto* choice = std::get_if<sets::ChoiceRecord>(&record)) {
        add_question_lines(out, choice->question_lines);
        add_field(out, "Right: ", choice->correct);
        // Each non-blank wrong answer gets a line of its own.
        for (const std::string& wrong : choice->wrong) add_field(out, "Wrong: ", wrong);
        add_review(out, choice->review_key, choice->review_text);
    }
}

}  // namespace

// The header comes first, then every record in file order, numbered from 1.
std::string readable_set(std::string_view file_name, const sets::SetContents& set) {
    const std::size_t count = set.questions.size();
    std::string out = std::string(file_name) + ": a " + std::string(kind_noun(set.kind)) + " of " +
                      std::to_string(count) + (count == 1 ? " question\n" : " questions\n");
    out += "Title: " + to_utf8(set.header.title) + "\n";
    out += "Author: " + to_utf8(set.header.author) + "\n";
    if (!utf8_text(set.header.intro_lines).empty()) {
        out += "Introduction:\n";
        add_lines(out, "   ", set.header.intro_lines);
    }
    // Quizzes print no review line.
    if (set.kind != sets::SetKind::quiz)
        out += std::string("Review before playing: ") + (set.header.review_allowed ? "offered" : "not offered") + "\n";
    out += "Score comments:\n";
    for (std::size_t band = 0; band < band_labels.size(); ++band)
        out += "   " + std::string(band_labels[band]) + ": " + to_utf8(set.header.comments[band]) + "\n";
    int number = 0;
    for (const sets::QuestionRecord& record : set.questions) {
        // Deleted and incomplete records use a number too, so numbers are positions in the file,
        // the same as played_questions gives.
        out += "\n" + std::to_string(++number) + ". ";
        // Deleted is tested first, so a record that is deleted and incomplete shows only
        // "(deleted)".
        if (sets::is_deleted(record)) {
            out += "(deleted) ";
        } else if (!sets::is_complete(record)) {
            out += "(not complete: never played) ";
        }
        add_question(out, record);
    }
    return out;
}

}  // namespace banks
