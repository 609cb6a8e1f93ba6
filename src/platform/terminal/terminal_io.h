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

// True when the 80 x 25 screen fits; an unknown size is taken to fit.
bool fits_screen(TerminalSize size);

// The modes the program runs in: no echo, no line editing, every key byte as typed
// (no flow control, no CR translation, no Ctrl-Z suspend), Ctrl-C still interrupts.
termios raw_mode(const termios& saved);

// Clears the terminal and asks, centred, for a terminal of at least 80 x 25.
std::string enlarge_request(TerminalSize size);

}  // namespace platform
