#include "platform/terminal/transcript_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

namespace {

// The code page 437 Enter-key symbol of the forms' help line: a left arrow, a rule and a
// corner, which would read as an arrow once the rule and the corner are dropped.
constexpr std::array<std::uint8_t, 3> enter_symbol{17, 196, 217};
constexpr std::string_view enter_word = "<ENTER>";

// The help texts' ways of offering the mouse, and what is said of them instead.
struct MousePhrase {
    std::string_view offered;
    std::string_view said;
};
constexpr std::array<MousePhrase, 7> mouse_phrases{{
    {" or Mouse Right Button", ""},
    {" or Mouse Left Button", ""},
    {" or MOUSE right button", ""},
    {", <ENTER> or MOUSE to move", " or <ENTER> to move"},
    {" or Mouse to move", " to move"},
    {"Use Mouse, Arrow keys", "Use Arrow keys"},
    {" or a mouse button", ""},
}};

// Blanks, shades, box drawing and blocks draw rather than write: they are said as blanks.
std::string_view written_glyph(std::uint8_t ch, GlyphSet glyphs) {
    const bool draws = ch == 0 || ch == ' ' || ch == 255 || (ch >= 176 && ch <= 223);
    return draws ? std::string_view(" ") : glyph_bytes(ch, glyphs);
}

const Cell& cell_at(const CellGrid& cells, int row, int column) {
    return cells[static_cast<std::size_t>(row * screen_columns + column)];
}

bool enter_symbol_at(const CellGrid& cells, int row, int column) {
    if (column + static_cast<int>(enter_symbol.size()) > screen_columns) return false;
    for (std::size_t i = 0; i < enter_symbol.size(); ++i)
        if (cell_at(cells, row, column + static_cast<int>(i)).ch != enter_symbol[i]) return false;
    return true;
}

// Code page 437 bytes as glyphs; never a control character.
std::string glyphs_of(std::string_view bytes, GlyphSet glyphs) {
    std::string text;
    for (const char byte : bytes) text += glyph_bytes(static_cast<std::uint8_t>(byte), glyphs);
    return text;
}

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

// No blanks before or after, and a run of blanks within as two: the columns of a row
// stay apart without the padding between them.
std::string squeezed(std::string_view text) {
    std::string out;
    std::size_t blanks = 0;
    for (const char c : trimmed(text)) {
        if (c == ' ') {
            ++blanks;
            continue;
        }
        out.append(std::min<std::size_t>(blanks, 2), ' ');
        blanks = 0;
        out += c;
    }
    return out;
}

std::string without_mouse(std::string text) {
    for (const MousePhrase& phrase : mouse_phrases) {
        for (auto at = text.find(phrase.offered); at != std::string::npos; at = text.find(phrase.offered, at))
            text.replace(at, phrase.offered.size(), phrase.said);
    }
    return text;
}

// Columns [first, first + width) of a row; an empty span holds none.
struct Span {
    int first = 0;
    int width = 0;
    bool holds(int column) const { return column >= first && column < first + width; }
};

// The row's text before it is squeezed: drawing characters as blanks, the caption in
// place of its cells, the columns of `hidden` blank.
std::string raw_row(const SpokenScreen& screen, int row, GlyphSet glyphs, Span hidden) {
    const Caption& caption = screen.cues.caption;
    const bool captioned = !caption.text.empty() && row >= caption.top && row <= caption.bottom;
    std::string text;
    for (int column = 0; column < screen_columns; ++column) {
        if (captioned && column >= caption.left && column <= caption.right) {
            if (row == caption.top && column == caption.left) text += ' ' + glyphs_of(caption.text, glyphs) + ' ';
        } else if (hidden.holds(column)) {
            text += ' ';
        } else if (enter_symbol_at(screen.cells, row, column)) {
            text += enter_word;
            column += static_cast<int>(enter_symbol.size()) - 1;
        } else {
            text += written_glyph(cell_at(screen.cells, row, column).ch, glyphs);
        }
    }
    return text;
}

std::string said_row(const SpokenScreen& screen, int row, GlyphSet glyphs, Span hidden) {
    return squeezed(without_mouse(squeezed(raw_row(screen, row, glyphs, hidden))));
}

Span focus_span(const Focus& focus) {
    const int first = std::clamp(focus.column, 0, screen_columns);
    return {first, std::clamp(focus.width, 0, screen_columns - first)};
}

bool focus_on_screen(const Focus& focus) {
    return focus.kind != Focus::Kind::none && focus.row >= 0 && focus.row < screen_rows;
}

// The focus stayed on the same cells: what changed within them is the focus line's to say.
bool focus_stayed(const Focus& before, const Focus& now) {
    return focus_on_screen(now) && before.kind == now.kind && before.row == now.row && before.column == now.column &&
           before.width == now.width;
}

// A field's text as typed: every byte its glyph, trailing blanks dropped.
std::string field_text(const CellGrid& cells, const Focus& focus, GlyphSet glyphs) {
    const Span span = focus_span(focus);
    std::string bytes;
    for (int column = span.first; column < span.first + span.width; ++column) {
        const std::uint8_t ch = cell_at(cells, focus.row, column).ch;
        bytes += static_cast<char>(ch == 0 ? ' ' : ch);
    }
    return glyphs_of(bytes.substr(0, bytes.find_last_not_of(' ') + 1), glyphs);
}

// "Screen Title : " as "Screen Title".
std::string field_label(std::string_view label, GlyphSet glyphs) {
    std::string text = trimmed(label);
    if (text.ends_with(':')) text.pop_back();
    return glyphs_of(trimmed(text), glyphs);
}

}  // namespace

std::string spoken_row(const SpokenScreen& screen, int row, GlyphSet glyphs) {
    return said_row(screen, row, glyphs, {});
}

std::string focus_line(const SpokenScreen& screen, GlyphSet glyphs) {
    const Focus& focus = screen.cues.focus;
    if (!focus_on_screen(focus)) return {};
    if (focus.kind == Focus::Kind::item) {
        const Span span = focus_span(focus);
        std::string text;
        for (int column = span.first; column < span.first + span.width; ++column)
            text += written_glyph(cell_at(screen.cells, focus.row, column).ch, glyphs);
        return trimmed("> " + squeezed(text));
    }
    const std::string label = field_label(focus.label, glyphs);
    const std::string text = field_text(screen.cells, focus, glyphs);
    if (label.empty()) return text;
    return text.empty() ? label + ':' : label + ": " + text;
}

std::vector<std::string> transcript_lines(const SpokenScreen& said, const SpokenScreen& now, GlyphSet glyphs) {
    std::vector<std::string> lines;
    const Focus& focus = now.cues.focus;
    for (int row = 0; row < screen_rows; ++row) {
        const std::string text = spoken_row(now, row, glyphs);
        if (text.empty() || text == spoken_row(said, row, glyphs)) continue;
        if (focus_stayed(said.cues.focus, focus) && focus.row == row) {
            const Span hidden = focus_span(focus);
            if (said_row(now, row, glyphs, hidden) == said_row(said, row, glyphs, hidden)) continue;
        }
        lines.push_back(text);
    }
    const std::string focused = focus_line(now, glyphs);
    if (lines.empty() && focused == focus_line(said, glyphs)) return {};
    if (!focused.empty()) lines.push_back(focused);
    return lines;
}

std::string TranscriptWriter::render(const CellGrid& cells, const Cues& cues) {
    std::string out;
    for (const std::string& line : transcript_lines({said_, said_cues_}, {cells, cues}, glyphs_)) {
        out += line;
        out += '\n';
    }
    said_ = cells;
    said_cues_ = cues;
    return out;
}

void TranscriptWriter::invalidate() {
    said_ = CellGrid{};
    said_cues_ = Cues{};
}

}  // namespace platform
