/*
 * Checks a screen's cells against expected regions written as UTF-8 glyphs and colour letters,
 * returning gtest assertion results with row-by-row reports. Expected text is turned into code
 * page 437 bytes and compared cell by cell, and colours are compared through a legend of letters.
 * The same byte-to-glyph conversion serves text search, full-screen dumps and failure messages.
 */
#include "support/screen_check.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string_view>

#include "platform/terminal/cp437.h"

namespace testing_support {

namespace {

// Coordinates are 1-based, and rows are stored one after another: (1,1) is index 0, and (2,3) is 2
// * columns + 1. Using at means a position off the grid throws.
const platform::Cell& cell_at(const platform::CellGrid& cells, int x, int y) {
    return cells.at(static_cast<std::size_t>((y - 1) * screen::columns + (x - 1)));
}

// The bytes of row y, columns x1..x2.
std::string row_text(const platform::CellGrid& cells, int y, int x1 = 1, int x2 = screen::columns) {
    // The column range is inclusive; when x1 is greater than x2 the result is empty.
    std::string out;
    for (int x = x1; x <= x2; ++x) out.push_back(static_cast<char>(cell_at(cells, x, y).ch));
    return out;
}

// The length of the UTF-8 sequence a lead byte starts; 0 for a byte that starts none.
std::size_t utf8_length(unsigned char lead) {
    // Lead patterns 110xxxxx, 1110xxxx and 11110xxx give 2, 3 and 4. Continuation bytes (10xxxxxx)
    // and bytes from 0xF8 up give 0.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

// The bytes whose glyphs a UTF-8 text shows; nothing when the text is not UTF-8 or shows
// a character that code page 437 has no byte for.
std::optional<std::string> bytes_of_glyphs(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = utf8_length(lead);
        // A sequence cut off by the end of the text makes the whole text unconvertible.
        if (length == 0 || i + length > utf8.size()) return std::nullopt;
        // The mask keeps the lead's payload bits: 0x1F for 2 bytes, 0x0F for 3, and 0x07 for 4.
        // For example, 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9.
        char32_t code_point = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            // Every following byte must be a continuation byte; otherwise the text is rejected.
            if ((next & 0xC0) != 0x80) return std::nullopt;
            code_point = (code_point << 6) | (next & 0x3Fu);
        }
        const std::optional<std::uint8_t> byte = platform::unicode_to_cp437(code_point);
        if (!byte) return std::nullopt;
        out.push_back(static_cast<char>(*byte));
        i += length;
    }
    return out;
}

std::string hex(std::uint8_t value) {
    char text[8];
    // Produces, for example, "0x0A"; eight characters leave room for the four printed and the
    // terminator.
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

bool inside_screen(int left, int y, std::size_t width) {
    // The whole run must fit on one row of the screen: left 5 with width 3 covers columns 5 to 7,
    // and the last column must not pass screen::columns.
    return left >= 1 && y >= 1 && y <= screen::rows && left - 1 + static_cast<int>(width) <= screen::columns;
}

// Expected and found rows one above the other, a mark under every cell that differs.
void report_rows(std::ostream& report, int y, const char* what, std::string_view expected, std::string_view found,
                 std::string_view marks) {
    report << "row " << y << ", " << what << ":\n"
           << "  expected |" << expected << "|\n"
           << "  found    |" << found << "|\n"
           << "            " << marks << "\n";
}

void compare_text_row(const platform::CellGrid& cells, int left, int y, const std::string& row, std::ostream& report) {
    const std::optional<std::string> wanted = bytes_of_glyphs(row);
    // An expectation that cannot be converted is reported as a failure of the check rather than
    // compared.
    if (!wanted) {
        report << "row " << y << ": the expected text \"" << row << "\" is not UTF-8 of code page 437 glyphs\n";
        return;
    }
    if (!inside_screen(left, y, wanted->size())) {
        report << "row " << y << ": the expected text runs off the screen\n";
        return;
    }
    const std::string found = row_text(cells, y, left, left + static_cast<int>(wanted->size()) - 1);
    // When the rows match, nothing is written, and an empty report is what screen_shows takes as
    // success.
    if (found == *wanted) return;
    std::string marks;
    std::ostringstream alike;  // cells that differ but show the same glyph
    for (std::size_t i = 0; i < found.size(); ++i) {
        const bool same = found[i] == (*wanted)[i];
        marks.push_back(same ? ' ' : '^');
        // When two different bytes show the same glyph, the printed rows would look identical, so
        // the byte values are listed for those columns.
        if (!same && glyphs(found.substr(i, 1)) == glyphs(wanted->substr(i, 1)))
            alike << "  column " << left + static_cast<int>(i) << ": expected byte "
                  << hex(static_cast<std::uint8_t>((*wanted)[i])) << ", found "
                  << hex(static_cast<std::uint8_t>(found[i])) << "\n";
    }
    report_rows(report, y, "text", row, glyphs(found), marks);
    report << alike.str();
}

// Returns the first legend entry, in the legend's own order, whose attribute matches; '?' means no
// letter stands for the attribute.
char letter_of(const Legend& legend, std::uint8_t attr) {
    const auto named =
        std::find_if(legend.begin(), legend.end(), [&](const auto& entry) { return entry.second.attribute == attr; });
    return named == legend.end() ? '?' : named->first;
}

void compare_colour_row(const platform::CellGrid& cells, int left, int y, const std::string& row, const Legend& legend,
                        std::ostream& report) {
    if (!inside_screen(left, y, row.size())) {
        report << "row " << y << ": the expected colours run off the screen\n";
        return;
    }
    std::string found;
    std::string marks;
    std::ostringstream notes;
    bool differs = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const int x = left + static_cast<int>(i);
        const std::uint8_t attr = cell_at(cells, x, y).attr;
        const char letter = letter_of(legend, attr);
        found.push_back(letter);
        if (letter == '?') notes << "  column " << x << ": " << hex(attr) << " is not in the legend\n";
        // The any_colour letter accepts any attribute at that cell.
        bool same = row[i] == any_colour;
        if (!same) {
            const auto wanted = legend.find(row[i]);
            // A letter missing from the legend is noted and counts as a difference.
            if (wanted == legend.end()) notes << "  column " << x << ": '" << row[i] << "' is not in the legend\n";
            same = wanted != legend.end() && wanted->second.attribute == attr;
        }
        marks.push_back(same ? ' ' : '^');
        differs = differs || !same;
    }
    // Notes about attributes missing from the legend appear only when some cell differs; otherwise
    // they are dropped with the rest.
    if (!differs) return;
    report_rows(report, y, "colours", row, found, marks);
    report << notes.str();
}

}  // namespace

::testing::AssertionResult screen_shows(const platform::CellGrid& cells, const ScreenRegion& expected) {
    std::ostringstream report;
    // Text and colour rows may differ in number, and each list is only compared for the rows it
    // has.
    const std::size_t rows = std::max(expected.text.size(), expected.colours.size());
    for (std::size_t r = 0; r < rows; ++r) {
        const int y = expected.top + static_cast<int>(r);
        if (r < expected.text.size()) compare_text_row(cells, expected.left, y, expected.text[r], report);
        if (r < expected.colours.size())
            compare_colour_row(cells, expected.left, y, expected.colours[r], expected.legend, report);
    }
    // Every compare function writes only on a mismatch, so an empty report means the whole region
    // matched.
    if (report.str().empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "the screen from column " << expected.left << ", row " << expected.top << " differs:\n" << report.str();
    // Printing the legend with hex attributes lets the letters in the found row be read back as
    // attributes.
    if (!expected.legend.empty()) {
        failure << "legend:";
        for (const auto& [letter, colours] : expected.legend)
            failure << " " << letter << " = " << hex(colours.attribute);
        failure << "\n";
    }
    return failure;
}

::testing::AssertionResult screen_shows(const screen::Console& con, const ScreenRegion& expected) {
    return screen_shows(con.visible(), expected);
}

::testing::AssertionResult screen_shows(const Shot& shot, const ScreenRegion& expected) {
    return screen_shows(shot.cells, expected);
}

::testing::AssertionResult screen_has(const platform::CellGrid& cells, std::string_view text, Area area) {
    const std::optional<std::string> wanted = bytes_of_glyphs(text);
    if (!wanted) return ::testing::AssertionFailure() << "\"" << text << "\" is not UTF-8 of code page 437 glyphs";
    // The area is clamped to the screen; if nothing is left after clamping, no row is searched and
    // the check fails with an empty row list.
    area.left = std::max(area.left, 1);
    area.top = std::max(area.top, 1);
    area.right = std::min(area.right, screen::columns);
    area.bottom = std::min(area.bottom, screen::rows);
    std::ostringstream rows;
    for (int y = area.top; y <= area.bottom && area.left <= area.right; ++y) {
        const std::string found = row_text(cells, y, area.left, area.right);
        // A match must lie within one row, so text split across rows is never found; an empty text
        // matches on the first row searched.
        if (found.find(*wanted) != std::string::npos)
            return ::testing::AssertionSuccess()
                   << "\"" << text << "\" is on row " << y << ": |" << glyphs(found) << "|";
        // Each row searched is kept, so the failure message shows exactly what was looked at.
        rows << "  row " << y << " |" << glyphs(found) << "|\n";
    }
    return ::testing::AssertionFailure() << "\"" << text << "\" is not on the screen from column " << area.left
                                         << ", row " << area.top << " to column " << area.right << ", row "
                                         << area.bottom << ":\n"
                                         << rows.str();
}

::testing::AssertionResult screen_has(const screen::Console& con, std::string_view text, Area area) {
    return screen_has(con.visible(), text, area);
}

::testing::AssertionResult screen_has(const Shot& shot, std::string_view text, Area area) {
    return screen_has(shot.cells, text, area);
}

std::pair<int, int> find_text(const screen::Console& con, std::string_view text) {
    const std::optional<std::string> wanted = bytes_of_glyphs(text);
    // {0, 0} means not found, empty, or not convertible; otherwise x is the 1-based column where
    // the first match starts.
    if (!wanted || wanted->empty()) return {0, 0};
    for (int y = 1; y <= screen::rows; ++y) {
        const std::size_t x = row_text(con.visible(), y).find(*wanted);
        if (x != std::string::npos) return {static_cast<int>(x) + 1, y};
    }
    return {0, 0};
}

ScreenRegion first_shown(const screen::Console& con, std::string_view text, std::uint8_t first_cell) {
    const auto [x, y] = find_text(con, text);
    // The region checks the text and the colour of its first cell only. If the text was not found,
    // left is 0, and screen_shows then reports that the text runs off the screen.
    return {.left = x, .top = y, .text = {std::string(text)}, .colours = {"c"}, .legend = {{'c', first_cell}}};
}

std::string screen_dump(const platform::CellGrid& cells) {
    std::string out;
    // Each row becomes its glyphs as UTF-8 followed by a newline, top row first.
    for (int y = 1; y <= screen::rows; ++y) out += glyphs(row_text(cells, y)) + "\n";
    return out;
}

std::string screen_dump(const screen::Console& con) { return screen_dump(con.visible()); }

std::string screen_dump(const Shot& shot) { return screen_dump(shot.cells); }

std::string glyphs(std::string_view bytes) {
    std::string out;
    // Each byte maps through code page 437 to one code point, appended as UTF-8.
    for (const char c : bytes) platform::append_utf8(out, platform::cp437_to_unicode(static_cast<std::uint8_t>(c)));
    return out;
}

// Views the single byte as a one-character string and reuses the string form.
std::string glyphs(std::uint8_t byte) { return glyphs(std::string_view(reinterpret_cast<const char*>(&byte), 1)); }

}  // namespace testing_support
