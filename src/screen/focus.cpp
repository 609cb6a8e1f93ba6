/*
 * Builds focus reports from 1-based screen cells and reads prompt text back from the console's
 * cells; focus_at turns positions 0-based before set_focus.
 */
#include "screen/focus.h"

#include <algorithm>

namespace screen {

namespace {

bool draws(std::uint8_t ch) { return ch >= 176 && ch <= 223; }

platform::Focus focus_at(platform::Focus::Kind kind, int x, int y, int width, std::string_view label,
                         std::string_view state = {}) {
    // The row goes first and the column second, both 0-based; a negative width becomes 0.
    return {kind, y - 1, x - 1, std::max(width, 0), std::string(label), std::string(state)};
}

}  // namespace

void focus_item(Console& con, int x, int y, int width, std::string_view state) {
    con.set_focus(focus_at(platform::Focus::Kind::item, x, y, width, {}, state));
}

void focus_field(Console& con, int x, int y, int width, std::string_view label) {
    con.set_focus(focus_at(platform::Focus::Kind::field, x, y, width, label));
}

std::string label_before(const Console& con, int x, int y) {
    // Skips the blanks just left of the field, then walks left until a double blank, a cell in
    // 176..223, a zero byte or column 1: for "  Enter filename : " single blanks pass and the
    // label is "Enter filename :".
    int column = x - 1;
    while (column >= 1 && con.at(column, y).ch == ' ') --column;
    const int end = column;
    for (; column >= 1; --column) {
        const std::uint8_t ch = con.at(column, y).ch;
        const bool gap = ch == ' ' && column > 1 && con.at(column - 1, y).ch == ' ';
        if (ch == 0 || draws(ch) || gap) break;
    }
    std::string label;
    for (int c = column + 1; c <= end; ++c) label.push_back(static_cast<char>(con.at(c, y).ch));
    return label;
}

std::string line_label(std::string_view label, int line) {
    std::string text(label);
    while (!text.empty() && (text.back() == ' ' || text.back() == ':')) text.pop_back();
    if (line > 1) text += " line " + std::to_string(line);
    return text;
}

}  // namespace screen
