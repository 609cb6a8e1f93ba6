// Option bars: the one-row menus on row 24 that drive the editors and players, with the
// highlighted item's help line on row 25.
#pragma once
#include <string_view>
#include <vector>

#include "screen/console.h"

namespace screen {

struct OptionItem {
    int column = 1;          // where the item is drawn on row 24
    std::string_view label;  // its first letter is the item's hot key
    std::string_view help;   // shown on row 25 while the item is highlighted
};

struct OptionBar {
    std::vector<OptionItem> items;
};

// Shows the bar with item `highlighted` (1-based; item 1 when out of range) highlighted
// and returns the number of the item taken (Enter, a click on it, or its hot letter in
// either case); callers compare it with their own item numbers. Left and Right (and the
// wheel) move with wrap-around, the pointer highlights the item under it; every other
// key, Esc and the right button included, is ignored. Callers keep the item taken and
// pass it back so that a bar reopens on it. A bar without items returns 0.
int run_option_bar(Console& con, const OptionBar& bar, int highlighted);

}  // namespace screen
