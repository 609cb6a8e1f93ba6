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

CalendarTime Clock::calendar_now() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    const time_t seconds = ts.tv_sec;
    const long offset = localtime_r(&seconds, &local) != nullptr ? local.tm_gmtoff : 0;
    return {static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1'000'000, static_cast<int>(offset / 60)};
}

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
