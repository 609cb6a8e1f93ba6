/*
 * Groups fitted records into the sets to write and turns an import's report lines and counts into
 * text. plan_sets cuts each kind's records into chunks of at most sets::max_set_questions, one set
 * per chunk. ImportCounts sums records and report lines over fitted banks, and summary_text puts
 * those sums into words.
 */
#include "banks/import_plan.h"

#include <algorithm>

#include "text/text.h"

namespace banks {

namespace {

using sets::SetKind;

// A record has something to review only with a non-blank review key and at least one non-blank
// review line; record kinds without review_key never do.
bool has_review(const sets::QuestionRecord& record) {
    return std::visit(
        [](const auto& r) {
            if constexpr (requires { r.review_key; }) {
                return !text::is_blank(r.review_key) &&
                       std::any_of(r.review_text.begin(), r.review_text.end(),
                                   [](const std::string& line) { return !text::is_blank(line); });
            } else {
                return false;
            }
        },
        record);
}

}  // namespace

std::vector<PlannedSet> plan_sets(std::string_view base,
                                  const std::array<std::vector<sets::QuestionRecord>, 3>& records,
                                  const sets::SetHeader& header) {
    std::vector<PlannedSet> sets;
    constexpr auto per_set = static_cast<std::size_t>(sets::max_set_questions);
    // Kinds go in this order and index records by their enum value; a kind without records makes
    // no set.
    for (const SetKind kind : {SetKind::quiz, SetKind::test, SetKind::multiple_choice}) {
        const std::vector<sets::QuestionRecord>& questions = records[static_cast<std::size_t>(kind)];
        // The first chunk takes the bare base and later ones get 2, 3, ...: with a chunk size of
        // 100, 250 records give base, base2 and base3 holding 100, 100 and 50.
        for (std::size_t first = 0, number = 1; first < questions.size(); first += per_set, ++number) {
            PlannedSet set{std::string(base) + (number == 1 ? "" : std::to_string(number)), {kind, header, {}}};
            const auto end =
                questions.begin() + static_cast<std::ptrdiff_t>(std::min(first + per_set, questions.size()));
            set.contents.questions.assign(questions.begin() + static_cast<std::ptrdiff_t>(first), end);
            const auto& chosen = set.contents.questions;
            // Review is allowed per set, judged from that set's own chunk only.
            set.contents.header.review_allowed = std::any_of(chosen.begin(), chosen.end(), has_review) ? 1 : 0;
            sets.push_back(std::move(set));
        }
    }
    return sets;
}

void ImportCounts::add(const FittedBank& fitted) {
    for (std::size_t k = 0; k < questions.size(); ++k) questions[k] += fitted.records[k].size();
    for (const ReportLine& line : fitted.report) {
        // Each comparison adds as 0 or 1; note lines count as neither.
        left_out += line.kind == ReportLine::Kind::left_out;
        changed += line.kind == ReportLine::Kind::changed;
    }
}

std::string report_text(std::string_view bank_name, const ReportLine& line) {
    std::string text(bank_name);
    // A line of 0, a note about the whole bank, prints no number.
    if (line.line > 0) text += ":" + std::to_string(line.line);
    text += ": ";
    if (line.kind == ReportLine::Kind::left_out) text += "left out: ";
    if (line.kind == ReportLine::Kind::changed) text += "changed: ";
    return text + line.why;
}

std::string summary_text(const ImportCounts& counts) {
    std::size_t total = 0;
    for (const std::size_t n : counts.questions) total += n;
    // Quiz records are counted as matching pairs; only "question" and "matching pair" change for a
    // count of one, e.g. "1 question: 0 multiple choice, 0 typed answer, 1 matching pair; 0 left
    // out, 0 changed".
    const std::size_t pairs = counts.questions[static_cast<std::size_t>(SetKind::quiz)];
    return std::to_string(total) + (total == 1 ? " question: " : " questions: ") +
           std::to_string(counts.questions[static_cast<std::size_t>(SetKind::multiple_choice)]) + " multiple choice, " +
           std::to_string(counts.questions[static_cast<std::size_t>(SetKind::test)]) + " typed answer, " +
           std::to_string(pairs) + (pairs == 1 ? " matching pair; " : " matching pairs; ") +
           std::to_string(counts.left_out) + " left out, " + std::to_string(counts.changed) + " changed";
}

}  // namespace banks
