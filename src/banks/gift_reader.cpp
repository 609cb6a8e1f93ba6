/*
 * Turns GIFT bank text into a ParsedBank. for_each_block splits the text into blocks at blank
 * lines, drops // comment lines and gives each $CATEGORY: line a block of its own. read_gift hands
 * each block to a fresh QuestionReader. That reader peels off an optional ::name:: and [markup],
 * checks the braces, builds the question text (with a gap when text follows the braces) and passes
 * what is inside them to gift::read_answers. A question reaches bank.questions only when no reason
 * to leave it out was found; otherwise the reason goes to bank.report under the block's first
 * line.
 */
#include "banks/gift_reader.h"

#include <array>
#include <optional>

#include "banks/gift_answers.h"
#include "banks/gift_syntax.h"
#include "banks/text_fit.h"
#include "text/text.h"

namespace banks {

namespace {

using gift::find_unescaped;
using gift::Markup;
using gift::plain_text;

// The lines of one question: its first line's number and its text, comment lines left out.
struct Block {
    // Number of the block's first non-comment line, counted from 1; every report line of the block
    // uses it.
    int line = 0;
    std::string text;
};

bool is_comment(std::string_view line) { return trim_blanks(line).starts_with("//"); }
bool is_category(std::string_view line) { return trim_blanks(line).starts_with("$CATEGORY:"); }

// Hands fn each block of lines between blank lines; a category line is a block of its own.
template <typename Fn>
void for_each_block(std::string_view text, Fn fn) {
    Block block;
    int number = 0;
    // The `<=` lets the loop visit a last line that has no '\n' and, when the text ends with '\n',
    // one final empty line that flushes the block; find returns npos there, so min clamps end to
    // the size.
    for (std::size_t from = 0; from <= text.size();) {
        const auto end = std::min(text.find('\n', from), text.size());
        const std::string_view line = text.substr(from, end - from);
        ++number;
        // A blank or category line ends the block being built; comment lines do not, so a // line
        // inside a question neither splits it nor joins it to the next.
        if (trim_blanks(line).empty() || is_category(line)) {
            if (!block.text.empty()) fn(block);
            block = {};
            if (is_category(line)) fn(Block{number, std::string(line)});
        } else if (!is_comment(line)) {
            if (block.text.empty()) {
                block.line = number;
            } else {
                block.text += '\n';
            }
            block.text += line;
        }
        from = end + 1;
    }
    if (!block.text.empty()) fn(block);
}

// The match ignores case, so "[Html]" reads as html; an unknown name gives nothing, and the caller
// then leaves "[...]" in the question text.
std::optional<Markup> markup_named(std::string_view name) {
    const std::string key = text::upper_case(name);
    if (key == "PLAIN") return Markup::plain;
    if (key == "HTML" || key == "MOODLE") return Markup::html;
    if (key == "MARKDOWN") return Markup::markdown;
    return std::nullopt;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// The question text of a missing-word question: the text around the answers, the gap
// shown as "_____".
std::string with_gap(std::string before, std::string after) {
    std::string text = std::move(before);
    if (!text.empty()) text += ' ';
    text += "_____";
    // A space goes before the text after the gap unless that text starts with punctuation: before
    // "Paris is in" and after "." give "Paris is in _____.", while after "today" gives "Paris is
    // in _____ today".
    if (!after.empty() && std::string_view(".,;:!?)'\"").find(after.front()) == std::string_view::npos) text += ' ';
    return text + after;
}

// Reads one question (or category) of the bank into `bank`.
class QuestionReader {
public:
    QuestionReader(const Block& block, ParsedBank& bank) : block_(block), bank_(bank) {}

    void read() {
        const std::string_view rest = trimmed(block_.text);
        question_.line = block_.line;
        if (rest.starts_with("$CATEGORY:")) {
            // 10 is the length of "$CATEGORY:"; a category is only noted, never counted as left
            // out and never added as a question.
            note(ReportLine::Kind::note, "category \"" + plain_text(rest.substr(10)) + "\" ignored");
            return;
        }
        if (const auto why = read_question(rest)) {
            left_out(*why);
            return;
        }
        bank_.questions.push_back(std::move(question_));
    }

private:
    std::optional<std::string> read_question(std::string_view rest) {
        if (rest.starts_with("::")) {
            // Searching from 2 keeps the opening "::" from matching itself.
            const auto close = find_unescaped(rest, "::", 2);
            if (close == std::string_view::npos) return "a name after :: without its closing ::";
            question_.key = plain_text(rest.substr(2, close - 2));
            rest = trimmed(rest.substr(close + 2));
        }
        Markup markup = Markup::plain;
        if (rest.starts_with('[')) {
            // Only a known markup name consumes the brackets; "[x] ..." keeps them as part of the
            // text.
            const auto close = rest.find(']');
            if (close != std::string_view::npos) {
                if (const auto named = markup_named(rest.substr(1, close - 1))) {
                    markup = *named;
                    rest = rest.substr(close + 1);
                }
            }
        }
        const auto open = find_unescaped(rest, "{");
        if (open == std::string_view::npos) return "a description without answers in { }";
        const auto close = find_unescaped(rest, "}", open + 1);
        if (close == std::string_view::npos) return "an unclosed {";
        // A second unescaped { before the first } means the braces nest.
        if (find_unescaped(rest.substr(0, close), "{", open + 1) != std::string_view::npos)
            return "a { inside the answers";
        const std::string_view after = rest.substr(close + 1);
        if (find_unescaped(after, "{") != std::string_view::npos) return "more than one { } in a question";
        // With nothing after the braces, the text before them is the whole question; otherwise it
        // is a missing-word question with the answers as the gap.
        question_.text = trimmed(after).empty()
                             ? plain_text(rest.substr(0, open), markup)
                             : with_gap(plain_text(rest.substr(0, open), markup), plain_text(after, markup));
        // The reason read_answers gives, if any, becomes the reason the question is left out.
        return gift::read_answers(rest.substr(open + 1, close - open - 1), markup, question_);
    }

    void left_out(std::string why) { note(ReportLine::Kind::left_out, std::move(why)); }
    // Each note carries the block's first line, not the line where the problem sits.
    void note(ReportLine::Kind kind, std::string why) { bank_.report.push_back({block_.line, kind, std::move(why)}); }

    const Block& block_;
    ParsedBank& bank_;
    BankQuestion question_;
};

}  // namespace

ParsedBank read_gift(std::string_view text) {
    ParsedBank bank;
    // The reader holds references to block and bank, so it lives only within this call.
    for_each_block(text, [&bank](const Block& block) { QuestionReader(block, bank).read(); });
    return bank;
}

}  // namespace banks
