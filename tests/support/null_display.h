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
    void present_to_user(const CellGrid& cells, const CursorState& cursor, const Cues& cues) override {
        present(cells, cursor);
        if (on_present_to_user) on_present_to_user(cells, cues);
    }
    int presents = 0;
    // Called with every screen shown, at the moment it is shown.
    std::function<void(const CellGrid&)> on_present;
    // Called, after on_present, with every screen shown for the user to take in, with its cues.
    std::function<void(const CellGrid&, const Cues&)> on_present_to_user;
};

}  // namespace platform
