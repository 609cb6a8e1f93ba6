#include "author/help_windows.h"

#include "screen/draw.h"
#include "screen/timing.h"
#include "screen/windows.h"

namespace author {

namespace {

constexpr int text_fg = 14, text_bg = 4;
constexpr int double_box = 2;

}  // namespace

void open_text_window(screen::Console& con, const TextWindow& window) {
    screen::open_window(con, window.left, window.top, window.right, window.bottom, text_fg, text_bg, double_box);
    for (const TextLine& line : window.lines) screen::write_at(con, line.column, line.row, text_fg, text_bg, line.text);
}

void show_text_window(screen::Console& con, const TextWindow& window, std::uint32_t wait_ms) {
    open_text_window(con, window);
    screen::wait_or_key(con, wait_ms);
    screen::close_window(con);
}

FieldHelp help_of_entries(screen::Console& con, std::span<const EntryHelp> helps) {
    return [&con, helps](std::size_t entry) {
        for (const EntryHelp& help : helps) {
            if (entry >= help.first && entry <= help.last && help.window != nullptr) {
                show_text_window(con, *help.window);
                return;
            }
        }
    };
}

}  // namespace author
