// A set through a bank and back, for the tests of the writers and of the teacher's bank.
#pragma once
#include <algorithm>
#include <string_view>
#include <vector>

#include "banks/bank_format.h"
#include "banks/fit.h"
#include "banks/set_export.h"
#include "text/text.h"

namespace round_trip {

// The questions of a kind that a bank's text imports as.
inline std::vector<sets::QuestionRecord> imported(std::string_view text, banks::BankFormat format, sets::SetKind kind) {
    const banks::FittedBank fitted = banks::fit_bank(banks::read_bank(text, format));
    return fitted.of(kind);
}

template <std::size_t N>
void pack(std::array<std::string, N>& texts) {
    std::stable_partition(texts.begin(), texts.end(), [](const std::string& t) { return !text::is_blank(t); });
    for (std::string& t : texts)
        if (text::is_blank(t)) t.clear();
}

// A question as a player sees it: matches normalised, lists without gaps.
inline sets::QuestionRecord as_played(sets::QuestionRecord record) {
    if (auto* test = std::get_if<sets::TestRecord>(&record)) {
        for (std::string& match : test->matches) match = text::is_blank(match) ? "" : sets::normalise_match(match);
        pack(test->matches);
    }
    if (auto* choice = std::get_if<sets::ChoiceRecord>(&record)) pack(choice->wrong);
    return record;
}

// The questions of a set as its players see them.
inline std::vector<sets::QuestionRecord> played(const std::vector<sets::QuestionRecord>& questions) {
    std::vector<sets::QuestionRecord> out;
    for (const sets::QuestionRecord& q : questions)
        if (!sets::is_deleted(q) && sets::is_complete(q)) out.push_back(as_played(q));
    return out;
}

// The set written in the format and imported again, as its players see it.
inline std::vector<sets::QuestionRecord> through(const sets::SetContents& set, banks::BankFormat format) {
    return played(imported(banks::write_bank(set, format).text, format, set.kind));
}

}  // namespace round_trip
