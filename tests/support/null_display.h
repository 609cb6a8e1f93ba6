// A display for tests and benchmarks: shows nothing (tests read the console's cells),
// counts how often it was asked to, and lets a test look at each screen as it is shown.
#pragma once
#include <functional>

#include "platform/display.h"

namespace platform {

class NullDisplay final : public Display {
public:
    void present(const CellGrid& cells, const CursorState&) override {
        ++presents;
        if (on_present) on_present(cells);
    }
    int presents = 0;
    // Called with every screen shown, at the moment it is shown.
    std::function<void(const CellGrid&)> on_present;
};

}  // namespace platform
