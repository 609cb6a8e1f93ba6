// Keeps the terminal's modes: takes the terminal for the program's screen or for a prompt
// on the shell's own screen, gives it back, and gives it back too when the program is
// ended or stopped by a signal, taking it again when the program is continued in the
// foreground. Window size changes, continues and a held Ctrl-C become readable bytes on a
// pipe.
#pragma once
#include <termios.h>

#include <string_view>

namespace platform {

// Installs the handlers for its lifetime; only one may exist at a time, since signal
// dispositions belong to the whole process.
//
// On SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGVTALRM,
// SIGPROF and the fatal signals (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP,
// SIGSYS) the handler gives the terminal back (the leave sequence when the screen was
// taken, the saved modes in any case: plain write and tcsetattr only), reinstates the
// previous disposition and raises the signal again. Signals that were ignored when the
// guard was made stay ignored. A call of exit() gives the terminal back the same way.
//
// SIGTSTP gives the terminal back and then stops the program. SIGCONT (after any stop,
// kill -STOP included) takes it again when the program is in the foreground, and asks
// for a repaint of the whole screen through the resize pipe. A program continued in the
// background (the shell's bg) stops again at once, as any terminal program that touches
// its terminal from the background does, so that it never draws on the shell's screen or
// reads its keys, and the shell's fg, which continues a stopped job, brings it back.
// SIGPIPE and SIGXFSZ are ignored, so that a write to a closed pipe or beyond the
// file-size limit fails with its error (EPIPE, EFBIG) and is reported like any failed
// write.
//
// The changes of mode are made with these signals blocked, so that a signal never finds
// the terminal half taken or half given back.
class SignalGuard {
public:
    // saved: the modes to give back; raw, enter_sequence: the program's modes and what
    // turns its screen on; leave_sequence: what turns the enter sequence's modes off again.
    SignalGuard(int tty_fd, const termios& saved, const termios& raw, std::string_view enter_sequence,
                std::string_view leave_sequence);
    ~SignalGuard();
    SignalGuard(const SignalGuard&) = delete;
    SignalGuard& operator=(const SignalGuard&) = delete;

    // The program's screen on the terminal: the raw modes and the enter sequence.
    void take_screen();
    // A prompt on the shell's own screen: the modes given, set with the keys typed before
    // dropped; no sequence is written.
    void take_for_prompt(const termios& modes);
    // The terminal back as it was: the leave sequence after take_screen, the saved modes.
    void give_back();
    // Whether the screen may be drawn now: taken with take_screen and not given back by a
    // stop meanwhile (the program may have been continued but not be in the foreground).
    bool screen_shown() const;

    // While held, Ctrl-C (SIGINT) does not end the program: it is noted, the resize pipe
    // becomes readable, and take_interrupt() tells it once.
    void hold_interrupts(bool held);
    bool take_interrupt();

    // Becomes readable after the window size changed, the program was continued after a
    // stop, or a held Ctrl-C: in the first two cases the screen is to be shown anew.
    int resize_fd() const;
    // Empties the resize pipe; true when a size change or a continue had been signalled.
    bool take_resize();
};

}  // namespace platform
