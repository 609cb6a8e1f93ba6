// Turns the cell screen into the bytes a terminal needs to show it: only the cells
// that changed since the last flush, with cursor moves and colour changes only where
// they are needed. The writer follows where the terminal's cursor stands after its own
// bytes, so that a character typed under the cursor goes out alone.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display.h"
#include "platform/terminal/colour_mode.h"
#include "platform/terminal/cp437.h"
#include "platform/terminal/terminal_io.h"

namespace platform {

// How the terminal is told the cursor's shape.
enum class CursorStyle : std::uint8_t {
    decscusr,       // CSI n SP q (xterm and most emulators)
    linux_console,  // CSI ? n c
    none,
};

// The sequence that gives a visible cursor the shape, and the one that gives the
// terminal's own default shape back.
std::string_view cursor_shape_sequence(CursorStyle style, CursorShape shape);
std::string_view cursor_default_sequence(CursorStyle style);

struct WriterOptions {
    ColourMode colours = ColourMode::bright16;
    GlyphSet glyphs = GlyphSet::utf8;
    CursorStyle cursor = CursorStyle::decscusr;
    // The terminal may draw non-ASCII glyphs two columns wide (CJK locales): position
    // the cursor again after each of them.
    bool wide_ambiguous = false;
};

class TerminalWriter {
public:
    explicit TerminalWriter(WriterOptions options = {});

    // The bytes that bring the terminal from what was rendered last to these cells and
    // this cursor; empty when nothing changed. The writer assumes the bytes are sent.
    std::string render(const CellGrid& cells, const CursorState& cursor);
    // The next render clears the terminal and draws every cell and the cursor again.
    void invalidate() { valid_ = false; }
    // Draws the screen this far in from the terminal's top left; a change draws anew.
    void set_origin(ScreenOrigin origin) {
        if (origin != origin_) valid_ = false;
        origin_ = origin;
    }
    const WriterOptions& options() const { return options_; }

private:
    // A cell of the screen, 0-based.
    struct Place {
        int column = 0;
        int row = 0;
        friend bool operator==(const Place&, const Place&) = default;
    };

    void append_move(std::string& out, int column, int row);
    void append_cells(std::string& out, const CellGrid& cells, bool full);
    void append_cell(std::string& out, const Cell& cell);
    void append_cursor(std::string& out, const CursorState& cursor, bool full);

    WriterOptions options_;
    std::array<std::string, 256> sgr_;      // per colour byte
    std::array<std::uint8_t, 256> sgr_id_;  // colour bytes that look the same share an id
    int current_sgr_id_ = -1;               // -1: unknown
    CellGrid shown_{};
    CursorState shown_cursor_{};
    bool valid_ = false;
    ScreenOrigin origin_{};
    // Where the terminal's cursor stands after the bytes given so far; nothing when that
    // is not sure (after clearing, past the last column, after a glyph that may be wide).
    std::optional<Place> terminal_cursor_;
};

}  // namespace platform
