// The pick list: a box of items, one highlighted, that scrolls when the items are more
// than its rows; the user moves the highlight and picks an item.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "screen/colours.h"
#include "screen/console.h"

namespace screen {

struct PickListSettings {
    int x = 0;  // left edge of the box; 0 centres it across the screen
    int y = 7;  // top row of the box
    // The frame round the items; blank leaves the ring round them as it is.
    BoxStyle box = BoxStyle::single;
    int max_rows = 0;  // item rows shown at most; 0: as many as fit on the screen
    int width = 0;     // item width; 0: the longest item
    Colours frame{.fg = Colour::light_cyan, .bg = Colour::blue};
    Colours item{.fg = Colour::white, .bg = Colour::blue};
    Colour hot = Colour::yellow;  // the first capital letter of items not highlighted
    Colours chosen{.fg = Colour::white, .bg = Colour::red};
    std::string title{};  // shown in the top edge of the box
    // Keys that pick the highlighted item; a click on an item picks it as Enter does.
    // Esc and the right button always leave.
    std::vector<platform::Key> end_keys{keys::enter};
};

struct PickResult {
    int item = 0;                             // 1-based; 0 when the list was left without a pick
    platform::Key key = platform::Key::none;  // the key that ended the list (Enter for a click)
};

// Shows items 1..count (count is clipped to the items given) starting on item 1 and
// returns the item picked with one of the end keys, or item 0 with Esc or the right
// button. The list puts back what it covered. With no items it returns {0, Esc} at once.
PickResult show_pick_list(Console& con, const PickListSettings& settings, std::span<const std::string> items,
                          int count);

}  // namespace screen
