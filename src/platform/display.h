// The 80 x 25 cell screen as the program draws it, and the service that shows it.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

constexpr int screen_columns = 80;
constexpr int screen_rows = 25;

// One character cell: a code page 437 byte and a colour byte
// (background x 16 + foreground, bit 7 blink).
struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 7;
    friend bool operator==(const Cell&, const Cell&) = default;
};

using CellGrid = std::array<Cell, screen_columns * screen_rows>;

enum class CursorShape : std::uint8_t { normal, off, full, half };

// Cursor position is 0-based column and row on the screen.
struct CursorState {
    int column = 0;
    int row = 0;
    CursorShape shape = CursorShape::normal;
    friend bool operator==(const CursorState&, const CursorState&) = default;
};

// The item or field that has the focus: the widget that draws the highlight tells where
// it stands, so that a display need not guess it from the colours.
struct Focus {
    enum class Kind : std::uint8_t {
        none,   // no widget is waiting for a choice or a text
        item,   // a highlighted entry of a menu, list or bar, a letter, a quiz label
        field,  // a text being edited
    };
    Kind kind = Kind::none;
    // Its cells: 0-based row, first column and width.
    int row = 0;
    int column = 0;
    int width = 0;
    // A field's label as the screen shows it (code page 437 bytes).
    std::string label;
    // What the item is beyond its text, which the screen shows only by colour, in words
    // ("answered"); empty when it is nothing more.
    std::string state;
    friend bool operator==(const Focus&, const Focus&) = default;
};

// A state that the screen shows only by the colour of some cells (a question already
// answered, the response the player chose), in words, said after the text of its row.
// Its cells: 0-based row, first column and width.
struct Mark {
    int row = 0;
    int column = 0;
    int width = 0;
    std::string state;
    friend bool operator==(const Mark&, const Mark&) = default;
};

// A text said in place of an area of cells that only a sighted user can read: the score
// bar says its number. 0-based rows and columns, inclusive; none when text is empty.
struct Caption {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    std::string text;
    friend bool operator==(const Caption&, const Caption&) = default;
};

// What the screen means beyond its cells.
struct Cues {
    Focus focus;
    Caption caption;
    std::vector<Mark> marks;  // left to right along a row, rows in any order
    friend bool operator==(const Cues&, const Cues&) = default;
};

class Display {
public:
    virtual ~Display() = default;
    // Brings what the user sees up to date with the cells and the cursor, in passing (a
    // frame of a slide, a tone that sounds).
    virtual void present(const CellGrid& cells, const CursorState& cursor) = 0;
    // The same at a moment the user is to take the screen in: the program waits for them,
    // or shows a note before it gets on with its work. A painted display shows the cells
    // either way and needs no cues; a linear one says what changed here, and the cues.
    virtual void present_to_user(const CellGrid& cells, const CursorState& cursor, const Cues& /*cues*/) {
        present(cells, cursor);
    }
};

}  // namespace platform
