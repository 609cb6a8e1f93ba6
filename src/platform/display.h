// The 80 x 25 cell screen as the program draws it, and the service that shows it.
#pragma once
#include <array>
#include <cstdint>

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

class Display {
public:
    virtual ~Display() = default;
    // Brings what the user sees up to date with the cells and the cursor.
    virtual void present(const CellGrid& cells, const CursorState& cursor) = 0;
};

}  // namespace platform
