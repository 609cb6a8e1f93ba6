// Monotonic milliseconds and waits to absolute deadlines.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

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
    // With a watch set (SleepWatch), a sleep of the thread that set it also wakes when the
    // watch's descriptor becomes readable, lets it attend to that, and sleeps on to the
    // deadline: a screen asked for during a tune is drawn at once. Other threads (the
    // sound card's) sleep plainly.
    void sleep_until_ms(std::uint64_t deadline) override;

private:
    friend class SleepWatch;
    struct Watch {
        int fd = -1;
        std::function<void()> attend;
        std::thread::id thread;
    };
    std::uint64_t origin_ns_;
    // Written before watching_ is set, by the thread that watches; other threads only
    // look at watch_.thread once they see watching_.
    Watch watch_{};
    std::atomic<bool> watching_{false};
};

// Watches fd during the clock's sleeps for its lifetime: attend is called (on the thread
// that made the watch) whenever fd is readable, and must empty it.
class SleepWatch {
public:
    SleepWatch(SteadyClock& clock, int fd, std::function<void()> attend);
    ~SleepWatch();
    SleepWatch(const SleepWatch&) = delete;
    SleepWatch& operator=(const SleepWatch&) = delete;

private:
    SteadyClock& clock_;
};

}  // namespace platform
