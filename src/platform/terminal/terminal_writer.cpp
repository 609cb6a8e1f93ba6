/*
 * Builds the escape-sequence bytes that bring a terminal from the last rendered screen to a new
 * one. render clears everything when the writer is invalid. append_cells then writes each changed
 * cell, moving the cursor only at the start of a run of changed cells, and append_cursor places
 * and shapes the cursor. shown_ and shown_cursor_ keep what the terminal now shows, for the next
 * comparison. A colour change is sent only when a cell's SGR id differs from the last one written.
 */
#include "platform/terminal/terminal_writer.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

// Resets attributes, homes the cursor and erases the display.
constexpr std::string_view clear_all = "\x1b[0m\x1b[H\x1b[2J";
constexpr std::string_view hide_cursor = "\x1b[?25l";
constexpr std::string_view show_cursor = "\x1b[?25h";

}  // namespace

// Brings the terminal's cursor to a 0-based column and row of the screen: nothing when
// it stands there already, a step along the row when the terminal's cursor is known to
// be on it (Backspace one to the left, CUF or CUB further), else CUP.
void TerminalWriter::append_move(std::string& out, int column, int row) {
    const Place target{column, row};
    if (terminal_cursor_ == target) return;
    // On the same row a relative move is shorter than an absolute one.
    if (terminal_cursor_ && terminal_cursor_->row == row) {
        const int steps = column - terminal_cursor_->column;
        if (steps == -1) {
            out += '\b';
        } else {
            out += "\x1b[";
            // CUF and CUB with no count move one column, so the count appears only beyond one:
            // three to the right gives ESC[3C, one to the right ESC[C.
            if (std::abs(steps) > 1) out += std::to_string(std::abs(steps));
            out += steps > 0 ? 'C' : 'D';
        }
    } else {
        out += "\x1b[";
        // CUP is absolute and 1-based, so the origin is added: column 4, row 2 with origin left
        // 10, top 1 gives ESC[4;15H.
        out += std::to_string(origin_.top + row + 1);
        out += ';';
        out += std::to_string(origin_.left + column + 1);
        out += 'H';
    }
    terminal_cursor_ = target;
}

std::string_view cursor_shape_sequence(CursorStyle style, CursorShape shape) {
    switch (style) {
        case CursorStyle::decscusr:
            // Blinking underline, blinking block; a bar stands for the half block.
            switch (shape) {
                case CursorShape::normal: return "\x1b[3 q";
                case CursorShape::full: return "\x1b[1 q";
                case CursorShape::half: return "\x1b[5 q";
                // An off cursor has no shape; it is hidden with hide_cursor instead.
                case CursorShape::off: return "";
            }
            return "";
        case CursorStyle::linux_console:
            switch (shape) {
                case CursorShape::normal: return "\x1b[?2c";
                case CursorShape::full: return "\x1b[?6c";
                case CursorShape::half: return "\x1b[?4c";
                case CursorShape::off: return "";
            }
            return "";
        case CursorStyle::none: return "";
    }
    return "";
}

std::string_view cursor_default_sequence(CursorStyle style) {
    switch (style) {
        case CursorStyle::decscusr: return "\x1b[0 q";
        case CursorStyle::linux_console: return "\x1b[?0c";
        case CursorStyle::none: return "";
    }
    return "";
}

TerminalWriter::TerminalWriter(WriterOptions options) : options_(options) {
    for (int attr = 0; attr < 256; ++attr) {
        sgr_[attr] = sgr_for(static_cast<std::uint8_t>(attr), options_.colours);
        // Colour bytes with identical SGR strings share the id of the first such byte, so moving
        // between them writes nothing. For example, if bytes 3 and 200 give the same string, both
        // get id 3.
        const auto first_same = std::find(sgr_.begin(), sgr_.begin() + attr, sgr_[attr]);
        sgr_id_[attr] = static_cast<std::uint8_t>(first_same - sgr_.begin());
    }
}

std::string TerminalWriter::render(const CellGrid& cells, const CursorState& cursor) {
    std::string out;
    const bool full = !valid_;
    if (full) {
        out += clear_all;
        // clear_all resets attributes and the cursor lands at the terminal's home, not the origin.
        // So the SGR state is marked unknown and the first move is absolute.
        current_sgr_id_ = -1;
        terminal_cursor_.reset();
    }
    append_cells(out, cells, full);
    append_cursor(out, cursor, full);
    shown_ = cells;
    valid_ = true;
    return out;
}

void TerminalWriter::append_cells(std::string& out, const CellGrid& cells, bool full) {
    for (int row = 0; row < screen_rows; ++row) {
        bool in_run = false;
        for (int column = 0; column < screen_columns; ++column) {
            const auto index = static_cast<std::size_t>(row * screen_columns + column);
            // An unchanged cell ends the run, so the next changed cell needs a move first.
            if (!full && cells[index] == shown_[index]) {
                in_run = false;
                continue;
            }
            if (!in_run) append_move(out, column, row);
            append_cell(out, cells[index]);
            // After a glyph that may be drawn wide, the next cell is positioned anew; after
            // the last column the terminal may hold the cursor there or wrap.
            const bool may_be_wide = options_.wide_ambiguous && cp437_to_unicode(cells[index].ch) >= 0x80;
            in_run = !may_be_wide;
            // In the last column the terminal may keep the cursor or wrap, so its place is
            // forgotten and the next move uses CUP.
            if (may_be_wide || column + 1 == screen_columns) terminal_cursor_.reset();
            else terminal_cursor_ = Place{column + 1, row};
        }
    }
}

void TerminalWriter::append_cell(std::string& out, const Cell& cell) {
    // current_sgr_id_ of -1 never equals a uint8 id, so the first cell after a clear always writes
    // its SGR.
    if (sgr_id_[cell.attr] != current_sgr_id_) {
        out += sgr_[cell.attr];
        current_sgr_id_ = sgr_id_[cell.attr];
    }
    out += glyph_bytes(cell.ch, options_.glyphs);
}

void TerminalWriter::append_cursor(std::string& out, const CursorState& cursor, bool full) {
    const bool visible = cursor.shape != CursorShape::off;
    // After a clear, was_visible is false, so a visible cursor always gets show_cursor again.
    const bool was_visible = !full && shown_cursor_.shape != CursorShape::off;
    if (!visible) {
        if (full || was_visible) out += hide_cursor;
    } else {
        // The cursor is clamped onto the screen; the move is empty when the last cell written left
        // the cursor there.
        append_move(out, std::clamp(cursor.column, 0, screen_columns - 1), std::clamp(cursor.row, 0, screen_rows - 1));
        if (full || cursor.shape != shown_cursor_.shape) {
            out += cursor_shape_sequence(options_.cursor, cursor.shape);
        }
        if (!was_visible) out += show_cursor;
    }
    shown_cursor_ = cursor;
}

}  // namespace platform
