/*
 * Turns parsed bank questions into set records whose texts fit the fixed field widths, and reports
 * what changed along the way. fit_bank makes one QuestionFitter per question. fit picks fit_pairs,
 * fit_test or fit_choice by the question's kind; each converts its texts to code page 437 through
 * cp437, wraps or cuts them, and appends change notes to changes_, while cp437 gathers the missing
 * characters in missing_. The change list starts from the question's own notes from reading. The
 * missing-character note is added only after the kind's fitting is done. A question whose fitting
 * returns a reason is left out; otherwise its records join the list for its kind.
 */
#include "banks/fit.h"

#include <algorithm>
#include <optional>
#include <string>

#include "banks/encoding.h"
#include "banks/text_fit.h"
#include "text/text.h"

namespace banks {

namespace {

namespace width = field_widths;
using sets::SetKind;

// "a wrong answer" for one, "3 wrong answers" for more.
std::string amount(std::size_t n, std::string_view article, std::string_view noun) {
    // The plural only appends "s" to the noun, and an n of 0 also takes the plural form.
    if (n == 1) return std::string(article) + " " + std::string(noun);
    return std::to_string(n) + " " + std::string(noun) + "s";
}

// Parts are separated by "; " with none before the first; an empty list gives "".
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += "; ";
        text += part;
    }
    return text;
}

template <std::size_t N>
bool all_blank(const std::array<std::string, N>& lines) {
    return std::all_of(lines.begin(), lines.end(), [](const std::string& line) { return text::is_blank(line); });
}

// Fits the texts of one question, noting every change.
class QuestionFitter {
public:
    // Holds a reference, so the question must outlive the fitter; changes_ starts as a copy of the
    // reader's notes, which therefore come first.
    explicit QuestionFitter(const BankQuestion& q) : q_(q), changes_(q.changes) {}

    // Fills `records` with the question's records; why it is left out, when it is.
    std::optional<std::string> fit(std::vector<sets::QuestionRecord>& records) {
        std::optional<std::string> why;
        switch (q_.kind) {
            case SetKind::quiz: why = fit_pairs(records); break;
            case SetKind::test: why = fit_test(records); break;
            case SetKind::multiple_choice: why = fit_choice(records); break;
        }
        // Added after every other note, and also when the question is left out, so the report's
        // reason is followed by this note.
        if (!missing_.empty()) changes_.push_back("characters that code page 437 lacks, shown as \"?\": " + missing_);
        return why;
    }

    const std::vector<std::string>& changes() const { return changes_; }

private:
    // Splits the converted text's missing list at spaces and adds each entry not yet in missing_,
    // so one note covers all the question's texts. A " ..." ending a long list comes through as
    // its own entry "...".
    std::string cp437(std::string_view text) {
        Cp437Text converted = to_cp437(text);
        for (std::size_t at = 0; at < converted.missing.size();) {
            // find gives npos when no space is left; min clamps it to the size so the last entry
            // runs to the end and `at` then passes the size, ending the loop.
            const auto end = std::min(converted.missing.find(' ', at), converted.missing.size());
            const std::string one = converted.missing.substr(at, end - at);
            if (missing_.find(one) == std::string::npos) missing_ += (missing_.empty() ? "" : " ") + one;
            at = end + 1;
        }
        return std::move(converted.text);
    }

    template <std::size_t N>
    std::array<std::string, N> lines(std::string_view text, std::size_t line_width, std::string_view cut_note) {
        // wrap_text is given N as the line limit; a cut adds cut_note once for the whole text.
        WrappedText wrapped = wrap_text(cp437(text), line_width, N);
        if (wrapped.cut) changes_.emplace_back(cut_note);
        std::array<std::string, N> out;
        // Moves the wrapped lines into the first slots; slots past the lines wrap_text returns
        // stay empty strings.
        std::move(wrapped.lines.begin(), wrapped.lines.end(), out.begin());
        return out;
    }

    // Adds to a counter the caller shares across several fields, so one note can cover all their
    // cuts.
    std::string line(std::string_view text, std::size_t line_width, std::size_t& cuts) {
        LineText fitted = one_line(cp437(text), line_width);
        cuts += fitted.cut;
        return std::move(fitted.text);
    }

    // Adds nothing when no text was cut.
    void note_cuts(std::size_t cuts, std::string_view article, std::string_view noun, std::size_t line_width) {
        if (cuts > 0)
            changes_.push_back(amount(cuts, article, noun) + " cut at " + std::to_string(line_width) + " characters");
    }

    // The non-blank texts of a list, as many as fit and a note of the rest.
    std::vector<std::string> first_of(const std::vector<std::string>& texts, std::size_t most, std::string_view noun) {
        // Blank texts are dropped before counting, so "5 wrong answers, the first 4 kept" counts
        // only non-blank ones; kept texts are the originals, not trimmed.
        std::vector<std::string> kept;
        for (const std::string& text : texts)
            if (!trim_blanks(text).empty()) kept.push_back(text);
        if (kept.size() > most) {
            changes_.push_back(std::to_string(kept.size()) + " " + std::string(noun) + "s, the first " +
                               std::to_string(most) + " kept");
            kept.resize(most);
        }
        return kept;
    }

    // The note states 4 lines of 60 characters as literal text; field_widths holds the same
    // values.
    std::array<std::string, width::question_lines> question_lines() {
        return lines<width::question_lines>(q_.text, width::question_line,
                                            "the question cut after 4 lines of 60 characters");
    }

    // One text in a field, a cut noted as "the <noun> cut at <width> characters".
    std::string field(std::string_view text, std::size_t field_width, std::string_view noun) {
        // A fresh counter per field, so the note is "the <noun> cut at <width> characters" or
        // nothing.
        std::size_t cut = 0;
        std::string fitted = line(text, field_width, cut);
        note_cuts(cut, "the", noun, field_width);
        return fitted;
    }

    // The texts of a list in its N slots, each fitted by fit_one(text, cuts); what does
    // not fit is noted.
    template <std::size_t N, typename FitOne>
    std::array<std::string, N> slots(const std::vector<std::string>& texts, std::string_view article,
                                     std::string_view noun, std::size_t field_width, FitOne fit_one) {
        // Starts with N empty strings; first_of keeps at most N texts, so every index below is in
        // range and unused slots stay empty.
        std::array<std::string, N> out;
        std::size_t cuts = 0;
        const std::vector<std::string> kept = first_of(texts, N, noun);
        for (std::size_t i = 0; i < kept.size(); ++i) out[i] = fit_one(kept[i], cuts);
        note_cuts(cuts, article, noun, field_width);
        return out;
    }

    // Works for any record with review_key and review_text; here a ChoiceRecord and a TestRecord.
    template <typename Record>
    void fit_review(Record& r) {
        r.review_key = field(q_.key, width::review_key, "review key");
        r.review_text = lines<width::review_lines>(q_.review, width::review_line,
                                                   "the review text cut after 7 lines of 65 characters");
    }

    // Fits every field first, then checks in order: question, right answer, wrong answers. The
    // first blank one gives the reason and no record is added. The checks run on fitted text,
    // after substitutes have dropped invisible characters.
    std::optional<std::string> fit_choice(std::vector<sets::QuestionRecord>& records) {
        sets::ChoiceRecord r;
        r.question_lines = question_lines();
        r.correct = field(q_.correct, width::response, "right answer");
        r.wrong = slots<width::wrong_responses>(
            q_.wrong, "a", "wrong answer", width::response,
            [this](std::string_view text, std::size_t& cuts) { return line(text, width::response, cuts); });
        fit_review(r);
        if (all_blank(r.question_lines)) return "no question text";
        if (text::is_blank(r.correct)) return "no right answer";
        if (all_blank(r.wrong)) return "no wrong answer";
        records.emplace_back(std::move(r));
        return std::nullopt;
    }

    // A match longer than its field loses its spaces first: the player ignores them.
    std::string match(std::string_view text, std::size_t& cuts) {
        std::string fitted = cp437(text);
        // Blanks are removed only when the converted text is over 15 characters: "San Francisco
        // Bay" (17) becomes "SanFranciscoBay" (15) and fits without a cut.
        if (fitted.size() > width::match) fitted = text::remove_blanks(fitted);
        LineText cut = one_line(fitted, width::match);
        cuts += cut.cut;
        return std::move(cut.text);
    }

    // Only the question text and the matches are checked for blanks; a blank answer still makes a
    // record.
    std::optional<std::string> fit_test(std::vector<sets::QuestionRecord>& records) {
        sets::TestRecord r;
        r.question_lines = question_lines();
        r.answer = field(q_.answer, width::answer, "answer");
        r.matches =
            slots<width::matches>(q_.matches, "an", "accepted answer", width::match,
                                  [this](std::string_view text, std::size_t& cuts) { return match(text, cuts); });
        fit_review(r);
        if (all_blank(r.question_lines)) return "no question text";
        if (all_blank(r.matches)) return "no accepted answer";
        records.emplace_back(std::move(r));
        return std::nullopt;
    }

    // Each pair becomes its own QuizRecord. A pair with either side blank after fitting is dropped
    // and counted, and the cut counters are shared by all the pairs' questions and answers.
    std::optional<std::string> fit_pairs(std::vector<sets::QuestionRecord>& records) {
        std::size_t question_cuts = 0;
        std::size_t answer_cuts = 0;
        std::size_t incomplete = 0;
        std::vector<sets::QuizRecord> pairs;
        for (const BankPair& pair : q_.pairs) {
            sets::QuizRecord r;
            r.question = line(pair.question, width::pair_text, question_cuts);
            r.answer = line(pair.answer, width::pair_text, answer_cuts);
            if (text::is_blank(r.question) || text::is_blank(r.answer)) {
                ++incomplete;
            } else {
                pairs.push_back(std::move(r));
            }
        }
        // Counts the bank's pairs, dropped ones included, to choose between "the" and "a"/"an" in
        // the notes.
        const bool one = q_.pairs.size() == 1;
        note_cuts(question_cuts, one ? "the" : "a", "question", width::pair_text);
        note_cuts(answer_cuts, one ? "the" : "an", "answer", width::pair_text);
        // With exactly one pair, the reason names the blank side; with none or several it is the
        // general reason.
        if (pairs.empty()) {
            if (!one) return "no pair with both a question and an answer";
            // The question is converted again to tell which side was blank; cp437 skips entries
            // already in missing_, so nothing is listed twice.
            return text::is_blank(one_line(cp437(q_.pairs.front().question), width::pair_text).text) ? "no question"
                                                                                                     : "no answer";
        }
        // Reached only when some pair survived; when all were dropped, the left-out reason covers
        // them.
        if (incomplete > 0) changes_.push_back(amount(incomplete, "an", "incomplete pair") + " dropped");
        // The surviving pairs are appended in bank order.
        records.insert(records.end(), pairs.begin(), pairs.end());
        return std::nullopt;
    }

    const BankQuestion& q_;
    std::vector<std::string> changes_;
    // Missing characters of all the question's texts, separated by spaces, each once.
    std::string missing_;
};

}  // namespace

// The reader's report is copied first. A left-out question gets one line with its reason, then its
// joined changes; a kept one gets a line only when something changed.
FittedBank fit_bank(const ParsedBank& bank) {
    FittedBank fitted;
    fitted.report = bank.report;
    for (const BankQuestion& q : bank.questions) {
        QuestionFitter fitter(q);
        // Each fit_ method appends only on success, so a left-out question adds no records to its
        // kind's list.
        if (const auto why = fitter.fit(fitted.of(q.kind))) {
            const std::string changes = joined(fitter.changes());
            fitted.report.push_back(
                {q.line, ReportLine::Kind::left_out, changes.empty() ? *why : *why + "; " + changes});
        } else if (!fitter.changes().empty()) {
            fitted.report.push_back({q.line, ReportLine::Kind::changed, joined(fitter.changes())});
        }
    }
    // A stable sort by line keeps the reader's own lines before the fitting lines of the same line
    // number.
    std::stable_sort(fitted.report.begin(), fitted.report.end(),
                     [](const ReportLine& a, const ReportLine& b) { return a.line < b.line; });
    return fitted;
}

}  // namespace banks
