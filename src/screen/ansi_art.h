// ANSI art: a text file of code page 437 characters with colour and cursor escape
// sequences, as DOS showed it with TYPE, drawn on the 80 x 25 cell screen. Only cells are
// written: no byte of the file ever reaches the terminal.
//
// Understood: ESC[row;colH and ESC[row;colf (cursor position), ESC[nA/B/C/D (cursor up,
// down, right, left), ESC[nJ and ESC[nK (erase in screen and line: 0 from the cursor on,
// 1 up to the cursor, 2 all; ESC[2J also homes the cursor), ESC[...m (0 reset, 1 bright,
// 5 blink, 7 reverse, 22/25/27 undo them, 30-37 foreground, 40-47 background, 39/49 the
// default colours), ESC[s / ESC[u and ESC 7 / ESC 8 (save and restore the cursor), CR,
// LF (a new line), TAB (to the next multiple of 8 columns), BS (one column left) and BEL
// (ignored). Ctrl-Z (26) ends the text. Any other sequence is dropped whole; a control
// byte or a byte above 126 inside a sequence ends it and is taken as text. Any other
// control byte is drawn as its glyph. A character written in column 80 leaves the cursor
// there; the next one starts a new line, and a new line below row 25 scrolls the screen.
#pragma once
#include <cstdint>
#include <span>

#include "screen/console.h"

namespace screen {

struct AnsiArtScreen {
    CellGrid cells{};
    // Where the text left the cursor, 1-based.
    int cursor_x = 1;
    int cursor_y = 1;
};

// The screen the bytes draw, starting from a blank screen in light grey on black with the
// cursor at the top left.
AnsiArtScreen render_ansi_art(std::span<const std::uint8_t> bytes);

// Draws that screen over the whole page the console draws on and puts the cursor where
// the text left it.
void draw_ansi_art(Console& con, std::span<const std::uint8_t> bytes);

}  // namespace screen
