// Gives the terminal back when the program is ended or stopped by a signal, takes it
// again when the program is continued, and turns window size changes into a readable
// byte on a pipe.
#pragma once
#include <termios.h>

#include <string_view>

namespace platform {

// Installs the handlers for its lifetime; only one may exist at a time, since signal
// dispositions belong to the whole process.
//
// On SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGVTALRM,
// SIGPROF and the fatal signals (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP,
// SIGSYS) the handler writes the precomputed leave sequence, puts the saved terminal
// modes back (plain write and tcsetattr only), reinstates the previous disposition and
// raises the signal again. Signals that were ignored when the guard was made stay
// ignored. A call of exit() gives the terminal back the same way.
//
// SIGTSTP gives the terminal back and then stops the program; SIGCONT (after any stop,
// kill -STOP included) puts the raw modes and the enter sequence back and asks for a
// repaint of the whole screen through the resize pipe. SIGPIPE and SIGXFSZ are ignored,
// so that a write to a closed pipe or beyond the file-size limit fails with its error
// (EPIPE, EFBIG) and is reported like any failed write.
class SignalGuard {
public:
    // saved: the modes to give back; raw, enter_sequence: the program's modes, put back
    // after a stop; leave_sequence: what turns the enter sequence's modes off again.
    SignalGuard(int tty_fd, const termios& saved, const termios& raw, std::string_view enter_sequence,
                std::string_view leave_sequence);
    ~SignalGuard();
    SignalGuard(const SignalGuard&) = delete;
    SignalGuard& operator=(const SignalGuard&) = delete;

    // Whether the terminal is the program's now: in its modes, given back on a signal and
    // taken again after a stop. Set before the modes are entered and before they are left.
    void set_active(bool active);
    // Becomes readable after the window size changed or the program was continued after
    // a stop: either way the screen is to be shown anew.
    int resize_fd() const;
    // Empties the resize pipe; true when a size change or a continue had been signalled.
    bool take_resize();
};

}  // namespace platform
