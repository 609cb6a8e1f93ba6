// A display for tests and benchmarks: shows nothing (tests read the console's cells) and
// counts how often it was asked to.
#pragma once
#include "platform/display.h"

namespace platform {

class NullDisplay final : public Display {
public:
    void present(const CellGrid&, const CursorState&) override { ++presents; }
    int presents = 0;
};

}  // namespace platform
