/*
 * Reads an Aiken bank one trimmed line at a time. AikenReader gathers question lines and answer
 * lines into a Pending question, and an ANSWER: line hands it to finish, which either adds a
 * multiple-choice BankQuestion or reports it left out. Blank lines are skipped, so they never end
 * a question.
 */
#include "banks/aiken_reader.h"

#include <optional>
#include <string>
#include <vector>

#include "banks/text_fit.h"
#include "text/text.h"

namespace banks {

bool is_aiken_answer_line(std::string_view line) {
    line = trim_blanks(line);
    // For example "B) Paris" and "C." pass, while "Bob", "b. x" and "A.5" do not.
    return line.size() >= 2 && line[0] >= 'A' && line[0] <= 'Z' && (line[1] == '.' || line[1] == ')') &&
           (line.size() == 2 || line[2] == ' ' || line[2] == '\t');
}

namespace {

struct AikenAnswer {
    char letter;
    std::string text;
};

// The question being read: from its first line up to its ANSWER: line.
struct Pending {
    // The bank line of the question's first line, or of its first answer line when answers come
    // before any text; every report about the question uses it.
    int line = 0;
    std::vector<std::string> text_lines;
    std::vector<AikenAnswer> answers;
};

// The rest of an "ANSWER:" line, whatever the case of the word; nothing for other lines.
std::optional<std::string_view> answer_letters(std::string_view line) {
    constexpr std::string_view word = "ANSWER:";
    if (text::upper_case(line.substr(0, word.size())) != word) return std::nullopt;
    return trim_blanks(line.substr(word.size()));
}

class AikenReader {
public:
    ParsedBank read(std::string_view text) {
        int number = 0;
        // The <= lets a last line without "\n" still be read; an empty text gives one empty line,
        // which take_line skips.
        for (std::size_t from = 0; from <= text.size();) {
            const auto end = std::min(text.find('\n', from), text.size());
            take_line(++number, trim_blanks(text.substr(from, end - from)));
            from = end + 1;
        }
        if (pending_) left_out(pending_->line, "no ANSWER: line");
        return std::move(bank_);
    }

private:
    void take_line(int number, std::string_view line) {
        if (line.empty()) return;
        if (const auto letters = answer_letters(line)) {
            if (!pending_) {
                left_out(number, "an ANSWER: line without a question");
            } else {
                finish(*letters);
            }
            pending_.reset();
        } else if (is_aiken_answer_line(line)) {
            // An answer with no text before it still opens a question, which finish then reports
            // as answers without a question.
            if (!pending_) pending_ = Pending{number, {}, {}};
            pending_->answers.push_back({line[0], std::string(trim_blanks(line.substr(2)))});
        } else {
            // Text after answers means the previous question never got its ANSWER: line, so it is
            // reported and this line starts a new question.
            if (pending_ && !pending_->answers.empty()) {
                left_out(pending_->line, "no ANSWER: line");
                pending_.reset();
            }
            if (!pending_) pending_ = Pending{number, {}, {}};
            pending_->text_lines.emplace_back(line);
        }
    }

    void finish(std::string_view letters) {
        const Pending& p = *pending_;
        if (p.text_lines.empty()) return left_out(p.line, "answers without a question");
        if (p.answers.empty()) return left_out(p.line, "no answers before the ANSWER: line");
        // A bare "ANSWER:" and "ANSWER: AB" are both left out. The one letter is upper-cased, so
        // "answer: b" picks the answer marked B.
        if (letters.size() != 1) return left_out(p.line, "ANSWER: " + std::string(letters) + " is not one letter");
        const char letter = text::upper_case_letter(letters[0]);
        BankQuestion q;
        q.kind = sets::SetKind::multiple_choice;
        q.line = p.line;
        q.text = joined_lines(p.text_lines);
        bool found = false;
        for (const AikenAnswer& answer : p.answers) {
            // Only the first answer with the letter becomes correct; a later answer with the same
            // letter joins the wrong ones, which keep the bank's order.
            if (answer.letter == letter && !found) {
                q.correct = answer.text;
                found = true;
            } else {
                q.wrong.push_back(answer.text);
            }
        }
        if (!found) return left_out(p.line, "ANSWER: " + std::string(letters) + " names none of the answers");
        bank_.questions.push_back(std::move(q));
    }

    void left_out(int line, std::string why) {
        bank_.report.push_back({line, ReportLine::Kind::left_out, std::move(why)});
    }

    ParsedBank bank_;
    std::optional<Pending> pending_;
};

}  // namespace

ParsedBank read_aiken(std::string_view text) { return AikenReader().read(text); }

bool reads_as_aiken_markup(std::string_view line) {
    line = trim_blanks(line);
    return is_aiken_answer_line(line) || answer_letters(line).has_value();
}

}  // namespace banks
