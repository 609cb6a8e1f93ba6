/*
 * Reads the monotonic and calendar clocks and sleeps to absolute deadlines; SleepWatch lets the
 * sleeps of the watching thread wake for a readable descriptor and then carry on to the deadline.
 */
#include "platform/clock.h"

#include <poll.h>

#include <cerrno>
#include <ctime>

namespace platform {

namespace {
timespec to_timespec(std::uint64_t ns) {
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(ns / 1'000'000'000u);
    ts.tv_nsec = static_cast<long>(ns % 1'000'000'000u);
    return ts;
}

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
    // tm_gmtoff counts seconds east of UTC, so 3600 gives 60 minutes; when localtime_r fails the
    // offset is zero.
    const long offset = localtime_r(&seconds, &local) != nullptr ? local.tm_gmtoff : 0;
    return {static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1'000'000, static_cast<int>(offset / 60)};
}

SteadyClock::SteadyClock() : origin_ns_(monotonic_ns()) {}

std::uint64_t SteadyClock::now_ms() const { return (monotonic_ns() - origin_ns_) / 1'000'000u; }

void SteadyClock::sleep_until_ms(std::uint64_t deadline) {
    // An absolute target means a sleep restarted after an interruption still ends at the same
    // deadline.
    const std::uint64_t target = origin_ns_ + deadline * 1'000'000u;
    if (!watching_.load(std::memory_order_acquire) || std::this_thread::get_id() != watch_.thread) {
        const timespec until = to_timespec(target);
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {}
        return;
    }
    // The time left is measured anew on each turn, so attending to the descriptor does not stretch
    // the wait.
    for (std::uint64_t now = monotonic_ns(); now < target; now = monotonic_ns()) {
        const timespec left = to_timespec(target - now);
        pollfd watched{watch_.fd, POLLIN, 0};
        if (ppoll(&watched, 1, &left, nullptr) > 0) watch_.attend();
    }
}

SleepWatch::SleepWatch(SteadyClock& clock, int fd, std::function<void()> attend) : clock_(clock) {
    clock_.watch_ = {fd, std::move(attend), std::this_thread::get_id()};
    // The release store pairs with the acquire in sleep_until_ms, so a thread that sees watching_
    // also sees the Watch written before it.
    clock_.watching_.store(true, std::memory_order_release);
}

SleepWatch::~SleepWatch() { clock_.watching_.store(false, std::memory_order_release); }

}  // namespace platform
