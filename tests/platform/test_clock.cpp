// The steady clock's sleeps with a watch: what wants attention during a long sleep (the
// terminal asking for a repaint during a tune) is attended to at once, and the sleep still
// lasts to its deadline; threads other than the watcher's sleep plainly.
#include "platform/clock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

namespace {

class WatchedPipe : public testing::Test {
protected:
    WatchedPipe() { EXPECT_EQ(pipe2(fds, O_CLOEXEC | O_NONBLOCK), 0); }
    ~WatchedPipe() override {
        close(fds[0]);
        close(fds[1]);
    }
    void ring() { ASSERT_EQ(write(fds[1], "w", 1), 1); }
    // Empties the pipe, as an attend must, and counts the call.
    void attend() {
        char byte = 0;
        while (read(fds[0], &byte, 1) > 0) {}
        ++attended;
    }

    int fds[2] = {-1, -1};
    int attended = 0;
    platform::SteadyClock clock;
};

TEST_F(WatchedPipe, ASleepAttendsAndStillLastsToItsDeadline) {
    const platform::SleepWatch watch(clock, fds[0], [this] { attend(); });
    ring();
    const std::uint64_t deadline = clock.now_ms() + 30;
    clock.sleep_until_ms(deadline);
    EXPECT_EQ(attended, 1);
    EXPECT_GE(clock.now_ms(), deadline);
}

TEST_F(WatchedPipe, OtherThreadsAndEndedWatchesSleepPlainly) {
    {
        const platform::SleepWatch watch(clock, fds[0], [this] { attend(); });
        ring();
        std::thread other([this] { clock.sleep_until_ms(clock.now_ms() + 5); });
        other.join();
        EXPECT_EQ(attended, 0) << "attended on a thread that is not the watcher's";
    }
    clock.sleep_until_ms(clock.now_ms() + 5);
    EXPECT_EQ(attended, 0) << "attended after the watch ended";
}

}  // namespace
