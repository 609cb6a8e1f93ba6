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
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/files/descriptor.h"

namespace platform {

namespace {

// Signals whose default action ends the program: the terminal is given back first.
constexpr std::array restoring_signals{SIGINT,  SIGTERM, SIGHUP,  SIGQUIT, SIGSEGV, SIGABRT, SIGBUS,    SIGFPE, SIGILL,
                                       SIGTRAP, SIGSYS,  SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF};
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
    // The modes the program holds the terminal in: raw for the screen, or a prompt's.
    termios wanted{};
    Sequence enter;
    Sequence leave;
    // The program holds the terminal (between taking it and giving it back).
    volatile std::sig_atomic_t owned = 0;
    // ... for its screen, so that the enter and leave sequences belong to taking it.
    volatile std::sig_atomic_t with_screen = 0;
    // The program's modes are in force on the terminal now.
    volatile std::sig_atomic_t modes_set = 0;
    // Ctrl-C is noted instead of ending the program; one was noted and not yet told.
    volatile std::sig_atomic_t interrupts_held = 0;
    volatile std::sig_atomic_t interrupted = 0;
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

// The bytes on the resize pipe: a repaint wanted, or a held Ctrl-C.
constexpr char repaint_byte = 'w';
constexpr char interrupt_byte = 'i';

void wake_main_loop(char byte) { [[maybe_unused]] const ssize_t ignored = ::write(state.resize_write, &byte, 1); }

// Writes the leave sequence (when the screen was taken) and puts the saved modes back,
// once; safe in a handler.
void give_terminal_back() {
    if (state.modes_set != 0) {
        state.modes_set = 0;
        if (state.with_screen != 0) write_sequence(state.leave);
        tcsetattr(state.tty_fd, TCSADRAIN, &state.saved);
    }
}

bool in_foreground() { return tcgetpgrp(state.tty_fd) == getpgrp(); }

// Puts the program's modes back after a stop, the job in the foreground again; safe in a
// handler. The shell has had the terminal meanwhile (whether the program gave it back
// or was stopped by SIGSTOP, which no handler sees): the modes are set anew, the enter
// sequence written again and the screen repainted whole.
void take_terminal_again() {
    tcsetattr(state.tty_fd, TCSADRAIN, &state.wanted);
    if (state.with_screen != 0) write_sequence(state.enter);
    state.modes_set = 1;
    if (state.with_screen != 0) wake_main_loop(repaint_byte);
}

// Continued in the background (the shell's bg) while the terminal is the program's: it
// stops again, as the terminal would stop it for setting its modes from there, and the
// shell's fg continues it in the foreground. A process group that cannot be stopped
// (orphaned) runs on without the terminal; safe in a handler.
void stop_while_in_background() {
    state.modes_set = 0;
    struct sigaction current {};
    sigaction(SIGTTOU, nullptr, &current);
    if (current.sa_handler != SIG_DFL) return;
    sigset_t ttou;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigset_t before;
    pthread_sigmask(SIG_UNBLOCK, &ttou, &before);
    raise(SIGTTOU);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

// After a continue: the terminal again in the foreground, another stop in the background.
// A continue that comes while this runs is held back and brings it here again.
void take_terminal_again_or_stop() {
    if (state.owned == 0) return;
    if (in_foreground()) take_terminal_again();
    else stop_while_in_background();
}

bool continue_pending() {
    sigset_t pending;
    sigemptyset(&pending);
    return sigpending(&pending) == 0 && sigismember(&pending, SIGCONT) == 1;
}

extern "C" void restore_and_reraise(int signal_number) {
    const int saved_errno = errno;
    if (signal_number == SIGINT && state.interrupts_held != 0) {
        state.interrupted = 1;
        wake_main_loop(interrupt_byte);
        errno = saved_errno;
        return;
    }
    state.owned = 0;
    give_terminal_back();
    if (signal_number > 0 && signal_number < signal_slots) {
        sigaction(signal_number, &state.previous[signal_number], nullptr);
    }
    // Delivered once this handler returns, to the previous disposition.
    raise(signal_number);
    errno = saved_errno;
}

// A request to stop (Ctrl-Z, kill -TSTP): the terminal is given back, the program stops as it would by default, and
// once continued it takes the terminal again.
extern "C" void stop_politely(int) {
    const int saved_errno = errno;
    give_terminal_back();
    struct sigaction own {};
    struct sigaction stop {};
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
    // The continue's own handler, held back until this one returns, takes the terminal
    // again; a stop that was refused has no continue to wait for.
    if (!continue_pending()) take_terminal_again_or_stop();
    errno = saved_errno;
}

// Continued after any stop, kill -STOP included, which no handler sees: the shell has
// had the terminal meanwhile.
extern "C" void take_back_after_continue(int) {
    const int saved_errno = errno;
    take_terminal_again_or_stop();
    errno = saved_errno;
}

// A call of exit() from anywhere skips the destructors that would give it back.
extern "C" void restore_at_exit() {
    state.owned = 0;
    give_terminal_back();
}

extern "C" void note_resize(int) {
    const int saved_errno = errno;
    wake_main_loop(repaint_byte);
    errno = saved_errno;
}

// The signals whose handlers look at the terminal's state, blocked while the main
// program changes it.
class HandlersHeld {
public:
    HandlersHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal_number : restoring_signals) sigaddset(&held, signal_number);
        for (const int signal_number : {SIGTSTP, SIGCONT, SIGWINCH}) sigaddset(&held, signal_number);
        pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~HandlersHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    HandlersHeld(const HandlersHeld&) = delete;
    HandlersHeld& operator=(const HandlersHeld&) = delete;

private:
    sigset_t before_{};
};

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
    struct sigaction current {};
    sigaction(signal_number, nullptr, &current);
    return current.sa_handler == SIG_IGN;
}

// Installs the handler (or SIG_IGN), keeping the disposition it replaces for later.
void install(int signal_number, void (*handler)(int), int flags) {
    struct sigaction action {};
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
    if (pipe2(pipe_fds, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("cannot create a pipe for resize signals");
    state.in_use = true;
    state.tty_fd = tty_fd;
    state.saved = saved;
    state.raw = raw;
    state.wanted = raw;
    state.owned = 0;
    state.with_screen = 0;
    state.modes_set = 0;
    state.interrupts_held = 0;
    state.interrupted = 0;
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
    state.with_screen = 0;
    state.modes_set = 0;
    state.interrupts_held = 0;
    state.interrupted = 0;
    close(state.resize_read);
    close(state.resize_write);
    state.resize_read = state.resize_write = -1;
    state.in_use = false;
}

void SignalGuard::take_screen() {
    const HandlersHeld held;
    state.owned = 1;
    state.with_screen = 1;
    state.wanted = state.raw;
    // From the background this stops the program until the shell brings it forward.
    tcsetattr(state.tty_fd, TCSADRAIN, &state.wanted);
    write_sequence(state.enter);
    state.modes_set = 1;
}

void SignalGuard::take_for_prompt(const termios& modes) {
    const HandlersHeld held;
    state.owned = 1;
    state.with_screen = 0;
    state.wanted = modes;
    // TCSAFLUSH: keys typed before, and not read by anyone, do not count.
    tcsetattr(state.tty_fd, TCSAFLUSH, &state.wanted);
    state.modes_set = 1;
}

void SignalGuard::give_back() {
    const HandlersHeld held;
    give_terminal_back();
    state.owned = 0;
    state.with_screen = 0;
}

bool SignalGuard::screen_shown() const { return state.with_screen != 0 && state.modes_set != 0; }

void SignalGuard::hold_interrupts(bool held) { state.interrupts_held = held ? 1 : 0; }

bool SignalGuard::take_interrupt() {
    if (state.interrupted == 0) return false;
    state.interrupted = 0;
    return true;
}

int SignalGuard::resize_fd() const { return state.resize_read; }

bool SignalGuard::take_resize() {
    bool resized = false;
    std::array<char, 64> bytes{};
    for (ssize_t count = 0; (count = ::read(state.resize_read, bytes.data(), bytes.size())) > 0;) {
        for (ssize_t i = 0; i < count; ++i) resized = resized || bytes[static_cast<std::size_t>(i)] != interrupt_byte;
    }
    return resized;
}

}  // namespace platform
