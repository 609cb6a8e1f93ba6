// The cells under a pop-up, kept so that the pop-up can put them back when it goes.
#pragma once
#include <vector>

#include "screen/console.h"

namespace screen {

class SavedArea {
public:
    // Copies the cells of area (clipped to the screen) from the page being drawn on.
    SavedArea(const Console& con, Rect area);
    // Writes the copied cells back where they came from.
    void restore(Console& con) const;

private:
    Rect area_;
    bool empty_ = false;
    std::vector<Cell> cells_;
};

}  // namespace screen
