#include "platform/terminal/terminal.h"

#include <unistd.h>

#include <stdexcept>

#include "platform/terminal/terminal_io.h"

namespace platform {

namespace {

int checked_terminal(int fd, DisplayMode display) {
    if (display == DisplayMode::painted && isatty(fd) == 0) {
        throw std::runtime_error("standard input and output must both be a terminal (or try --linear)");
    }
    return fd;
}

// The settings to give back. Input that is no terminal (a pipe to a linear display) has
// none: the raw modes then go nowhere, as there is nothing to echo or to edit.
termios current_modes(int fd) {
    termios modes{};
    if (tcgetattr(fd, &modes) != 0 && isatty(fd) != 0) throw std::runtime_error("cannot read the terminal settings");
    return modes;
}

KeyDecoder decoder_for(const TerminalProfile& profile) {
    KeyDecoder decoder(profile.utf8_input);
    for (const auto& [sequence, key] : profile.key_sequences) decoder.add_sequence(sequence, key);
    return decoder;
}

}  // namespace

Terminal::Terminal(DisplayMode display)
    : in_fd_(checked_terminal(STDIN_FILENO, display)),
      out_fd_(checked_terminal(STDOUT_FILENO, display)),
      saved_(current_modes(in_fd_)),
      profile_(read_terminal_profile(out_fd_, display)),
      signals_(std::make_unique<SignalGuard>(in_fd_, saved_, raw_mode(saved_), enter_sequence(profile_),
                                             leave_sequence(profile_))),
      screen_(out_fd_, profile_, *signals_),
      input_(in_fd_, *signals_, screen_, decoder_for(profile_)),
      shell_(*this) {
    resume();
}

Terminal::~Terminal() { restore(); }

void Terminal::resume() {
    if (active_ || restored_) return;
    signals_->take_screen();
    active_ = true;
    screen_.set_enabled(true);
}

void Terminal::suspend() {
    if (!active_) return;
    screen_.set_enabled(false);
    active_ = false;
    signals_->give_back();
}

void Terminal::prompt_for_key(std::string_view prompt) {
    if (active_ || restored_) return;
    termios modes = raw_mode(saved_);
    modes.c_lflag &= ~static_cast<tcflag_t>(ISIG);
    // Held by the signal guard, so that a signal that ends the program meanwhile gives
    // the shell its own modes back.
    signals_->take_for_prompt(modes);
    write_all(out_fd_, prompt);
    wait_for_any_key(in_fd_, escape_wait_ms);
    // What that screen shows next (another command, the shell after the program) begins
    // on a line of its own.
    write_all(out_fd_, "\r\n");
    signals_->give_back();
}

void Terminal::hold(bool held) { signals_->hold_interrupts(held); }

int Terminal::repaint_fd() const { return signals_->resize_fd(); }

void Terminal::repaint_if_asked() {
    if (signals_->take_resize()) screen_.refresh_size();
}

void Terminal::restore() {
    if (restored_) return;
    suspend();
    restored_ = true;
    input_.close();
}

}  // namespace platform
