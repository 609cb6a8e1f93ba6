// The words of the linear display: the screen said as plain lines of text, for screen
// readers and braille displays, one line per row of text that changed and one line for
// the focus. No cursor addressing, no colours, no frames or shades: only text, and never
// a control character.
#pragma once
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/terminal/cp437.h"

namespace platform {

// One screen as the transcript reads it: its cells and what they mean beyond them.
struct SpokenScreen {
    const CellGrid& cells;
    const Cues& cues;
};

// A row as it is said: its text with frames, shades, blocks and padding dropped (runs of
// blanks become two), the caption in place of the cells it covers, the state of each mark
// in brackets after its cells ("C. Paris (answered)"), and the phrases that offer the
// mouse left out, since the linear display has none. Empty when nothing but frames and
// blanks stand there.
std::string spoken_row(const SpokenScreen& screen, int row, GlyphSet glyphs);

// Where the focus is: "> " and the highlighted item's text ("> B. Lyon"), or a field's
// label and its text ("Screen Title: Capitals of Europe"), with the focus's state in
// brackets ("> C. Paris (answered)"); empty without a focus.
std::string focus_line(const SpokenScreen& screen, GlyphSet glyphs);

// What is said when the screen goes from `said` to `now`: every row whose text changed,
// top to bottom, unless it is empty now or its change lies within a focus that stayed on
// the same cells, which the focus line tells; then the focus line. Nothing at all when
// no row is said and the focus line is the one said before. A field that kept the focus
// and changed by one character, with no row said, says that character alone, typed or
// deleted: the whole field is said when the focus comes to it, not at every key. A blank
// typed at the end of a field changes no cell; the character after it changes two, and
// the whole field is said, with the word before it.
std::vector<std::string> transcript_lines(const SpokenScreen& said, const SpokenScreen& now, GlyphSet glyphs);

// Keeps the screen as it was said last and says each new one against it.
class TranscriptWriter {
public:
    explicit TranscriptWriter(GlyphSet glyphs) : glyphs_(glyphs) {}

    // The lines that say what changed since the last render, each ended by a newline;
    // empty when nothing is to be said.
    std::string render(const CellGrid& cells, const Cues& cues);
    // The next render says the whole screen again.
    void invalidate();

private:
    GlyphSet glyphs_;
    CellGrid said_{};
    Cues said_cues_{};
};

}  // namespace platform
