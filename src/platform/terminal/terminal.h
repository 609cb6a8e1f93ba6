// The real terminal, owned for the program's lifetime: raw keys, the alternate
// screen, mouse tracking, and all of it given back on every way out.
#pragma once
#include <termios.h>

#include <memory>
#include <string_view>

#include "platform/display.h"
#include "platform/input.h"
#include "platform/interrupts.h"
#include "platform/shell.h"
#include "platform/terminal/terminal_input.h"
#include "platform/terminal/terminal_profile.h"
#include "platform/terminal/terminal_screen.h"
#include "platform/terminal/terminal_shell.h"
#include "platform/terminal/terminal_signals.h"

namespace platform {

class Terminal final : public Interrupts {
public:
    // Takes over the terminal on standard input and output. Throws std::runtime_error
    // with a message for the user when they are not a terminal; a linear display also
    // reads from and writes to pipes and files.
    explicit Terminal(DisplayMode display = DisplayMode::painted);
    // Gives the terminal back (restore()).
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    Display& display() { return screen_; }
    // wait_event throws TerminalClosed when the terminal hangs up.
    Input& input() { return input_; }
    Shell& shell() { return shell_; }
    Interrupts& interrupts() { return *this; }
    // While held, Ctrl-C makes the next wait for input throw Interrupted.
    void hold(bool held) override;

    // Readable when the screen is to be shown anew (a resize, a continue after a stop):
    // a sleep watches it (SleepWatch) and calls repaint_if_asked, so that the screen comes
    // back during a tune or a clip, not after it.
    int repaint_fd() const;
    void repaint_if_asked();

    // Leaves every mode turned on, in reverse order, and the saved terminal settings;
    // afterwards nothing more is drawn. Safe to call more than once.
    void restore();
    // Hands the terminal back for a while (to another program), and takes it again;
    // resume repaints the whole screen.
    void suspend();
    void resume();
    // While suspended: writes the prompt on the terminal's own screen, drops what was typed
    // ahead and waits for one key; Ctrl-C is a key like any other here.
    void prompt_for_key(std::string_view prompt);

private:
    int in_fd_;
    int out_fd_;
    termios saved_{};
    TerminalProfile profile_;
    std::unique_ptr<SignalGuard> signals_;
    TerminalScreen screen_;
    TerminalInput input_;
    TerminalShell shell_;
    bool active_ = false;
    bool restored_ = false;
};

}  // namespace platform
