// Help windows as data: framed windows of fixed lines of text, each line a (column, row,
// text) entry, shown yellow on red for a while or until a key or a mouse button.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "author/forms.h"
#include "screen/console.h"
#include "screen/text_window.h"

namespace author {

using screen::TextLine;
using screen::TextWindow;

// How long a help window stays when no key ends it early.
inline constexpr std::uint32_t help_wait_ms = 20000;

// A help window over the area: a double frame and its lines, all yellow on red.
constexpr TextWindow help_window(screen::Rect area, std::span<const TextLine> lines) {
    return screen::text_window_over(area, {screen::Colour::yellow, screen::Colour::red}, screen::BoxStyle::double_line,
                                    lines);
}

// The help window of the form entries first..last (0-based, inclusive).
struct EntryHelp {
    std::size_t first;
    std::size_t last;
    const TextWindow* window;
};

// The F1 action of a form: shows the help window of the entry F1 was pressed on.
FieldHelp help_of_entries(screen::Console& con, std::span<const EntryHelp> helps);

}  // namespace author
