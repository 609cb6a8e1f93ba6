/*
 * Copies a clipped rectangle of cells off the console and writes them back later. Both loops run
 * row by row, left to right, so restore's running index meets each cell where the constructor
 * stored it.
 */
#include "screen/saved_area.h"

#include <algorithm>

namespace screen {

SavedArea::SavedArea(const Console& con, Rect area) {
    area_ = {std::max(area.left, 1), std::max(area.top, 1), std::min(area.right, columns), std::min(area.bottom, rows)};
    // An area wholly off the screen clips to nothing, and restore then writes nothing.
    empty_ = area_.left > area_.right || area_.top > area_.bottom;
    if (empty_) return;
    cells_.reserve(static_cast<std::size_t>((area_.right - area_.left + 1) * (area_.bottom - area_.top + 1)));
    for (int y = area_.top; y <= area_.bottom; ++y)
        for (int x = area_.left; x <= area_.right; ++x) cells_.push_back(con.at(x, y));
}

void SavedArea::restore(Console& con) const {
    if (empty_) return;
    std::size_t i = 0;
    for (int y = area_.top; y <= area_.bottom; ++y)
        for (int x = area_.left; x <= area_.right; ++x, ++i) con.put(x, y, cells_[i].ch, cells_[i].attr);
}

}  // namespace screen
