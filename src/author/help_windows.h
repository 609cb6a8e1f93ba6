// Help windows as data: framed windows of fixed lines of text, each line a (column, row,
// text) entry, shown yellow on red for a while or until a key or a mouse button.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "author/forms.h"
#include "screen/console.h"

namespace author {

// One line of a text window, at its absolute screen position.
struct TextLine {
    int column;
    int row;
    std::string_view text;
};

// A window from (left, top) to (right, bottom) and the lines written in it.
struct TextWindow {
    int left;
    int top;
    int right;
    int bottom;
    std::span<const TextLine> lines;
};

// How long a help window stays when no key ends it early.
inline constexpr std::uint32_t help_wait_ms = 20000;

// Opens the window with a double frame and writes its lines, all yellow on red; it stays
// until screen::close_window.
void open_text_window(screen::Console& con, const TextWindow& window);
// Opens the window, waits wait_ms or until a key or a mouse button, and closes it again.
void show_text_window(screen::Console& con, const TextWindow& window, std::uint32_t wait_ms = help_wait_ms);

// The help window of the form entries first..last (0-based, inclusive).
struct EntryHelp {
    std::size_t first;
    std::size_t last;
    const TextWindow* window;
};

// The F1 action of a form: shows the help window of the entry F1 was pressed on.
FieldHelp help_of_entries(screen::Console& con, std::span<const EntryHelp> helps);

}  // namespace author
