/*
 * Drives TerminalInput with bytes written into a pipe and checks the events it decodes: their
 * order, the wait that turns a lone Esc into a key, polls that never block, flushing, mouse state
 * and hang-up. Each TerminalInput takes a SignalGuard and a TerminalScreen that must already
 * exist, which the fixture's member order provides. SignalGuard is also checked on its own: only
 * one may live at a time, and while it lives SIGPIPE and SIGXFSZ are ignored. On a pseudo-terminal
 * one row short, the screen holds typed input back, except q and Esc, which end the wait with
 * TerminalTooSmall.
 */
#include "platform/terminal/terminal_input.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string_view>
#include <thread>

#include "platform/keys.h"
#include "platform/terminal/terminal_screen.h"
#include "platform/terminal/terminal_signals.h"
#include "support/case_name.h"
#include "support/scripted_input.h"

namespace {

using platform::InputEvent;
using platform::TerminalInput;

InputEvent typed(char32_t c) { return InputEvent::of_character(c); }
InputEvent pressed(platform::Key key) { return InputEvent::of_key(key); }

// A pipe whose write end the test may close, as a terminal hangs up.
struct Pipe {
    // O_CLOEXEC keeps both ends out of any program this process starts.
    Pipe() { EXPECT_EQ(pipe2(fds, O_CLOEXEC), 0); }
    ~Pipe() {
        close(fds[0]);
        close_write_end();
    }
    void close_write_end() {
        if (fds[1] >= 0) close(fds[1]);
        // Setting -1 lets the destructor skip an end the test already closed.
        fds[1] = -1;
    }
    int fds[2] = {-1, -1};
};

struct NullDevice {
    ~NullDevice() { close(fd); }
    int fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
};

// TerminalInput reading a pipe instead of a tty; the screen writes to /dev/null,
// whose size is unknown and so taken to fit.
class InputOverPipe : public ::testing::Test {
protected:
    InputOverPipe() { screen_.set_enabled(true); }
    void type(std::string_view bytes) {
        // The whole string must go into the pipe in one write, before the input reads any of it.
        ASSERT_EQ(write(pipe_.fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    Pipe pipe_;
    NullDevice sink_;
    termios no_modes_{};
    platform::SignalGuard signals_{-1, no_modes_, no_modes_, "", ""};
    platform::TerminalScreen screen_{sink_.fd, {}, signals_};
    // Members are built in declaration order, so input_ comes after the pipe, guard and screen it
    // takes.
    TerminalInput input_{pipe_.fds[0], signals_, screen_, platform::KeyDecoder()};
};

TEST_F(InputOverPipe, KeysArriveInOrder) {
    // One character, the three-byte up-arrow sequence and a carriage return become three events,
    // and then nothing waits.
    type("a\x1b[A\r");
    EXPECT_EQ(input_.wait_event(), typed(U'a'));
    EXPECT_EQ(input_.wait_event(), pressed(keys::up));
    EXPECT_EQ(input_.wait_event(), pressed(keys::enter));
    EXPECT_FALSE(input_.event_waiting());
}

TEST_F(InputOverPipe, LoneEscArrivesAfterAShortWait) {
    type("\x1b");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(input_.wait_event(), pressed(keys::esc));
    const auto waited = std::chrono::steady_clock::now() - start;
    // Only a lower bound is checked, 2 ms under escape_wait_ms: a lone Esc must not be reported
    // before that wait has passed.
    EXPECT_GE(waited, std::chrono::milliseconds(platform::escape_wait_ms - 2));
}

TEST_F(InputOverPipe, EventWaitingNeverBlocks) {
    EXPECT_FALSE(input_.event_waiting());
    type("x");
    EXPECT_TRUE(input_.event_waiting());
    EXPECT_EQ(input_.wait_event(), typed(U'x'));
}

TEST_F(InputOverPipe, FlushDropsTypedAheadKeys) {
    type("abc");
    // flush discards the three characters already in the pipe, and input typed afterwards still
    // arrives.
    input_.flush();
    EXPECT_FALSE(input_.event_waiting());
    type("d");
    EXPECT_EQ(input_.wait_event(), typed(U'd'));
}

TEST_F(InputOverPipe, MouseStateAndReset) {
    type("\x1b[<0;5;5Mk");
    // A left-button press comes before k; mouse_buttons reports it with no wait_event call, and
    // mouse_reset clears the state to 0.
    EXPECT_EQ(input_.mouse_buttons(), platform::left_button_bit);
    input_.mouse_reset();
    EXPECT_EQ(input_.mouse_buttons(), 0);
    EXPECT_EQ(input_.wait_event(), typed(U'k'));  // the click went with the reset
}

TEST_F(InputOverPipe, HangUpEndsWithTerminalClosed) {
    type("z");
    pipe_.close_write_end();
    EXPECT_EQ(input_.wait_event(), typed(U'z'));
    // The buffered z still arrives after the hang-up, and then every wait throws, not only the
    // first.
    EXPECT_THROW(input_.wait_event(), platform::TerminalClosed);
    EXPECT_THROW(input_.wait_event(), platform::TerminalClosed);
}

TEST_F(InputOverPipe, ClosedInputEndsTheWait) {
    input_.close();
    EXPECT_THROW(input_.wait_event(), platform::TerminalClosed);
    // After close(), event_waiting answers false rather than throwing.
    EXPECT_FALSE(input_.event_waiting());
}

TEST(SignalGuard, OnlyOneAtATime) {
    const termios modes{};
    const platform::SignalGuard first(-1, modes, modes, "", "");
    // A second guard while the first lives throws std::logic_error.
    EXPECT_THROW(platform::SignalGuard(-1, modes, modes, "", ""), std::logic_error);
}

// A write to a closed pipe or beyond the file-size limit fails with its error while
// the guard lives, instead of killing the program; the dispositions come back after.
TEST(SignalGuard, PipeAndFileSizeSignalsAreIgnoredWhileItLives) {
    const auto disposition = [](int signal_number) {
        struct sigaction current {};
        // A null new action reads the current handler without changing it.
        sigaction(signal_number, nullptr, &current);
        return current.sa_handler;
    };
    const auto pipe_before = disposition(SIGPIPE);
    const auto size_before = disposition(SIGXFSZ);
    {
        const termios modes{};
        const platform::SignalGuard guard(-1, modes, modes, "", "");
        EXPECT_EQ(disposition(SIGPIPE), SIG_IGN);
        EXPECT_EQ(disposition(SIGXFSZ), SIG_IGN);
        Pipe pipe;
        close(pipe.fds[0]);
        // The read end is swapped for /dev/null, so the pipe has no reader and a write fails with
        // EPIPE; fds[0] stays a descriptor the destructor can close.
        pipe.fds[0] = open("/dev/null", O_RDONLY | O_CLOEXEC);
        EXPECT_EQ(write(pipe.fds[1], "x", 1), -1);
        EXPECT_EQ(errno, EPIPE);
        EXPECT_EQ(raise(SIGXFSZ), 0);  // still here
    }
    EXPECT_EQ(disposition(SIGPIPE), pipe_before);
    EXPECT_EQ(disposition(SIGXFSZ), size_before);
}

// On a terminal one row short, the screen waits for it to grow: what is typed is held
// back, except q and Esc, which leave as Ctrl-C does.
struct TooSmallCase {
    const char* name;
    std::string_view typed;
    bool leaves;
};

class TooSmallTerminal : public ::testing::TestWithParam<TooSmallCase> {
protected:
    TooSmallTerminal() {
        // openpty gives the terminal end first: the size is set there at 80 by 24, one row short
        // of the 80 by 25 that fits_screen needs.
        EXPECT_EQ(openpty(&terminal_fd_, &program_fd_, nullptr, nullptr, nullptr), 0);
        winsize window{};
        window.ws_col = 80;
        window.ws_row = 24;
        ioctl(terminal_fd_, TIOCSWINSZ, &window);
    }
    ~TooSmallTerminal() override {
        close(terminal_fd_);
        close(program_fd_);
    }
    int terminal_fd_ = -1;
    int program_fd_ = -1;
};

TEST_P(TooSmallTerminal, OnlyQAndEscLeave) {
    const TooSmallCase& c = GetParam();
    termios no_modes{};
    platform::SignalGuard signals(-1, no_modes, no_modes, "", "");
    platform::TerminalScreen screen(program_fd_, {}, signals);
    screen.set_enabled(true);
    ASSERT_TRUE(screen.too_small());
    Pipe pipe;
    TerminalInput input(pipe.fds[0], signals, screen, platform::KeyDecoder());
    // Keys come through a separate pipe, so the pseudo-terminal only supplies the size.
    ASSERT_EQ(write(pipe.fds[1], c.typed.data(), c.typed.size()), static_cast<ssize_t>(c.typed.size()));
    // Looks for input for at least 200 ms, long past the wait that makes a lone Esc a key.
    const auto anything_waiting = [&] {
        for (int i = 0; i < 20; ++i) {
            if (input.event_waiting()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    };
    if (c.leaves) {
        // Leaving keys make event_waiting throw TerminalTooSmall, and any other key, sequence or
        // click leaves nothing waiting; in q_after_other_keys the x and Enter are held back and
        // the q still leaves.
        EXPECT_THROW(anything_waiting(), platform::TerminalTooSmall);
    } else {
        EXPECT_FALSE(anything_waiting());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TooSmallTerminal,
                         ::testing::Values(TooSmallCase{"q", "q", true}, TooSmallCase{"capital_q", "Q", true},
                                           TooSmallCase{"esc", "\x1b", true},
                                           TooSmallCase{"q_after_other_keys", "x\rq", true},
                                           TooSmallCase{"a_letter", "x", false},
                                           TooSmallCase{"enter_and_arrows", "\r\x1b[A\x1b[B", false},
                                           TooSmallCase{"a_click", "\x1b[<0;5;5M\x1b[<0;5;5m", false}),
                         testing_support::case_name);

}  // namespace
