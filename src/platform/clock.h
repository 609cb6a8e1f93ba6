// Monotonic milliseconds and waits to absolute deadlines.
#pragma once
#include <cstdint>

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

}  // namespace platform
