// The title screens' artwork: drawn straight onto whatever page is being drawn on.
#pragma once
#include <span>

#include "screen/console.h"

namespace app {

// One line of an information screen, centred between two columns.
struct CentredLine {
    int row;
    int fg;
    const char* text;
};
void write_centred_lines(screen::Console& con, int x1, int x2, int bg, std::span<const CentredLine> lines);

// The first title screen, also shown as the closing screen.
void draw_first_title(screen::Console& con);
// The product name in large block letters, with the lines under it, on rows 4 to 21
// in white on blue; the page itself is cleared by the caller.
void draw_second_title_artwork(screen::Console& con);

}  // namespace app
