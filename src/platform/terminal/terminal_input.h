// The Input of a real terminal: the bytes of keys, characters and the mouse read from the tty and decoded.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/input.h"
#include "platform/terminal/key_decoder.h"

namespace platform {

class TerminalScreen;
class SignalGuard;

// The terminal went away (hang-up, end of input, read error): the program ends.
class TerminalClosed : public std::runtime_error {
public:
    TerminalClosed() : std::runtime_error("the terminal was closed") {}

protected:
    explicit TerminalClosed(const std::string& what) : std::runtime_error(what) {}
};

// The user left at the request to enlarge a terminal too small for the screen.
class TerminalTooSmall : public TerminalClosed {
public:
    explicit TerminalTooSmall(const std::string& what) : TerminalClosed(what) {}
};

// How long a lone Esc waits for the rest of a key sequence.
constexpr int escape_wait_ms = 25;

class TerminalInput final : public Input {
public:
    // Reads fd; wakes for window size changes signalled through signals, and ends a wait
    // with Interrupted after a held Ctrl-C; events are held back while screen is too
    // small to show, except q and Esc, which leave (TerminalTooSmall).
    TerminalInput(int fd, SignalGuard& signals, TerminalScreen& screen, KeyDecoder decoder);

    InputEvent wait_event() override;
    bool event_waiting() override;
    int mouse_buttons() override;
    void mouse_reset() override;
    void drop_pointer_motion() override;
    void flush() override;
    bool mouse_present() const override { return true; }

    // After the terminal is given back, waiting for an event ends the program.
    void close() { closed_ = true; }

private:
    // Waits up to timeout_ms (-1: no limit) for bytes or a size change and takes them.
    void pump(int timeout_ms);
    void take_available();
    void resolve_lone_escape_if_due();
    void hold_back_while_too_small();

    int fd_;
    SignalGuard& signals_;
    TerminalScreen& screen_;
    KeyDecoder decoder_;
    std::uint64_t last_byte_ms_ = 0;
    bool closed_ = false;
};

}  // namespace platform
