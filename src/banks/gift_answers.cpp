/*
 * Reads the answer block of a GIFT question into a BankQuestion, or gives the reason the question
 * is left out. read_answers first cuts off the general feedback after "####", then picks the type
 * from the block's shape in a fixed order: empty, numerical (leading #), choice (any ~), matching
 * (= and ->), true-false, then short answer (any =). split_answers and raw_answer break the block
 * into marked answers with an optional %weight% and #feedback. The readers turn each answer's
 * credit into a right, wrong or accepted answer and note in q.changes what they dropped. A Review
 * gathers feedback, and its text becomes q.review only when the question is kept.
 */
#include "banks/gift_answers.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "banks/text_fit.h"
#include "text/text.h"

namespace banks::gift {

namespace {

// One answer as written: its mark, its weight in percent (%50%) when one is given, its
// text and its feedback (after #), both still raw.
struct RawAnswer {
    char mark = '=';
    std::optional<double> weight;
    std::string_view text;
    std::optional<std::string_view> feedback;

    // A weight, when given, wins over the mark: "~%100%x" earns full credit and "=%0%x" none;
    // without one, = is worth 100 and ~ is worth 0.
    double credit() const { return weight.value_or(mark == '=' ? 100.0 : 0.0); }
    // The tolerance lets a weight like 99.9999999999 count as full credit.
    bool full_credit() const { return credit() >= 100.0 - 1e-9; }
    // Strictly between 0 and 100; a negative weight is neither partial nor full and is handled
    // like a wrong answer.
    bool partial_credit() const { return credit() > 1e-9 && !full_credit(); }
};

struct RawAnswers {
    std::string_view lead;  // what stands before the first mark
    std::vector<RawAnswer> answers;
};

// from_chars refuses a leading "+", so it is stripped here; the whole text must be read, and "inf"
// and "nan", which from_chars accepts, are refused by isfinite.
std::optional<double> number_in(std::string_view text) {
    text = trim_blanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// An answer after its mark: "%50%text#feedback".
RawAnswer raw_answer(char mark, std::string_view body) {
    // "%50%Paris#Right" gives weight 50, text "Paris" and feedback "Right". Without a closing % or
    // a number between the two, the % stays part of the text.
    RawAnswer answer{mark, std::nullopt, body, std::nullopt};
    if (!body.empty() && body.front() == '%') {
        const auto close = body.find('%', 1);
        if (close != std::string_view::npos) {
            if (const auto weight = number_in(body.substr(1, close - 1))) {
                answer.weight = weight;
                body.remove_prefix(close + 1);
            }
        }
    }
    // An escaped # stays in the text; with no # found, substr(0, npos) keeps the whole body.
    const auto hash = find_unescaped(body, "#");
    answer.text = body.substr(0, hash);
    if (hash != std::string_view::npos) answer.feedback = body.substr(hash + 1);
    return answer;
}

// Each unescaped = or ~ starts an answer that runs to the next one: "~A=B~C" gives ~A, =B and ~C.
// A block with no mark is all lead and has no answers.
RawAnswers split_answers(std::string_view block) {
    RawAnswers split;
    std::size_t at = find_unescaped_any(block, "=~");
    split.lead = block.substr(0, at);
    while (at != std::string_view::npos) {
        const std::size_t next = find_unescaped_any(block, "=~", at + 1);
        const std::size_t end = next == std::string_view::npos ? block.size() : next;
        split.answers.push_back(raw_answer(block[at], block.substr(at + 1, end - at - 1)));
        at = next;
    }
    return split;
}

// The singular text is used whole so it can carry its own article.
std::string count_of(std::size_t n, std::string_view one, std::string_view many) {
    return n == 1 ? std::string(one) : std::to_string(n) + " " + std::string(many);
}

// Builds the question's review text: the general feedback, then one line for each answer
// kept that has feedback ("answer: feedback").
class Review {
public:
    // The general feedback arrives already as plain text and starts the review.
    Review(std::string general, Markup markup) : text_(std::move(general)), markup_(markup) {}
    // Skips answers with no # and feedback that is empty as plain text; with an empty answer text
    // the feedback stands alone. Lines are separated by "\n".
    void add(std::string_view answer_text, const RawAnswer& answer) {
        if (!answer.feedback) return;
        const std::string feedback = plain_text(*answer.feedback, markup_);
        if (feedback.empty()) return;
        if (!text_.empty()) text_ += '\n';
        text_ += answer_text.empty() ? feedback : std::string(answer_text) + ": " + feedback;
    }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
    Markup markup_;
};

// Counts full and partial credit first: with no full-credit answer, partial ones mean a
// multiple-answer question, which is left out. Otherwise the first full-credit answer is right,
// later full-credit and all partial answers are skipped along with their feedback, and the rest
// are wrong. "=A ~B =C ~%50%D" keeps A right and B wrong and notes "2 right answers, the first
// kept" and "a partial-credit answer dropped".
std::optional<std::string> read_choice(const RawAnswers& raw, Markup markup, Review& review, BankQuestion& q) {
    q.kind = sets::SetKind::multiple_choice;
    std::size_t right = 0;
    std::size_t partial = 0;
    for (const RawAnswer& answer : raw.answers) {
        right += answer.full_credit();
        partial += answer.partial_credit();
    }
    if (right == 0) return partial > 0 ? "a multiple-answer question" : "no right answer marked with =";
    bool have_right = false;
    for (const RawAnswer& answer : raw.answers) {
        if (answer.partial_credit() || (answer.full_credit() && have_right)) continue;
        const std::string text = plain_text(answer.text, markup);
        if (answer.full_credit()) {
            q.correct = text;
            have_right = true;
        } else {
            q.wrong.push_back(text);
        }
        review.add(text, answer);
    }
    if (right > 1) q.changes.push_back(std::to_string(right) + " right answers, the first kept");
    if (partial > 0)
        q.changes.push_back(count_of(partial, "a partial-credit answer dropped", "partial-credit answers dropped"));
    return std::nullopt;
}

// The word before any feedback, in capitals: "T", "TRUE", "F" or "FALSE" in a
// true-false question.
std::string true_false_word(std::string_view block) {
    // Only the text before the first unescaped # counts: "true#no#yes" gives "TRUE".
    return text::upper_case(trim_blanks(block.substr(0, find_unescaped(block, "#"))));
}

bool is_true_false(std::string_view block) {
    const std::string word = true_false_word(block);
    return word == "T" || word == "TRUE" || word == "F" || word == "FALSE";
}

void read_true_false(std::string_view block, Review& review, BankQuestion& q) {
    q.kind = sets::SetKind::multiple_choice;
    const std::string word = true_false_word(block);
    // Any accepted word other than T or TRUE means false.
    const bool truth = word == "T" || word == "TRUE";
    q.correct = truth ? "True" : "False";
    q.wrong = {truth ? "False" : "True"};
    // The first feedback is for a wrong response, the second for the right one.
    RawAnswer wrong_response{'~', std::nullopt, {}, std::nullopt};
    RawAnswer right_response{'=', std::nullopt, {}, std::nullopt};
    const auto hash = find_unescaped(block, "#");
    if (hash != std::string_view::npos) {
        const std::string_view feedbacks = block.substr(hash + 1);
        // The first feedback runs to a second unescaped #; any further # stays inside the second
        // feedback.
        const auto second = find_unescaped(feedbacks, "#");
        wrong_response.feedback = feedbacks.substr(0, second);
        if (second != std::string_view::npos) right_response.feedback = feedbacks.substr(second + 1);
    }
    review.add(q.correct, right_response);
    review.add(q.wrong.front(), wrong_response);
}

// The typed answers of a short-answer or numerical question: the text of each answer
// (`text_of` may refuse one, giving why) goes to the matches or is dropped.
template <typename TextOf>
std::optional<std::string> read_typed(const RawAnswers& raw, Markup markup, Review& review, BankQuestion& q,
                                      TextOf text_of) {
    q.kind = sets::SetKind::test;
    std::size_t first = 0;
    std::optional<std::string> shown;
    // An answer worth 0% written first is the answer shown after the question, accepted
    // by none of the matches (ovanset export writes it so when the shown answer is no
    // match of its own).
    if (!raw.answers.empty() && raw.answers.front().weight == 0.0) {
        shown = plain_text(raw.answers.front().text, markup);
        first = 1;
    }
    std::size_t partial = 0;
    std::size_t worthless = 0;
    for (std::size_t i = first; i < raw.answers.size(); ++i) {
        const RawAnswer& answer = raw.answers[i];
        if (!answer.full_credit()) {
            // Picks which counter to increment: partial credit, or none at all (0 or negative).
            ++(answer.partial_credit() ? partial : worthless);
            continue;
        }
        std::string text;
        // The first answer text_of refuses leaves the whole question out with its reason.
        if (auto why = text_of(answer.text, text)) return why;
        q.matches.push_back(text);
        review.add(text, answer);
    }
    if (q.matches.empty()) return "no answer with full credit";
    // Without a shown answer, the first match is shown.
    q.answer = shown ? *shown : q.matches.front();
    if (partial > 0)
        q.changes.push_back(count_of(partial, "a partial-credit answer dropped", "partial-credit answers dropped"));
    if (worthless > 0)
        q.changes.push_back(
            count_of(worthless, "an answer worth no credit dropped", "answers worth no credit dropped"));
    return std::nullopt;
}

// The number to accept for a numerical answer: "1822", "1822:2" (a tolerance) or
// "1820..1824" (a range, whose middle is taken).
std::optional<std::string> numerical_text(std::string_view raw, std::string& text, std::vector<std::string>& changes) {
    // Checks for a range before a tolerance, so "1..2:1" is refused because "2:1" is not a number.
    const std::string written = plain_text(raw);
    const auto range = written.find("..");
    const auto colon = written.find(':');
    if (range != std::string::npos) {
        const auto low = number_in(std::string_view(written).substr(0, range));
        const auto high = number_in(std::string_view(written).substr(range + 2));
        if (!low || !high) return "a numerical answer that is not a number: " + written;
        // Ten significant digits: the middle of 0.1..0.2 is 0.15, not a binary rounding of it.
        char digits[32];
        // "1820..1824" gives 1822, and the range is noted as not kept.
        const auto end =
            std::to_chars(digits, digits + sizeof digits, (*low + *high) / 2, std::chars_format::general, 10).ptr;
        text.assign(digits, end);
        changes.push_back("the range " + written + " not kept: " + text + " accepted");
        return std::nullopt;
    }
    // With no colon, substr takes the whole text; the value keeps its spelling, so "+5" stays
    // "+5".
    const std::string value(trim_blanks(std::string_view(written).substr(0, colon)));
    if (!number_in(value)) return "a numerical answer that is not a number: " + written;
    text = value;
    if (colon != std::string::npos) {
        const auto tolerance = number_in(std::string_view(written).substr(colon + 1));
        if (!tolerance) return "a numerical answer that is not a number: " + written;
        // A zero tolerance is not noted; "1822:2" gives "1822" and "the tolerance of 2 not kept".
        if (*tolerance != 0)
            changes.push_back("the tolerance of " + std::string(trim_blanks(written.substr(colon + 1))) + " not kept");
    }
    return std::nullopt;
}

std::optional<std::string> read_numerical(std::string_view block, Review& review, BankQuestion& q) {
    // Drops the leading # the caller checked.
    const std::string_view body = trim_blanks(block.substr(1));
    RawAnswers raw;
    // Only a body starting with = or ~ is split into several answers; otherwise the whole body is
    // one full-credit answer, such as "1822:2". Text before the first mark is not reported here.
    if (!body.empty() && (body.front() == '=' || body.front() == '~')) {
        raw = split_answers(body);
    } else {
        raw.answers.push_back(raw_answer('=', body));
    }
    // Numbers are read as plain text whatever the markup, and notes from numerical_text go
    // straight into q.changes.
    return read_typed(raw, Markup::plain, review, q, [&q](std::string_view text, std::string& number) {
        return numerical_text(text, number, q.changes);
    });
}

// Each answer is split at its first "->"; one answer without it leaves the whole question out.
// Weights are ignored. Any feedback, general or per answer, gives a single note, since a quiz has
// no review text.
std::optional<std::string> read_matching(const RawAnswers& raw, Markup markup, bool has_feedback, BankQuestion& q) {
    q.kind = sets::SetKind::quiz;
    std::size_t without_question = 0;
    std::size_t without_answer = 0;
    for (const RawAnswer& answer : raw.answers) {
        const auto arrow = answer.text.find("->");
        if (arrow == std::string_view::npos) return "a matching answer without ->: " + plain_text(answer.text, markup);
        BankPair pair{plain_text(answer.text.substr(0, arrow), markup),
                      plain_text(answer.text.substr(arrow + 2), markup)};
        if (pair.question.empty()) {
            ++without_question;
        } else if (pair.answer.empty()) {
            ++without_answer;
        } else {
            q.pairs.push_back(std::move(pair));
        }
        has_feedback = has_feedback || answer.feedback.has_value();
    }
    if (q.pairs.empty()) return "no pair with both a question and an answer";
    if (without_question > 0)
        q.changes.push_back(
            count_of(without_question, "an answer without a question dropped", "answers without a question dropped"));
    if (without_answer > 0)
        q.changes.push_back(
            count_of(without_answer, "a question without an answer dropped", "questions without an answer dropped"));
    if (has_feedback) q.changes.push_back("feedback dropped: a quiz has no review text");
    return std::nullopt;
}

// Trims only spaces, tabs and newlines; an all-blank text gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// Text before the first answer has no place in the question: it is reported.
void note_lead(const RawAnswers& raw, Markup markup, BankQuestion& q) {
    const std::string lead = plain_text(raw.lead, markup);
    if (!lead.empty()) q.changes.push_back("text before the first answer ignored: " + lead);
}

}  // namespace

std::optional<std::string> read_answers(std::string_view answers, Markup markup, BankQuestion& q) {
    std::string_view block = answers;
    std::string general;
    // Cut off first so its #s are not read as answer feedback.
    const auto general_at = find_unescaped(block, "####");
    if (general_at != std::string_view::npos) {
        general = plain_text(block.substr(general_at + 4), markup);
        block = block.substr(0, general_at);
    }
    const std::string_view body = trimmed(block);
    Review review(general, markup);
    std::optional<std::string> left_out;
    // The order of these tests decides the type: a block with both ~ and -> is read as choice, and
    // matching must come before the short-answer test on =.
    if (body.empty()) {
        return "an essay question";
    } else if (body.front() == '#') {
        left_out = read_numerical(body, review, q);
    } else if (find_unescaped(body, "~") != std::string_view::npos) {
        const RawAnswers raw = split_answers(body);
        left_out = read_choice(raw, markup, review, q);
        note_lead(raw, markup, q);
    } else if (find_unescaped(body, "=") != std::string_view::npos && body.find("->") != std::string_view::npos) {
        left_out = read_matching(split_answers(body), markup, !general.empty(), q);
        // Returns here, so matching never stores a review and never reports lead text.
        return left_out;
    } else if (is_true_false(body)) {
        read_true_false(body, review, q);
    } else if (find_unescaped(body, "=") != std::string_view::npos) {
        const RawAnswers raw = split_answers(body);
        left_out = read_typed(raw, markup, review, q, [markup](std::string_view text, std::string& out) {
            out = plain_text(text, markup);
            return std::optional<std::string>();
        });
        note_lead(raw, markup, q);
    } else {
        return "no answer marked with = or ~";
    }
    // A left-out question keeps whatever kind and fields its reader already set, but gets no
    // review.
    if (left_out) return left_out;
    q.review = review.take();
    return std::nullopt;
}

}  // namespace banks::gift
