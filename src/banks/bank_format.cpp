/*
 * Names the three bank formats, guesses a bank's format from its file name and text, and hands the
 * text to the matching reader. Guessing tries the extension first, then a CSV header, GIFT braces
 * and an Aiken ANSWER: line, in that order.
 */
#include "banks/bank_format.h"

#include <array>
#include <string>

#include "banks/aiken_reader.h"
#include "banks/csv_reader.h"
#include "banks/csv_table.h"
#include "banks/gift_reader.h"
#include "banks/gift_syntax.h"
#include "banks/text_fit.h"
#include "text/text.h"

namespace banks {

namespace {

struct NamedFormat {
    std::string_view name;
    BankFormat format;
};
constexpr std::array<NamedFormat, 3> format_names{
    {{"gift", BankFormat::gift}, {"aiken", BankFormat::aiken}, {"csv", BankFormat::csv}}};

bool looks_like_csv(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos) return false;
    // From the first non-blank character to the end of its line, or of the text when no "\n"
    // follows; the delimiter is guessed from this line alone.
    const std::string_view line = text.substr(first, text.find('\n', first) - first);
    const CsvTable header = read_csv_rows(line, csv_delimiter(line));
    if (header.error || header.rows.empty()) return false;
    for (const std::string& cell : header.rows.front().cells)
        if (text::upper_case(trim_blanks(cell)) == "QUESTION") return true;
    return false;
}

bool looks_like_gift(std::string_view text) {
    const auto open = gift::find_unescaped(text, "{");
    // The "}" is searched from the "{" found, so the text needs a brace pair in that order.
    return open != std::string_view::npos && gift::find_unescaped(text, "}", open) != std::string_view::npos;
}

bool looks_like_aiken(std::string_view text) {
    for (std::size_t from = 0; from < text.size();) {
        const auto end = std::min(text.find('\n', from), text.size());
        if (text::upper_case(trim_blanks(text.substr(from, end - from))).starts_with("ANSWER:")) return true;
        from = end + 1;
    }
    return false;
}

}  // namespace

std::optional<BankFormat> format_named(std::string_view name) {
    const std::string key = text::upper_case(name);
    for (const NamedFormat& f : format_names)
        if (text::upper_case(f.name) == key) return f.format;
    return std::nullopt;
}

std::string_view format_name(BankFormat format) {
    for (const NamedFormat& f : format_names)
        if (f.format == format) return f.name;
    // Reached only for a value none of the three names covers.
    return "gift";
}

std::optional<BankFormat> format_of_bank(std::string_view file_name, std::string_view text) {
    const auto dot = file_name.rfind('.');
    // A name without a dot gives an empty extension, which names no format.
    const std::string extension =
        dot == std::string_view::npos ? std::string() : text::upper_case(file_name.substr(dot + 1));
    if (extension == "TSV") return BankFormat::csv;
    if (extension == "TXT" && looks_like_gift(text)) return BankFormat::gift;
    if (const auto named = format_named(extension)) return named;
    // CSV is tried before GIFT, so a text whose header names a question column reads as CSV even
    // when a cell holds braces. Example: "bank.txt" without braces starting "question,answer" ends
    // here as CSV.
    if (looks_like_csv(text)) return BankFormat::csv;
    if (looks_like_gift(text)) return BankFormat::gift;
    if (looks_like_aiken(text)) return BankFormat::aiken;
    return std::nullopt;
}

ParsedBank read_bank(std::string_view text, BankFormat format) {
    switch (format) {
        case BankFormat::gift: return read_gift(text);
        case BankFormat::aiken: return read_aiken(text);
        case BankFormat::csv: return read_csv(text);
    }
    // Only for a value outside the enum: an empty bank with no error.
    return {};
}

}  // namespace banks
