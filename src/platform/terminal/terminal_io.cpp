#include "platform/terminal/terminal_io.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <span>
#include <thread>

#include "platform/display.h"
#include "platform/files/descriptor.h"

namespace platform {

bool write_all(int fd, std::string_view bytes) {
    return write_fully(fd, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

TerminalSize query_size(int fd) {
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) != 0) return {};
    return {size.ws_col, size.ws_row};
}

ScreenOrigin centred_origin(TerminalSize size) {
    return {std::max(0, (size.columns - screen_columns) / 2), std::max(0, (size.rows - screen_rows) / 2)};
}

bool fits_screen(TerminalSize size) {
    if (size.columns <= 0 || size.rows <= 0) return true;
    return size.columns >= screen_columns && size.rows >= screen_rows;
}

termios raw_mode(const termios& saved) {
    termios raw = saved;
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | INPCK);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
    raw.c_lflag |= ISIG;
    raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // The suspend key (Ctrl-Z, as the user's terminal set it) stops the program as it
    // stops any terminal program: code 26 is no key of the program. The delayed suspend
    // of some systems would take Ctrl-Y, which is a key of the program.
#ifdef VDSUSP
    raw.c_cc[VDSUSP] = _POSIX_VDISABLE;
#endif
    return raw;
}

namespace {

// Waits up to timeout_ms (-1: no limit) for fd to become readable, interruptions aside.
bool readable_within(int fd, int timeout_ms) {
    pollfd wanted{fd, POLLIN, 0};
    for (;;) {
        const int ready = ::poll(&wanted, 1, timeout_ms);
        if (ready >= 0) return ready > 0;
        if (errno != EINTR) return false;
    }
}

}  // namespace

void wait_for_any_key(int fd, int sequence_wait_ms) {
    char bytes[64];
    if (!readable_within(fd, -1) || ::read(fd, bytes, sizeof bytes) <= 0) return;
    while (readable_within(fd, sequence_wait_ms)) {
        if (::read(fd, bytes, sizeof bytes) <= 0) return;
    }
}

std::string enlarge_request(TerminalSize size) {
    // Each line in full, or its short form where the terminal is too narrow for it.
    const std::string lines[][2] = {
        {"Please enlarge the terminal to 80 x 25 (now " + std::to_string(size.columns) + " x " +
             std::to_string(size.rows) + ")",
         "80 x 25 please"},
        {"or leave with q, Esc or Ctrl-C", "q: leave"},
    };
    const int first_row = size.rows > 1 ? (size.rows + 1) / 2 : 1;
    std::string request = "\x1b[0m\x1b[?25l\x1b[H\x1b[2J";
    for (int i = 0; i < 2; ++i) {
        const int row = first_row + i;
        if (i > 0 && row > size.rows) break;
        std::string note = lines[i][0];
        if (size.columns > 0 && note.size() > static_cast<std::size_t>(size.columns)) {
            note = lines[i][1];
            if (note.size() > static_cast<std::size_t>(size.columns))
                note.resize(static_cast<std::size_t>(size.columns));
        }
        const int width = static_cast<int>(note.size());
        const int column = size.columns > width ? (size.columns - width) / 2 + 1 : 1;
        request += "\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H' + note;
    }
    return request;
}

TerminalSize ask_to_grow(int fd, TerminalSize size) {
    constexpr int check_every_ms = 10;
    constexpr int checks = 20;
    const int rows = std::max(size.rows, screen_rows);
    const int columns = std::max(size.columns, screen_columns);
    if (!write_all(fd, "\x1b[8;" + std::to_string(rows) + ';' + std::to_string(columns) + 't')) return size;
    for (int i = 0; i < checks; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(check_every_ms));
        const TerminalSize now = query_size(fd);
        if (now != size) return now;
    }
    return size;
}

}  // namespace platform
