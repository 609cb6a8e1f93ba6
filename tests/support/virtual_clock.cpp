/*
 * A sleep jumps the clock to its deadline and records the jump; a deadline already passed does
 * neither.
 */
#include "support/virtual_clock.h"

namespace platform {

void VirtualClock::sleep_until_ms(std::uint64_t deadline) {
    if (deadline <= now_) return;
    waits_.push_back({now_, deadline - now_});
    now_ = deadline;
}

}  // namespace platform
