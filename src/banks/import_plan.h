// What an import makes of a bank's fitted questions: the sets to write and the report.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "banks/fit.h"
#include "sets/whole_set.h"

namespace banks {

struct PlannedSet {
    std::string base;  // the set's base name: its files are base + the kind's extensions
    sets::SetContents contents;
};

// The sets for the records of each kind: a quiz, a test and a multiple-choice test named
// `base`, each with the given header (review allowed when a question has something to
// review); a kind with more than 100 questions goes on in base2, base3, ...
std::vector<PlannedSet> plan_sets(std::string_view base,
                                  const std::array<std::vector<sets::QuestionRecord>, 3>& records,
                                  const sets::SetHeader& header);

// The counts an import tells at its end.
struct ImportCounts {
    std::array<std::size_t, 3> questions{};  // records of each kind, by SetKind
    std::size_t left_out = 0;
    std::size_t changed = 0;

    void add(const FittedBank& fitted);
    bool all_imported() const { return left_out == 0 && changed == 0; }
};

// "bank.gift:12: left out: an essay question"; a note about the whole bank without a
// line number ("bank.txt: not UTF-8: ...").
std::string report_text(std::string_view bank_name, const ReportLine& line);

// "42 questions: 20 multiple choice, 14 typed answer, 8 matching pairs; 3 left out, 5 changed"
std::string summary_text(const ImportCounts& counts);

}  // namespace banks
