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
    // The calendar starts at calendar_start (UTC) and moves with the clock.
    static constexpr std::int64_t calendar_start_ms = 1'725'264'000'000;  // 2024-09-02 08:00 UTC
    CalendarTime calendar_now() const override {
        return {calendar_start_ms + static_cast<std::int64_t>(now_), utc_offset_minutes};
    }
    int utc_offset_minutes = 0;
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
