/*
 * Reads the terminal's bytes and turns them into events through the KeyDecoder, with the waits,
 * timeouts and screen-size checks around that. wait_event loops until it has an event: it throws
 * for a closed terminal or a held Ctrl-C, lets an unfinished sequence time out, drops events while
 * the screen is too small, and otherwise blocks in pump for bytes or a resize. The other calls
 * must not block, so they drain only what is already readable through take_available. pump records
 * the time of each read in last_byte_ms_, and the Esc timeout is measured from it.
 */
#include "platform/terminal/terminal_input.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>

#include "platform/interrupts.h"
#include "platform/keys.h"
#include "platform/terminal/terminal_screen.h"
#include "platform/terminal/terminal_signals.h"

namespace platform {

namespace {

// The steady clock, so that a change of the wall clock cannot stretch or cut the wait after an
// Esc.
std::uint64_t monotonic_ms() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

TerminalInput::TerminalInput(int fd, SignalGuard& signals, TerminalScreen& screen, KeyDecoder decoder)
    : fd_(fd), signals_(signals), screen_(screen), decoder_(std::move(decoder)) {}

InputEvent TerminalInput::wait_event() {
    for (;;) {
        if (closed_) throw TerminalClosed();
        if (signals_.take_interrupt()) throw Interrupted();
        resolve_lone_escape_if_due();
        hold_back_while_too_small();
        if (decoder_.has_event()) return decoder_.take();
        // No limit unless a sequence is pending; then the rest of escape_wait_ms, e.g. 10 ms after
        // the last byte the wait is 25 - 10 = 15 ms, and from 25 ms on it is 0, so the next round
        // resolves it.
        int timeout = -1;
        if (decoder_.incomplete()) {
            const std::uint64_t waited = monotonic_ms() - last_byte_ms_;
            timeout = waited >= escape_wait_ms ? 0 : escape_wait_ms - static_cast<int>(waited);
        }
        pump(timeout);
    }
}

bool TerminalInput::event_waiting() {
    if (closed_) return false;
    take_available();
    resolve_lone_escape_if_due();
    hold_back_while_too_small();
    return decoder_.has_event();
}

int TerminalInput::mouse_buttons() {
    if (!closed_) take_available();
    return decoder_.buttons();
}

void TerminalInput::mouse_reset() {
    if (!closed_) take_available();
    decoder_.reset_mouse();
}

void TerminalInput::drop_pointer_motion() {
    if (!closed_) take_available();
    decoder_.drop_pointer_motion();
}

void TerminalInput::flush() {
    // Bytes already sent are decoded first, so that button state and sequences split
    // by the flush stay right; the events they make are dropped.
    if (!closed_) take_available();
    decoder_.drop_events();
}

void TerminalInput::take_available() {
    // Bounded: a flood of input cannot keep a caller that must not block here forever.
    for (int round = 0; round < 64; ++round) {
        pollfd ready{fd_, POLLIN, 0};
        if (poll(&ready, 1, 0) <= 0 || ready.revents == 0) break;
        pump(0);
    }
    // The loop calls pump only while the terminal has bytes, so a resize that arrived alone is
    // picked up here.
    if (signals_.take_resize()) screen_.refresh_size();
}

void TerminalInput::resolve_lone_escape_if_due() {
    if (decoder_.incomplete() && monotonic_ms() - last_byte_ms_ >= escape_wait_ms) decoder_.timeout();
}

void TerminalInput::hold_back_while_too_small() {
    if (!screen_.too_small()) return;
    // The request to enlarge the terminal offers to leave instead, with q or Esc as
    // with Ctrl-C; every other event is dropped.
    while (decoder_.has_event()) {
        const InputEvent event = decoder_.take();
        if (event.is(Key::esc) || (event.is_character() && (event.code_point == U'q' || event.code_point == U'Q'))) {
            const TerminalSize size = screen_.size();
            throw TerminalTooSmall("the terminal is " + std::to_string(size.columns) + " x " +
                                   std::to_string(size.rows) + "; the screen needs 80 x 25");
        }
    }
}

void TerminalInput::pump(int timeout_ms) {
    std::array<pollfd, 2> watched{{{fd_, POLLIN, 0}, {signals_.resize_fd(), POLLIN, 0}}};
    const int ready = poll(watched.data(), watched.size(), timeout_ms);
    if (ready < 0) {
        // Interrupted by a signal: wait_event's loop checks the interrupt and resize flags again
        // before waiting anew.
        if (errno == EINTR) return;
        throw std::system_error(errno, std::generic_category(), "waiting for the terminal");
    }
    if (watched[1].revents != 0 && signals_.take_resize()) screen_.refresh_size();
    if (watched[0].revents == 0) return;
    std::array<char, 4096> bytes{};
    const ssize_t count = ::read(fd_, bytes.data(), bytes.size());
    if (count > 0) {
        // The origin is set before feeding, so the mouse positions in this batch are relative to
        // the current centring.
        last_byte_ms_ = monotonic_ms();
        const ScreenOrigin origin = screen_.origin();
        decoder_.set_origin(origin.left, origin.top);
        decoder_.feed({bytes.data(), static_cast<std::size_t>(count)});
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
        closed_ = true;
        throw TerminalClosed();
    }
}

}  // namespace platform
