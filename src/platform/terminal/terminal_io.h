// Small pieces of talking to a terminal device: whole writes, its size, raw mode,
// and the note shown while it is too small for the screen.
#pragma once
#include <termios.h>

#include <string>
#include <string_view>

namespace platform {

struct TerminalSize {
    int columns = 0;  // 0: unknown
    int rows = 0;
    friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

// Writes every byte, retrying partial writes and interruptions; false on an error
// (the terminal is gone).
bool write_all(int fd, std::string_view bytes);

// The window size of the terminal on fd; {0, 0} when it cannot be told.
TerminalSize query_size(int fd);

// Where the screen's top-left cell stands: how many terminal columns and rows lie
// before it, so that a larger terminal shows the screen centred.
struct ScreenOrigin {
    int left = 0;
    int top = 0;
    friend bool operator==(const ScreenOrigin&, const ScreenOrigin&) = default;
};
ScreenOrigin centred_origin(TerminalSize size);

// True when the 80 x 25 screen fits; an unknown size is taken to fit.
bool fits_screen(TerminalSize size);

// The modes the program runs in: no echo, no line editing, every key byte as typed
// (no flow control, no CR translation); Ctrl-C still interrupts and Ctrl-Z still suspends.
termios raw_mode(const termios& saved);

// Waits for one key on fd and takes it whole: its first byte, then whatever follows within
// sequence_wait_ms (the rest of an escape sequence). Returns at once when the terminal is
// gone.
void wait_for_any_key(int fd, int sequence_wait_ms);

// Clears the terminal and asks, centred, for a terminal of at least 80 x 25, saying how
// to leave instead.
std::string enlarge_request(TerminalSize size);

// Asks the terminal to grow its window to hold the screen (the xterm window operation
// that resizes the text area, which terminals that do not take it ignore), then checks
// its size again until it has changed or a moment has passed. Returns the size then.
TerminalSize ask_to_grow(int fd, TerminalSize size);

}  // namespace platform
