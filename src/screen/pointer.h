// The mouse acting where it points: which item of a menu, list, bar or answer page the
// last code read clicked or moved onto.
#pragma once
#include <cstdint>
#include <functional>

#include "screen/console.h"

namespace screen {

struct PointedItem {
    int item = 0;         // the item under the pointer, 0 for none
    bool chosen = false;  // a left click on it: highlight it and choose it
};

// The cell a widget's item stands on: item_at(column, row) gives its number, 0 for none.
using ItemAt = std::function<int(int column, int row)>;

// A left click or a pointer movement that ends on an item gives that item (chosen for the
// click); any other code, the wheel, or the pointer off every item gives none, and the
// code keeps its usual meaning.
PointedItem pointed_item(const Console& con, std::uint8_t key, const ItemAt& item_at);

// The item of a row of items laid out at fixed columns: the one whose span
// [left, left + width) holds column.
bool within(int column, int left, int width);

}  // namespace screen
