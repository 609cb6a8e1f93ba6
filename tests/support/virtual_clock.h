// A clock for tests: time moves only when something sleeps or the test advances it.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/clock.h"

namespace platform {

class VirtualClock final : public Clock {
public:
    std::uint64_t now_ms() const override { return now_; }
    void sleep_until_ms(std::uint64_t deadline) override;
    void advance(std::uint64_t ms) { now_ += ms; }
    // Every sleep that moved the clock, as (start, length) in ms.
    struct Wait {
        std::uint64_t at;
        std::uint64_t length;
    };
    const std::vector<Wait>& waits() const { return waits_; }

private:
    std::uint64_t now_ = 0;
    std::vector<Wait> waits_;
};

}  // namespace platform
