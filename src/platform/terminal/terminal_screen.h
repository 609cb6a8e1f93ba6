// The Display of a real terminal: shows the cell screen centred in the terminal, or a
// request to enlarge a terminal smaller than 80 x 25; or, in linear mode, says what
// changed as lines of text whenever the user is to take the screen in, whatever the
// terminal's size.
#pragma once
#include "platform/display.h"
#include "platform/terminal/terminal_io.h"
#include "platform/terminal/terminal_profile.h"
#include "platform/terminal/terminal_writer.h"
#include "platform/terminal/transcript_writer.h"

namespace platform {

class SignalGuard;

class TerminalScreen final : public Display {
public:
    // Draws only while signals tells that the screen is shown: never after a stop until
    // the program has the terminal again (it may be continued in the background).
    TerminalScreen(int fd, const TerminalProfile& profile, const SignalGuard& signals);

    void present(const CellGrid& cells, const CursorState& cursor) override;
    void present_to_user(const CellGrid& cells, const CursorState& cursor, const Cues& cues) override;

    // Asks the terminal's size again and shows everything anew (or the request), after a
    // resize or on the way back from a stop. The first time the terminal is too small, it
    // is asked to grow first; a linear display, whatever the size, says the whole screen
    // and the focus again, as a repaint shows it again.
    void refresh_size();
    // While disabled (suspended or given back) nothing is written; the screen is
    // still remembered for the repaint, or said whole again, on the way back.
    void set_enabled(bool enabled);
    bool too_small() const { return mode_ == DisplayMode::painted && !fits_screen(size_); }
    TerminalSize size() const { return size_; }
    // Where the screen stands in the terminal: centred in a larger one.
    ScreenOrigin origin() const { return centred_origin(size_); }

private:
    void show();
    // The linear display's repaint: the whole screen said again on a line of its own.
    void say_again();

    int fd_;
    DisplayMode mode_;
    TerminalWriter writer_;
    TranscriptWriter transcript_;
    const SignalGuard& signals_;
    CellGrid cells_{};
    CursorState cursor_{};
    Cues cues_{};
    TerminalSize size_{};
    bool enabled_ = false;
    bool request_shown_ = false;
    bool said_ = false;  // the linear display has written a line
    bool asked_to_grow_ = false;
};

}  // namespace platform
