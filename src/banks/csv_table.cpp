/*
 * Splits CSV text into rows of cells with libcsv: read_csv_rows feeds the text line by line to a
 * Parser, whose callbacks fill a RowCollector, and notes where each row starts; csv_field writes
 * one field back. The delimiter comes from csv_delimiter and must be passed in.
 */
#include "banks/csv_table.h"

#include <csv.h>

#include <algorithm>
#include <array>

namespace banks {

char csv_delimiter(std::string_view text) {
    const std::string_view first = text.substr(0, text.find('\n'));
    char best = ',';
    std::ptrdiff_t most = 0;
    for (const char candidate : {',', ';', '\t'}) {
        const auto count = std::count(first.begin(), first.end(), candidate);
        // Strictly more wins, so a tie goes to the earlier of comma, semicolon, tab: "a;b;c,d"
        // gives ';', "a,b;c" gives ','. Delimiters inside quotes count too.
        if (count > most) best = candidate, most = count;
    }
    return best;
}

namespace {

// Collects the fields and rows libcsv hands back.
struct RowCollector {
    CsvTable table;
    CsvRow row;
    int line = 0;  // the line being read
    bool at_row_start = true;

    static void field(void* bytes, std::size_t length, void* self) {
        static_cast<RowCollector*>(self)->row.cells.emplace_back(static_cast<const char*>(bytes), length);
    }
    static void row_end(int, void* self) {
        auto& c = *static_cast<RowCollector*>(self);
        const bool blank =
            std::all_of(c.row.cells.begin(), c.row.cells.end(), [](const std::string& s) { return s.empty(); });
        // A row of only empty fields, such as ",,", is dropped; the reset lets the next non-blank
        // line give the next row its start line.
        if (!blank) c.table.rows.push_back(std::move(c.row));
        c.row = {};
        c.at_row_start = true;
    }
};

// Unquoted fields lose their spaces at either end; a tab may be the delimiter.
int is_space(unsigned char c) { return c == ' '; }

// Owns a libcsv parser.
class Parser {
public:
    explicit Parser(char delimiter) {
        // CSV_STRICT makes a quote out of place an error, CSV_STRICT_FINI a quote still open at
        // the end; ok_ guards csv_free, and copying is deleted so the parser is freed once.
        ok_ = csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) == 0;
        if (!ok_) return;
        csv_set_delim(&parser_, static_cast<unsigned char>(delimiter));
        csv_set_space_func(&parser_, is_space);
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    ~Parser() {
        if (ok_) csv_free(&parser_);
    }
    bool ok() const { return ok_; }
    csv_parser* get() { return &parser_; }

private:
    csv_parser parser_{};
    bool ok_ = false;
};

std::string error_text(int error) {
    if (error == CSV_EPARSE) return "a quote out of place: quote the whole field and double the quotes inside it";
    if (error == CSV_ENOMEM || error == CSV_ETOOBIG) return "a field too large to read";
    return csv_strerror(error);
}

}  // namespace

CsvTable read_csv_rows(std::string_view text, char delimiter) {
    RowCollector collector;
    Parser parser(delimiter);
    if (!parser.ok()) return {{}, BankError{0, "the CSV reader could not start"}};
    for (std::size_t from = 0; from < text.size();) {
        // Each piece keeps its "\n" and the last runs to the end: "a,b\nc" gives "a,b\n" and "c".
        const auto end = std::min(text.find('\n', from), text.size() - 1) + 1;
        const std::string_view line = text.substr(from, end - from);
        ++collector.line;
        // A quoted field running over lines keeps the line its row began on, since at_row_start
        // stays false until the row ends.
        if (collector.at_row_start && line.find_first_not_of(" \t\n") != std::string_view::npos) {
            collector.row.line = collector.line;
            collector.at_row_start = false;
        }
        if (csv_parse(parser.get(), line.data(), line.size(), RowCollector::field, RowCollector::row_end, &collector) !=
            line.size()) {
            return {{}, BankError{collector.line, error_text(csv_error(parser.get()))}};
        }
        from = end;
    }
    const int row_line = collector.row.line;
    // Taken first because csv_fini may end the last row and reset it; failure here means a quoted
    // field still open.
    if (csv_fini(parser.get(), RowCollector::field, RowCollector::row_end, &collector) != 0) {
        return {{}, BankError{row_line, "a quoted field that never closes"}};
    }
    return std::move(collector.table);
}

std::string csv_field(std::string_view text, char delimiter) {
    const bool plain =
        text.find_first_of(std::string{'"', '\n', '\r', delimiter}) == std::string_view::npos &&
        (text.empty() || (text.front() != ' ' && text.back() != ' ' && text.front() != '\t' && text.back() != '\t'));
    if (plain) return std::string(text);
    // csv_write with no buffer gives the size needed, then fills the string; say "hi" becomes "say
    // ""hi""" in quotes.
    std::string field(csv_write(nullptr, 0, text.data(), text.size()), '\0');
    csv_write(field.data(), field.size(), text.data(), text.size());
    return field;
}

}  // namespace banks
