// A set as GIFT: a quiz as matching questions of up to ten pairs, a test as short-answer
// questions, a multiple-choice test as multiple-choice questions; review keys as question
// names and review texts as general feedback.
#include <algorithm>

#include "banks/encoding.h"
#include "banks/gift_syntax.h"
#include "banks/set_export.h"
#include "banks/text_fit.h"
#include "sets/records.h"
#include "text/text.h"

namespace banks {

namespace {

constexpr std::size_t pairs_per_question = 10;

// A question's text as GIFT writes it; a text that would read as markup or as a comment
// is marked as plain text.
std::string question_text(const std::string& text) {
    const std::string escaped = gift::escaped(text);
    return text.starts_with('[') || text.starts_with("//") ? "[plain]" + escaped : escaped;
}

void open_question(std::string& out, const std::string& key, const std::array<std::string, 4>& lines) {
    if (!text::is_blank(key)) out += "::" + gift::escaped(to_utf8(key)) + "::";
    out += question_text(utf8_text(lines)) + " {\n";
}

void close_question(std::string& out, const std::array<std::string, 7>& review) {
    const std::string general = utf8_text(review);
    if (!general.empty()) out += "\t####" + gift::escaped(general) + "\n";
    out += "}\n\n";
}

void answer(std::string& out, std::string_view mark, std::string_view text) {
    out += '\t';
    out += mark;
    out += gift::escaped(text);
    out += '\n';
}

void write_choice(std::string& out, const sets::ChoiceRecord& r) {
    open_question(out, r.review_key, r.question_lines);
    answer(out, "=", to_utf8(r.correct));
    for (const std::string& wrong : utf8_non_blank(r.wrong)) answer(out, "~", wrong);
    close_question(out, r.review_text);
}

// The shown answer leads as the first full-credit answer when it is also the first match;
// otherwise it leads worth 0%, which marks it as shown only.
void write_test(std::string& out, const sets::TestRecord& r) {
    open_question(out, r.review_key, r.question_lines);
    const std::vector<std::string> matches = utf8_non_blank(r.matches);
    const auto first_match =
        std::find_if(r.matches.begin(), r.matches.end(), [](const std::string& m) { return !text::is_blank(m); });
    const bool answer_is_first_match = !text::is_blank(r.answer) && first_match != r.matches.end() &&
                                       sets::normalise_match(r.answer) == sets::normalise_match(*first_match);
    answer(out, answer_is_first_match ? "=" : "=%0%", to_utf8(r.answer));
    for (std::size_t i = answer_is_first_match ? 1 : 0; i < matches.size(); ++i) answer(out, "=", matches[i]);
    close_question(out, r.review_text);
}

void write_pairs(std::string& out, const std::vector<const sets::QuizRecord*>& pairs) {
    const std::size_t questions = (pairs.size() + pairs_per_question - 1) / pairs_per_question;
    for (std::size_t q = 0, first = 0; q < questions; ++q) {
        // As many pairs in each question as the others, give or take one.
        const std::size_t count = (pairs.size() - first) / (questions - q);
        out += "Match each question with its answer. {\n";
        for (std::size_t i = first; i < first + count; ++i)
            answer(out, "=", to_utf8(pairs[i]->question) + " -> " + to_utf8(pairs[i]->answer));
        out += "}\n\n";
        first += count;
    }
}

}  // namespace

ExportedText write_gift(const sets::SetContents& set) {
    ExportedText exported;
    std::string& out = exported.text;
    out = "// " + to_utf8(set.header.title) +
          (text::is_blank(set.header.author) ? "" : ", by " + to_utf8(set.header.author)) + "\n// An Ovanter " +
          std::string(kind_noun(set.kind)) + " written as GIFT by ovanset\n\n";
    std::vector<const sets::QuizRecord*> pairs;
    for (const NumberedQuestion& q : played_questions(set)) {
        if (const auto* pair = std::get_if<sets::QuizRecord>(q.record)) pairs.push_back(pair);
        if (const auto* test = std::get_if<sets::TestRecord>(q.record)) write_test(out, *test);
        if (const auto* choice = std::get_if<sets::ChoiceRecord>(q.record)) write_choice(out, *choice);
    }
    if (!pairs.empty()) write_pairs(out, pairs);
    return exported;
}

}  // namespace banks
