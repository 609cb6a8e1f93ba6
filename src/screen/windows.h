// Pop-up windows that put back what they covered, and the one-line message note.
#pragma once
#include <cstdint>
#include <string_view>

#include "screen/colours.h"
#include "screen/console.h"
#include "screen/saved_area.h"

namespace screen {

// What an open pop-up window covered (shadow included) and where the cursor was.
struct OpenWindow {
    SavedArea covered;
    platform::CursorState cursor;
};

constexpr int max_open_windows = 10;

// Saves the cells the box will cover, then draws it with draw_box (frame, cleared
// inside, shadow for a shadowed style). With 10 windows open it draws nothing and
// returns false.
bool open_window(Console& con, const Rect& box, Colours colours, BoxStyle style);
// Closes the newest open window, putting back the cells and the cursor; nothing when
// none is open.
void close_window(Console& con);
int open_window_count(Console& con);
// A framed one-line note with its top-left corner at x, y (moved left or up as far as
// needed to fit on the screen), sized to the text. Waits for a key, a character or a
// mouse button, removes itself and returns what ended the wait.
platform::InputEvent show_message(Console& con, int x, int y, Colours colours, BoxStyle style, std::string_view text);

}  // namespace screen
