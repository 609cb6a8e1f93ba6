// The signal guard on a pseudo-terminal: whatever the program holds the terminal in (its
// screen, or a prompt on the shell's screen after a command), a signal that ends it gives
// the shell's modes back; a held Ctrl-C is noted instead of ending the program.
#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/terminal/terminal_io.h"
#include "support/case_name.h"

namespace {

using testing_support::PrintTo;

// A pseudo-terminal: the program's side (the slave) in cooked modes, and the master side
// that reads what the program writes.
class PseudoTerminal {
public:
    // Opens a fresh master and its slave with O_NOCTTY, so the test process never makes the
    // pseudo-terminal its controlling terminal; the slave's modes at this point are kept as
    // cooked, the state each test expects back after give_back or a fatal signal.
    PseudoTerminal() {
        master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        EXPECT_GE(master, 0);
        EXPECT_EQ(grantpt(master), 0);
        EXPECT_EQ(unlockpt(master), 0);
        slave = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
        EXPECT_GE(slave, 0);
        EXPECT_EQ(tcgetattr(slave, &cooked), 0);
    }
    ~PseudoTerminal() {
        close(slave);
        close(master);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // A failed read returns the zeroed struct, which fails any check that expects the line modes
    // back.
    termios modes() const {
        termios now{};
        tcgetattr(slave, &now);
        return now;
    }
    // What the program wrote so far.
    std::string written() const {
        std::string bytes;
        char buffer[256];
        // A zero timeout reads only what is already buffered and returns at once when nothing more
        // waits, instead of blocking.
        pollfd ready{master, POLLIN, 0};
        while (poll(&ready, 1, 0) > 0) {
            const ssize_t count = read(master, buffer, sizeof buffer);
            if (count <= 0) break;
            bytes.append(buffer, static_cast<std::size_t>(count));
        }
        return bytes;
    }

    int master = -1;
    int slave = -1;
    termios cooked{};
};

// Echo, line editing and signal keys: the shell's cooked bits, checked on or off together.
constexpr tcflag_t line_modes = ECHO | ICANON | ISIG;

// Clears ISIG on top of raw_mode, so Ctrl-C reaches a prompt as a byte rather than a signal and
// all three line_modes bits are off.
termios prompt_modes(const termios& cooked) {
    termios modes = platform::raw_mode(cooked);
    modes.c_lflag &= ~static_cast<tcflag_t>(ISIG);
    return modes;
}

enum class Holding { screen, prompt };

struct SignalCase {
    std::string name;
    int signal_number;
    Holding holding;
};

class EndingSignal : public testing::TestWithParam<SignalCase> {};

// In a child, which the signal ends: the guard takes the terminal, the signal comes.
TEST_P(EndingSignal, GivesTheShellsModesBack) {
    PseudoTerminal tty;
    const SignalCase c = GetParam();
    // The guard runs in a forked child because the signal ends that process; the modes belong to
    // the pseudo-terminal, so the parent still reads what the child's guard left.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit no_core{0, 0};
        setrlimit(RLIMIT_CORE, &no_core);  // SIGQUIT would leave a core file
        const termios raw = platform::raw_mode(tty.cooked);
        platform::SignalGuard guard(tty.slave, tty.cooked, raw, "<enter>", "<leave>");
        if (c.holding == Holding::screen) guard.take_screen();
        else guard.take_for_prompt(prompt_modes(tty.cooked));
        // The wait status must name this very signal, so the guard has to restore the terminal and
        // still let the signal end the process.
        raise(c.signal_number);
        _exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the signal did not end the program";
    EXPECT_EQ(WTERMSIG(status), c.signal_number);
    EXPECT_EQ(tty.modes().c_lflag & line_modes, line_modes);
    const std::string written = tty.written();
    // Leaving the screen writes the leave string after the enter string; a prompt never entered a
    // screen, so nothing at all is expected.
    if (c.holding == Holding::screen) EXPECT_NE(written.find("<enter><leave>"), std::string::npos) << written;
    else EXPECT_EQ(written, "") << "a prompt on the shell's screen has no screen to leave";
}

// Seven signals in both holdings make fourteen cases, such as term_at_the_prompt and
// term_on_the_screen.
std::vector<SignalCase> signal_cases() {
    std::vector<SignalCase> cases;
    const std::pair<const char*, int> signals[] = {{"int", SIGINT},   {"term", SIGTERM}, {"hup", SIGHUP},
                                                   {"quit", SIGQUIT}, {"usr1", SIGUSR1}, {"usr2", SIGUSR2},
                                                   {"alrm", SIGALRM}};
    for (const auto& [name, number] : signals) {
        cases.push_back({std::string(name) + "_at_the_prompt", number, Holding::prompt});
        cases.push_back({std::string(name) + "_on_the_screen", number, Holding::screen});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal, testing::ValuesIn(signal_cases()), testing_support::case_name);

// One guard goes through prompt, back, screen, back in that order; only the screen writes its
// enter and leave strings.
TEST(SignalGuardModes, EachHoldingSetsItsModesAndGivingBackRestoresThem) {
    PseudoTerminal tty;
    platform::SignalGuard guard(tty.slave, tty.cooked, platform::raw_mode(tty.cooked), "<enter>", "<leave>");
    EXPECT_FALSE(guard.screen_shown());
    guard.take_for_prompt(prompt_modes(tty.cooked));
    EXPECT_EQ(tty.modes().c_lflag & line_modes, 0u);
    EXPECT_FALSE(guard.screen_shown()) << "a prompt is not the program's screen";
    guard.give_back();
    EXPECT_EQ(tty.modes().c_lflag & line_modes, line_modes);
    guard.take_screen();
    EXPECT_TRUE(guard.screen_shown());
    EXPECT_EQ(tty.modes().c_lflag & (ECHO | ICANON), 0u);
    guard.give_back();
    EXPECT_FALSE(guard.screen_shown());
    EXPECT_EQ(tty.modes().c_lflag & line_modes, line_modes);
    EXPECT_EQ(tty.written(), "<enter><leave>");
}

TEST(SignalGuardInterrupts, AHeldCtrlCIsNotedOnceAndWakesTheWaitWithoutARepaint) {
    PseudoTerminal tty;
    platform::SignalGuard guard(tty.slave, tty.cooked, platform::raw_mode(tty.cooked), "", "");
    guard.take_screen();
    // While interrupts are held, SIGINT no longer ends the process: raise returns and the guard
    // notes it.
    guard.hold_interrupts(true);
    raise(SIGINT);  // still here
    // The note also makes resize_fd readable, so a loop waiting on it wakes; the zero timeout
    // shows it was already ready.
    pollfd woken{guard.resize_fd(), POLLIN, 0};
    EXPECT_EQ(poll(&woken, 1, 0), 1);
    EXPECT_FALSE(guard.take_resize()) << "a Ctrl-C is no reason to repaint";
    // take_interrupt reports the held Ctrl-C once and clears it, so the second call finds nothing.
    EXPECT_TRUE(guard.take_interrupt());
    EXPECT_FALSE(guard.take_interrupt());
    guard.hold_interrupts(false);
    guard.give_back();
}

}  // namespace
