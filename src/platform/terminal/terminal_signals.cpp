#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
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

constexpr std::array restoring_signals{SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr std::size_t leave_capacity = 512;
constexpr int signal_slots = 65;

// Signal handlers can reach nothing but process-wide state; this is the one place
// that holds it, filled before the handlers are installed.
struct HandlerState {
    int tty_fd = -1;
    termios saved{};
    std::array<char, leave_capacity> leave{};
    std::size_t leave_length = 0;
    volatile std::sig_atomic_t active = 0;
    int resize_read = -1;
    int resize_write = -1;
    std::array<struct sigaction, signal_slots> previous{};
    std::array<bool, signal_slots> installed{};
    struct sigaction previous_winch{};
    std::vector<char> alternate_stack;
    stack_t previous_stack{};
    bool own_stack = false;
    bool in_use = false;
    bool exit_hook_registered = false;
};

HandlerState state;

// Writes the leave sequence and puts the saved modes back, once; safe in a handler.
void give_terminal_back() {
    if (state.active != 0) {
        state.active = 0;
        write_fully(state.tty_fd, std::span(reinterpret_cast<const std::uint8_t*>(state.leave.data()), state.leave_length));
        tcsetattr(state.tty_fd, TCSADRAIN, &state.saved);
    }
}

extern "C" void restore_and_reraise(int signal_number) {
    const int saved_errno = errno;
    give_terminal_back();
    if (signal_number > 0 && signal_number < signal_slots) {
        sigaction(signal_number, &state.previous[signal_number], nullptr);
    }
    // Delivered once this handler returns, to the previous disposition.
    raise(signal_number);
    errno = saved_errno;
}

// A call of exit() from anywhere skips the destructors that would give it back.
extern "C" void restore_at_exit() { give_terminal_back(); }

extern "C" void note_resize(int) {
    const int saved_errno = errno;
    const char byte = 'w';
    [[maybe_unused]] const ssize_t ignored = ::write(state.resize_write, &byte, 1);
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

void install(int signal_number, void (*handler)(int), int flags, struct sigaction& previous) {
    struct sigaction action{};
    action.sa_handler = handler;
    sigfillset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signal_number, &action, &previous);
}

}  // namespace

SignalGuard::SignalGuard(int tty_fd, const termios& saved, std::string_view leave_sequence) {
    if (state.in_use) throw std::logic_error("the terminal is already taken over");
    if (leave_sequence.size() > leave_capacity) throw std::length_error("terminal leave sequence too long");
    int pipe_fds[2];
    if (pipe2(pipe_fds, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot create a pipe for resize signals");
    state.in_use = true;
    state.tty_fd = tty_fd;
    state.saved = saved;
    std::memcpy(state.leave.data(), leave_sequence.data(), leave_sequence.size());
    state.leave_length = leave_sequence.size();
    state.active = 0;
    state.resize_read = pipe_fds[0];
    state.resize_write = pipe_fds[1];
    use_alternate_stack();
    if (!state.exit_hook_registered) state.exit_hook_registered = std::atexit(restore_at_exit) == 0;
    for (const int signal_number : restoring_signals) {
        struct sigaction current{};
        sigaction(signal_number, nullptr, &current);
        state.installed[signal_number] = current.sa_handler != SIG_IGN;
        if (state.installed[signal_number]) {
            install(signal_number, restore_and_reraise, SA_ONSTACK, state.previous[signal_number]);
        }
    }
    install(SIGWINCH, note_resize, SA_RESTART, state.previous_winch);
}

SignalGuard::~SignalGuard() {
    sigaction(SIGWINCH, &state.previous_winch, nullptr);
    for (const int signal_number : restoring_signals) {
        if (state.installed[signal_number]) sigaction(signal_number, &state.previous[signal_number], nullptr);
        state.installed[signal_number] = false;
    }
    if (state.own_stack) {
        sigaltstack(&state.previous_stack, nullptr);
        state.own_stack = false;
    }
    state.active = 0;
    close(state.resize_read);
    close(state.resize_write);
    state.resize_read = state.resize_write = -1;
    state.in_use = false;
}

void SignalGuard::set_active(bool active) { state.active = active ? 1 : 0; }

int SignalGuard::resize_fd() const { return state.resize_read; }

bool SignalGuard::take_resize() {
    bool resized = false;
    std::array<char, 64> bytes{};
    while (::read(state.resize_read, bytes.data(), bytes.size()) > 0) resized = true;
    return resized;
}

}  // namespace platform
