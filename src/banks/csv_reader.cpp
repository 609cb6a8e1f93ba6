/*
 * Turns CSV text into bank questions: columns_of maps the header's names to Columns, and a
 * RowReader per row fills one BankQuestion from the cells those columns name. Without a kind
 * column the header alone fixes every row's kind; with one, each row's kind cell, or else its
 * filled cells, decide. A row is left out only for a kind cell naming no kind; unused cells and
 * short rows are kept as changes on the question.
 */
#include "banks/csv_reader.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "banks/csv_table.h"
#include "banks/text_fit.h"

namespace banks {

namespace {

using sets::SetKind;

// A header name as it is compared: lower case, without blanks, "_" or "-".
std::string column_key(std::string_view name) {
    // For example "Wrong_2" and "Match - 3" become "wrong2" and "match3"; only A to Z are lowered.
    std::string key;
    for (const char c : trim_blanks(name)) {
        if (c == ' ' || c == '_' || c == '-') continue;
        key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return key;
}

// "match3" as 3 when the key starts with `stem`; "match" alone as 1.
std::optional<int> numbered(std::string_view key, std::string_view stem) {
    if (!key.starts_with(stem)) return std::nullopt;
    const std::string_view digits = key.substr(stem.size());
    // Otherwise the rest must be all digits of a number of 1 or more: "match03" is 3, while
    // "match0" and "matching" are not numbered.
    if (digits.empty()) return 1;
    int n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (error != std::errc() || end != digits.data() + digits.size() || n < 1) return std::nullopt;
    return n;
}

struct NumberedColumn {
    int number;
    std::size_t column;
};

struct Columns {
    std::optional<std::size_t> kind, question, answer, correct, key, review;
    std::vector<NumberedColumn> matches, wrong;
    std::vector<std::string> ignored;
    std::size_t count = 0;

    // Only a correct or wrong column marks a multiple-choice test, only a match column a test; an
    // answer column decides nothing.
    bool has_choice() const { return correct || !wrong.empty(); }
    bool has_test() const { return !matches.empty(); }
};

Columns columns_of(const std::vector<std::string>& header) {
    Columns c;
    c.count = header.size();
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string key = column_key(header[i]);
        std::optional<std::size_t>* single = key == "kind"       ? &c.kind
                                             : key == "question" ? &c.question
                                             : key == "answer"   ? &c.answer
                                             : key == "correct"  ? &c.correct
                                             : key == "key"      ? &c.key
                                             : key == "review"   ? &c.review
                                                                 : nullptr;
        // A second column with a single name fails this test and, since single is set, skips the
        // numbered tests, so its name lands in ignored. Blank header cells are neither taken nor
        // reported.
        if (single && !*single) {
            *single = i;
        } else if (const auto n = numbered(key, "match"); n && !single) {
            c.matches.push_back({*n, i});
        } else if (const auto w = numbered(key, "wrong"); w && !single) {
            c.wrong.push_back({*w, i});
        } else if (!trim_blanks(header[i]).empty()) {
            c.ignored.emplace_back(trim_blanks(header[i]));
        }
    }
    const auto by_number = [](const NumberedColumn& a, const NumberedColumn& b) { return a.number < b.number; };
    // Stable, so two columns of one number, such as "match" and "match1", keep their header order.
    std::stable_sort(c.matches.begin(), c.matches.end(), by_number);
    std::stable_sort(c.wrong.begin(), c.wrong.end(), by_number);
    return c;
}

std::optional<SetKind> kind_named(std::string_view name) {
    const std::string key = column_key(name);
    // Compared as column keys, so "Multiple Choice" and "short-answer" are found too.
    if (key == "quiz" || key == "pair" || key == "pairs" || key == "matching") return SetKind::quiz;
    if (key == "test" || key == "typed" || key == "typedanswer" || key == "shortanswer" || key == "short")
        return SetKind::test;
    if (key == "multiplechoice" || key == "choice" || key == "mc" || key == "multichoice")
        return SetKind::multiple_choice;
    return std::nullopt;
}

// Reads one row of the table into a question.
class RowReader {
public:
    // Keeps references to the columns and the row, so it must not outlive them; used_ has one flag
    // per cell of this row.
    RowReader(const Columns& columns, const CsvRow& row)
        : columns_(columns), row_(row), used_(row.cells.size(), false) {}

    // Why the row is left out, when it is.
    std::optional<std::string> read(std::optional<SetKind> kind_of_bank, BankQuestion& q) {
        q.line = row_.line;
        std::optional<SetKind> kind = kind_of_bank;
        // A filled kind cell wins over the bank's kind, and one that names no kind leaves the
        // whole row out.
        if (columns_.kind && !cell(columns_.kind).empty()) {
            kind = kind_named(cell(columns_.kind));
            if (!kind)
                return "the kind \"" + std::string(cell(columns_.kind)) + "\" is not quiz, test or multiple choice";
        }
        // kind is empty here only when the bank has a kind column and this row's kind cell is
        // empty: filled correct or wrong cells make it multiple choice, else filled match cells a
        // test, else a quiz.
        if (!kind)
            kind = filled(columns_.correct) || any_filled(columns_.wrong) ? SetKind::multiple_choice
                   : any_filled(columns_.matches)                         ? SetKind::test
                                                                          : SetKind::quiz;
        q.kind = *kind;
        if (q.kind == SetKind::quiz) {
            // A quiz takes only question and answer, so filled key or review cells in its row
            // count as unused.
            q.pairs.push_back({text(columns_.question), text(columns_.answer)});
        } else {
            q.text = text(columns_.question);
            q.key = text(columns_.key);
            q.review = text(columns_.review);
            if (q.kind == SetKind::test) {
                q.answer = text(columns_.answer);
                q.matches = texts(columns_.matches);
            } else {
                // With header kind,question,answer,correct,wrong1 and row
                // mc,Capital?,Paris,Paris,Rome the answer cell is never taken, so the question
                // gets "a cell the question has no place for ignored".
                q.correct = text(columns_.correct);
                q.wrong = texts(columns_.wrong);
            }
        }
        note_unused(q);
        return std::nullopt;
    }

private:
    std::string_view cell(std::optional<std::size_t> column) const {
        // A column past the end of a short row reads as empty.
        return column && *column < row_.cells.size() ? std::string_view(row_.cells[*column]) : std::string_view{};
    }
    std::string text(std::optional<std::size_t> column) { return std::string(use(column)); }
    std::string_view use(std::optional<std::size_t> column) {
        if (column && *column < used_.size()) used_[*column] = true;
        return cell(column);
    }
    std::vector<std::string> texts(const std::vector<NumberedColumn>& columns) {
        std::vector<std::string> out;
        for (const NumberedColumn& c : columns)
            if (const std::string_view t = use(c.column); !trim_blanks(t).empty()) out.emplace_back(t);
        return out;
    }
    bool filled(std::optional<std::size_t> column) const { return !trim_blanks(cell(column)).empty(); }
    bool any_filled(const std::vector<NumberedColumn>& columns) const {
        return std::any_of(columns.begin(), columns.end(),
                           [this](const NumberedColumn& c) { return filled(c.column); });
    }

    // Cells the question has no place for, and a row shorter or longer than the header.
    void note_unused(BankQuestion& q) {
        std::size_t unused = 0;
        for (std::size_t i = 0; i < row_.cells.size(); ++i) {
            // The kind column counts as used though no text took it; cells beyond the header's
            // width have no column, so a longer row shows up only in this count.
            const bool is_used = used_[i] || (columns_.kind && i == *columns_.kind);
            if (!is_used && !trim_blanks(row_.cells[i]).empty()) ++unused;
        }
        if (unused > 0)
            q.changes.push_back(unused == 1 ? "a cell the question has no place for ignored"
                                            : std::to_string(unused) + " cells the question has no place for ignored");
        if (row_.cells.size() < columns_.count)
            q.changes.push_back("the row has " + std::to_string(row_.cells.size()) + " of the header's " +
                                std::to_string(columns_.count) + " columns");
    }

    const Columns& columns_;
    const CsvRow& row_;
    std::vector<bool> used_;  // by cell: taken into the question
};

}  // namespace

ParsedBank read_csv(std::string_view text) {
    ParsedBank bank;
    const CsvTable table = read_csv_rows(text, csv_delimiter(text));
    if (table.error) {
        bank.error = table.error;
        return bank;
    }
    // An empty or all-blank text gives an empty bank with no error.
    if (table.rows.empty()) return bank;
    const CsvRow& header = table.rows.front();
    const Columns columns = columns_of(header.cells);
    if (!columns.question) {
        bank.error = BankError{header.line, "the header row names no question column"};
        return bank;
    }
    std::optional<SetKind> kind;
    if (!columns.kind) {
        if (columns.has_choice() && columns.has_test()) {
            bank.error = BankError{
                header.line, "the header names columns of a test and of a multiple-choice test: add a kind column"};
            return bank;
        }
        // With a kind column, kind stays empty so each row decides; without one the header fixes
        // it for every row: choice columns, else match columns, else a quiz.
        kind = columns.has_choice() ? SetKind::multiple_choice : columns.has_test() ? SetKind::test : SetKind::quiz;
    }
    // These notes carry the header's line and come before any row's report, keeping the report in
    // line order.
    for (const std::string& name : columns.ignored)
        bank.report.push_back({header.line, ReportLine::Kind::note, "the column \"" + name + "\" ignored"});
    for (auto row = table.rows.begin() + 1; row != table.rows.end(); ++row) {
        BankQuestion q;
        if (const auto why = RowReader(columns, *row).read(kind, q)) {
            bank.report.push_back({row->line, ReportLine::Kind::left_out, *why});
        } else {
            bank.questions.push_back(std::move(q));
        }
    }
    return bank;
}

}  // namespace banks
