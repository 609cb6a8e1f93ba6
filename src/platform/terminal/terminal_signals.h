// Gives the terminal back when the program is ended by a signal, and turns window
// size changes into a readable byte on a pipe.
#pragma once
#include <termios.h>

#include <string_view>

namespace platform {

// Installs the handlers for its lifetime; only one may exist at a time, since signal
// dispositions belong to the whole process.
//
// On SIGINT, SIGTERM, SIGHUP, SIGQUIT and the fatal signals (SIGSEGV, SIGABRT,
// SIGBUS, SIGFPE, SIGILL) the handler writes the precomputed leave sequence, puts
// the saved terminal modes back (plain write and tcsetattr only), reinstates the
// previous disposition and raises the signal again. Signals that were ignored when
// the guard was made stay ignored. A call of exit() gives the terminal back the same
// way.
class SignalGuard {
public:
    SignalGuard(int tty_fd, const termios& saved, std::string_view leave_sequence);
    ~SignalGuard();
    SignalGuard(const SignalGuard&) = delete;
    SignalGuard& operator=(const SignalGuard&) = delete;

    // Whether the terminal is in the program's modes now and needs giving back.
    void set_active(bool active);
    // Becomes readable after the window size changed.
    int resize_fd() const;
    // Empties the resize pipe; true when a size change had been signalled.
    bool take_resize();
};

}  // namespace platform
