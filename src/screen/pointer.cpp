/*
 * Maps the last pointer report onto a widget item: a left click or a pointer motion that lands on
 * an item gives its number, marked chosen only for the click.
 */
#include "screen/pointer.h"

namespace screen {

PointedItem pointed_item(const Console& con, std::uint8_t key, const ItemAt& item_at) {
    const platform::PointerReport pointer = con.last_pointer();
    const bool click = pointer.action == platform::PointerAction::button && key == keys::left_button;
    const bool moved = pointer.action == platform::PointerAction::moved && keys::is_pointer_motion(key);
    if (!click && !moved) return {};
    const int item = item_at(pointer.column, pointer.row);
    if (item == 0) return {};
    return {item, click};
}

// The span is half-open: left 5 and width 3 hold columns 5, 6 and 7.
bool within(int column, int left, int width) { return column >= left && column < left + width; }

}  // namespace screen
