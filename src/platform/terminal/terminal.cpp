#include "platform/terminal/terminal.h"

#include <unistd.h>

#include <stdexcept>

#include "platform/terminal/terminal_io.h"

namespace platform {

namespace {

int checked_terminal(int fd) {
    if (isatty(fd) == 0) {
        throw std::runtime_error("standard input and output must both be a terminal");
    }
    return fd;
}

termios current_modes(int fd) {
    termios modes{};
    if (tcgetattr(fd, &modes) != 0) throw std::runtime_error("cannot read the terminal settings");
    return modes;
}

KeyDecoder decoder_for(const TerminalProfile& profile) {
    KeyDecoder decoder(profile.utf8_input);
    for (const auto& [sequence, key] : profile.key_sequences) decoder.add_sequence(sequence, key);
    return decoder;
}

}  // namespace

Terminal::Terminal()
    : in_fd_(checked_terminal(STDIN_FILENO)),
      out_fd_(checked_terminal(STDOUT_FILENO)),
      saved_(current_modes(in_fd_)),
      profile_(read_terminal_profile(out_fd_)),
      signals_(std::make_unique<SignalGuard>(in_fd_, saved_, raw_mode(saved_), enter_sequence(profile_),
                                             leave_sequence(profile_))),
      screen_(out_fd_, profile_.writer),
      input_(in_fd_, *signals_, screen_, decoder_for(profile_)),
      shell_(*this) {
    resume();
}

Terminal::~Terminal() { restore(); }

void Terminal::resume() {
    if (active_ || restored_) return;
    // Owned before the modes change, so that a stop signal between the two steps gives
    // back what was entered and takes it again on continuing.
    signals_->set_active(true);
    const termios raw = raw_mode(saved_);
    tcsetattr(in_fd_, TCSADRAIN, &raw);
    write_all(out_fd_, enter_sequence(profile_));
    active_ = true;
    screen_.set_enabled(true);
}

void Terminal::suspend() {
    if (!active_) return;
    screen_.set_enabled(false);
    signals_->set_active(false);
    active_ = false;
    write_all(out_fd_, leave_sequence(profile_));
    tcsetattr(in_fd_, TCSADRAIN, &saved_);
}

void Terminal::prompt_for_key(std::string_view prompt) {
    if (active_ || restored_) return;
    termios modes = raw_mode(saved_);
    modes.c_lflag &= ~static_cast<tcflag_t>(ISIG);
    // TCSAFLUSH: keys typed while the command ran, and not read by it, do not count.
    tcsetattr(in_fd_, TCSAFLUSH, &modes);
    write_all(out_fd_, prompt);
    wait_for_any_key(in_fd_, escape_wait_ms);
    // What that screen shows next (another command, the shell after the program) begins
    // on a line of its own.
    write_all(out_fd_, "\r\n");
    tcsetattr(in_fd_, TCSADRAIN, &saved_);
}

void Terminal::restore() {
    if (restored_) return;
    suspend();
    restored_ = true;
    input_.close();
}

}  // namespace platform
