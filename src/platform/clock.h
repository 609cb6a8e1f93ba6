// Monotonic milliseconds and waits to absolute deadlines.
#pragma once
#include <cstdint>
#include <vector>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; never goes back.
    virtual std::uint64_t now_ms() const = 0;
    // Returns once now_ms() >= deadline; returns at once for a past deadline.
    virtual void sleep_until_ms(std::uint64_t deadline) = 0;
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

// A clock for tests: time moves only when something sleeps or the test advances it.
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
