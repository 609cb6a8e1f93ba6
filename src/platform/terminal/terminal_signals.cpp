#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <span>
#include <vector>

#include "platform/files/descriptor.h"

namespace platform {

namespace {

// Signals whose default action ends the program: the terminal is given back first.
constexpr std::array restoring_signals{SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGSEGV, SIGABRT, SIGBUS,
                                       SIGFPE,  SIGILL,  SIGTRAP, SIGSYS,    SIGUSR1, SIGUSR2, SIGALRM,
                                       SIGXCPU, SIGVTALRM, SIGPROF};
// Ignored while the terminal is taken: a write that fails (a closed pipe, the file-size
// limit reached) reports its error as every failed write does, instead of a kill.
constexpr std::array ignored_signals{SIGPIPE, SIGXFSZ};
constexpr std::size_t sequence_capacity = 512;
constexpr int signal_slots = 65;

struct Sequence {
    std::array<char, sequence_capacity> bytes{};
    std::size_t length = 0;
};

// Signal handlers can reach nothing but process-wide state; this is the one place
// that holds it, filled before the handlers are installed.
struct HandlerState {
    int tty_fd = -1;
    termios saved{};
    termios raw{};
    Sequence enter;
    Sequence leave;
    // The program has the terminal (between taking it and handing it back).
    volatile std::sig_atomic_t owned = 0;
    // The program's modes are in force on the terminal now.
    volatile std::sig_atomic_t modes_set = 0;
    int resize_read = -1;
    int resize_write = -1;
    std::array<struct sigaction, signal_slots> previous{};
    std::array<bool, signal_slots> installed{};
    std::vector<char> alternate_stack;
    stack_t previous_stack{};
    bool own_stack = false;
    bool in_use = false;
    bool exit_hook_registered = false;
};

HandlerState state;

void copy_sequence(Sequence& to, std::string_view from) {
    if (from.size() > sequence_capacity) throw std::length_error("terminal mode sequence too long");
    std::memcpy(to.bytes.data(), from.data(), from.size());
    to.length = from.size();
}

// Writes every byte; safe in a handler.
void write_sequence(const Sequence& sequence) {
    write_fully(state.tty_fd, std::span(reinterpret_cast<const std::uint8_t*>(sequence.bytes.data()), sequence.length));
}

// Asks the main loop to show the whole screen anew: the same wake-up as a size change.
void request_repaint() {
    const char byte = 'w';
    [[maybe_unused]] const ssize_t ignored = ::write(state.resize_write, &byte, 1);
}

// Writes the leave sequence and puts the saved modes back, once; safe in a handler.
void give_terminal_back() {
    if (state.modes_set != 0) {
        state.modes_set = 0;
        write_sequence(state.leave);
        tcsetattr(state.tty_fd, TCSADRAIN, &state.saved);
    }
}

// Puts the program's modes back after a stop, when the terminal is the program's and
// its job is in the foreground again (a job continued in the background leaves the
// terminal to the shell until it is brought forward); safe in a handler. The shell
// may have changed the modes and drawn on the screen meanwhile, so both are set anew.
void take_terminal_again() {
    if (state.owned == 0 || tcgetpgrp(state.tty_fd) != getpgrp()) return;
    tcsetattr(state.tty_fd, TCSADRAIN, &state.raw);
    write_sequence(state.enter);
    state.modes_set = 1;
    request_repaint();
}

extern "C" void restore_and_reraise(int signal_number) {
    const int saved_errno = errno;
    state.owned = 0;
    give_terminal_back();
    if (signal_number > 0 && signal_number < signal_slots) {
        sigaction(signal_number, &state.previous[signal_number], nullptr);
    }
    // Delivered once this handler returns, to the previous disposition.
    raise(signal_number);
    errno = saved_errno;
}

// A request to stop (Ctrl-Z, kill -TSTP): the terminal is given back, the program stops as it would by default, and once
// continued it takes the terminal again.
extern "C" void stop_politely(int) {
    const int saved_errno = errno;
    give_terminal_back();
    struct sigaction own{};
    struct sigaction stop{};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTSTP, &stop, &own);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    pthread_sigmask(SIG_UNBLOCK, &tstp, nullptr);
    // The program stops here; raise returns once it is continued (or at once when the
    // stop was refused, as for an orphaned process group).
    raise(SIGTSTP);
    sigaction(SIGTSTP, &own, nullptr);
    take_terminal_again();
    errno = saved_errno;
}

// Continued after any stop, kill -STOP included, which no handler sees: the shell has
// had the terminal meanwhile.
extern "C" void take_back_after_continue(int) {
    const int saved_errno = errno;
    take_terminal_again();
    errno = saved_errno;
}

// A call of exit() from anywhere skips the destructors that would give it back.
extern "C" void restore_at_exit() {
    state.owned = 0;
    give_terminal_back();
}

extern "C" void note_resize(int) {
    const int saved_errno = errno;
    request_repaint();
    errno = saved_errno;
}

// A stack of its own for the handlers, so that a stack overflow can still restore.
void use_alternate_stack() {
    if (sigaltstack(nullptr, &state.previous_stack) == 0 && (state.previous_stack.ss_flags & SS_DISABLE) != 0) {
        state.alternate_stack.resize(std::max<std::size_t>(SIGSTKSZ, 64 * 1024));
        stack_t stack{};
        stack.ss_sp = state.alternate_stack.data();
        stack.ss_size = state.alternate_stack.size();
        state.own_stack = sigaltstack(&stack, nullptr) == 0;
    }
}

bool ignored_now(int signal_number) {
    struct sigaction current{};
    sigaction(signal_number, nullptr, &current);
    return current.sa_handler == SIG_IGN;
}

// Installs the handler (or SIG_IGN), keeping the disposition it replaces for later.
void install(int signal_number, void (*handler)(int), int flags) {
    struct sigaction action{};
    action.sa_handler = handler;
    sigfillset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signal_number, &action, &state.previous[signal_number]);
    state.installed[signal_number] = true;
}

}  // namespace

SignalGuard::SignalGuard(int tty_fd, const termios& saved, const termios& raw, std::string_view enter_sequence,
                         std::string_view leave_sequence) {
    if (state.in_use) throw std::logic_error("the terminal is already taken over");
    copy_sequence(state.enter, enter_sequence);
    copy_sequence(state.leave, leave_sequence);
    int pipe_fds[2];
    if (pipe2(pipe_fds, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot create a pipe for resize signals");
    state.in_use = true;
    state.tty_fd = tty_fd;
    state.saved = saved;
    state.raw = raw;
    state.owned = 0;
    state.modes_set = 0;
    state.resize_read = pipe_fds[0];
    state.resize_write = pipe_fds[1];
    use_alternate_stack();
    if (!state.exit_hook_registered) state.exit_hook_registered = std::atexit(restore_at_exit) == 0;
    // Signals that were ignored when the program started (by nohup, or a shell without
    // job control) stay ignored.
    for (const int signal_number : restoring_signals) {
        if (!ignored_now(signal_number)) install(signal_number, restore_and_reraise, SA_ONSTACK);
    }
    if (!ignored_now(SIGTSTP)) install(SIGTSTP, stop_politely, SA_RESTART);
    install(SIGCONT, take_back_after_continue, SA_RESTART);
    for (const int signal_number : ignored_signals) install(signal_number, SIG_IGN, 0);
    install(SIGWINCH, note_resize, SA_RESTART);
}

SignalGuard::~SignalGuard() {
    for (int signal_number = 1; signal_number < signal_slots; ++signal_number) {
        if (state.installed[signal_number]) sigaction(signal_number, &state.previous[signal_number], nullptr);
        state.installed[signal_number] = false;
    }
    if (state.own_stack) {
        sigaltstack(&state.previous_stack, nullptr);
        state.own_stack = false;
    }
    state.owned = 0;
    state.modes_set = 0;
    close(state.resize_read);
    close(state.resize_write);
    state.resize_read = state.resize_write = -1;
    state.in_use = false;
}

void SignalGuard::set_active(bool active) {
    state.owned = active ? 1 : 0;
    state.modes_set = state.owned;
}

int SignalGuard::resize_fd() const { return state.resize_read; }

bool SignalGuard::take_resize() {
    bool resized = false;
    std::array<char, 64> bytes{};
    while (::read(state.resize_read, bytes.data(), bytes.size()) > 0) resized = true;
    return resized;
}

}  // namespace platform
