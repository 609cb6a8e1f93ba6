// The title screens' artwork: drawn straight onto whatever page is being drawn on.
#pragma once
#include "screen/console.h"

namespace app {

// The first title screen, also shown as the closing screen.
void draw_first_title(screen::Console& con);
// The product name in large block letters, with the lines under it, on rows 4 to 21
// in white on blue; the page itself is cleared by the caller.
void draw_second_title_artwork(screen::Console& con);

}  // namespace app
