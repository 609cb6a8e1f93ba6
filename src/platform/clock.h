// Monotonic milliseconds and waits to absolute deadlines.
#pragma once
#include <cstdint>

namespace platform {

// A moment on the calendar: milliseconds since 1970-01-01 00:00 UTC, and how far the
// local time was ahead of UTC then, in minutes.
struct CalendarTime {
    std::int64_t utc_ms = 0;
    int utc_offset_minutes = 0;
    friend bool operator==(const CalendarTime&, const CalendarTime&) = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; never goes back.
    virtual std::uint64_t now_ms() const = 0;
    // Returns once now_ms() >= deadline; returns at once for a past deadline.
    virtual void sleep_until_ms(std::uint64_t deadline) = 0;
    // The date and time now, in the machine's time zone: what a record of when
    // something happened keeps. Unlike now_ms it can jump when the system's time is set.
    virtual CalendarTime calendar_now() const;
};

// The machine's steady clock; sleeps without spinning.
class SteadyClock final : public Clock {
public:
    SteadyClock();
    std::uint64_t now_ms() const override;
    void sleep_until_ms(std::uint64_t deadline) override;

private:
    std::uint64_t origin_ns_;
};

}  // namespace platform
