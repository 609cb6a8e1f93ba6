#include "platform/terminal/transcript_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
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

// " (answered)": a state in words, as it follows the text it belongs to.
std::string in_brackets(std::string_view state, GlyphSet glyphs) {
    return state.empty() ? std::string() : " (" + glyphs_of(state, glyphs) + ")";
}

bool mark_on_screen(const Mark& mark) {
    return mark.row >= 0 && mark.row < screen_rows && mark.column >= 0 && mark.width > 0 &&
           mark.column + mark.width <= screen_columns;
}

// After the last cell of each mark that ends at `column`, its state; the blanks that pad
// its cells are dropped first, back to `starts` (where each column's text began), so that
// the state follows the text it tells of.
void add_states(const SpokenScreen& screen, int row, int column, const std::vector<std::size_t>& starts,
                GlyphSet glyphs, Span hidden, std::string& text) {
    for (const Mark& mark : screen.cues.marks) {
        if (!mark_on_screen(mark) || mark.row != row || mark.column + mark.width - 1 != column) continue;
        if (hidden.holds(mark.column)) continue;
        const std::size_t first = starts[static_cast<std::size_t>(mark.column)];
        while (text.size() > first && text.back() == ' ') text.pop_back();
        text += in_brackets(mark.state, glyphs) + ' ';
    }
}

// The row's text before it is squeezed: drawing characters as blanks, the caption in
// place of its cells, the states its marks tell after their cells, the columns of
// `hidden` blank.
std::string raw_row(const SpokenScreen& screen, int row, GlyphSet glyphs, Span hidden) {
    const Caption& caption = screen.cues.caption;
    const bool captioned = !caption.text.empty() && row >= caption.top && row <= caption.bottom;
    std::string text;
    std::vector<std::size_t> starts(screen_columns, 0);
    for (int column = 0; column < screen_columns; ++column) {
        starts[static_cast<std::size_t>(column)] = text.size();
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
        if (!screen.cues.marks.empty()) add_states(screen, row, column, starts, glyphs, hidden, text);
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

// A field's text as typed (code page 437 bytes), trailing blanks dropped.
std::string field_bytes(const CellGrid& cells, const Focus& focus) {
    const Span span = focus_span(focus);
    std::string bytes;
    for (int column = span.first; column < span.first + span.width; ++column) {
        const std::uint8_t ch = cell_at(cells, focus.row, column).ch;
        bytes += static_cast<char>(ch == 0 ? ' ' : ch);
    }
    return bytes.substr(0, bytes.find_last_not_of(' ') + 1);
}

std::string field_text(const CellGrid& cells, const Focus& focus, GlyphSet glyphs) {
    return glyphs_of(field_bytes(cells, focus), glyphs);
}

// The one character that `longer` holds beyond `shorter`, where it is all that tells them
// apart; nothing when they differ otherwise.
std::optional<char> one_more(std::string_view longer, std::string_view shorter) {
    if (longer.size() != shorter.size() + 1) return std::nullopt;
    const auto [at, _] = std::ranges::mismatch(shorter, longer);
    const auto i = static_cast<std::size_t>(at - shorter.begin());
    if (longer.substr(i + 1) != shorter.substr(i)) return std::nullopt;
    return longer[i];
}

// What a field that kept the focus says of one key: the character typed, or the one
// deleted; nothing when the key changed more (or less) than one character.
std::optional<std::string> typed_or_deleted(const SpokenScreen& said, const SpokenScreen& now, GlyphSet glyphs) {
    const Focus& focus = now.cues.focus;
    const bool same_field = focus_stayed(said.cues.focus, focus) && said.cues.focus.label == focus.label;
    if (focus.kind != Focus::Kind::field || !same_field) return std::nullopt;
    const std::string before = field_bytes(said.cells, focus);
    const std::string after = field_bytes(now.cells, focus);
    std::optional<char> changed = one_more(after, before);
    if (!changed) changed = one_more(before, after);
    if (!changed) return std::nullopt;
    return glyphs_of(std::string_view(&*changed, 1), glyphs);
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
        return trimmed("> " + squeezed(text)) + in_brackets(focus.state, glyphs);
    }
    const std::string label = field_label(focus.label, glyphs);
    const std::string text = field_text(screen.cells, focus, glyphs);
    if (label.empty()) return trimmed(text + in_brackets(focus.state, glyphs));
    return (text.empty() ? label + ':' : label + ": " + text) + in_brackets(focus.state, glyphs);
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
    // A key typed into the field in focus, with nothing else changed, says only what it
    // typed or deleted: the field was said whole when the focus came to it.
    if (lines.empty()) {
        if (std::optional<std::string> key = typed_or_deleted(said, now, glyphs)) return {*key};
    }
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
