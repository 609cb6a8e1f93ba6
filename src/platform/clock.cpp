#include "platform/clock.h"

#include <cerrno>
#include <ctime>

namespace platform {

namespace {
std::uint64_t monotonic_ns() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::uint64_t>(ts.tv_sec) * 1'000'000'000u + static_cast<std::uint64_t>(ts.tv_nsec);
}
}  // namespace

SteadyClock::SteadyClock() : origin_ns_(monotonic_ns()) {}

std::uint64_t SteadyClock::now_ms() const { return (monotonic_ns() - origin_ns_) / 1'000'000u; }

void SteadyClock::sleep_until_ms(std::uint64_t deadline) {
    const std::uint64_t target = origin_ns_ + deadline * 1'000'000u;
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(target / 1'000'000'000u);
    ts.tv_nsec = static_cast<long>(target % 1'000'000'000u);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

}  // namespace platform
