// The Display of a real terminal: shows the cell screen centred in the terminal,
// or a request to enlarge a terminal smaller than 80 x 25.
#pragma once
#include "platform/display.h"
#include "platform/terminal/terminal_io.h"
#include "platform/terminal/terminal_writer.h"

namespace platform {

class TerminalScreen final : public Display {
public:
    TerminalScreen(int fd, WriterOptions options);

    void present(const CellGrid& cells, const CursorState& cursor) override;

    // Asks the terminal's size again and shows everything anew (or the request). The
    // first time the terminal is too small, it is asked to grow first.
    void refresh_size();
    // While disabled (suspended or given back) nothing is written; the screen is
    // still remembered for the repaint on the way back.
    void set_enabled(bool enabled);
    bool too_small() const { return !fits_screen(size_); }
    TerminalSize size() const { return size_; }
    // Where the screen stands in the terminal: centred in a larger one.
    ScreenOrigin origin() const { return centred_origin(size_); }

private:
    void show();

    int fd_;
    TerminalWriter writer_;
    CellGrid cells_{};
    CursorState cursor_{};
    TerminalSize size_{};
    bool enabled_ = false;
    bool request_shown_ = false;
    bool asked_to_grow_ = false;
};

}  // namespace platform
