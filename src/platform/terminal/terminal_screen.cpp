#include "platform/terminal/terminal_screen.h"

#include "platform/terminal/terminal_signals.h"

namespace platform {

TerminalScreen::TerminalScreen(int fd, WriterOptions options, const SignalGuard& signals)
    : fd_(fd), writer_(options), signals_(signals) {}

void TerminalScreen::present(const CellGrid& cells, const CursorState& cursor) {
    cells_ = cells;
    cursor_ = cursor;
    show();
}

void TerminalScreen::refresh_size() {
    size_ = query_size(fd_);
    // Asked once: a terminal the user makes smaller afterwards is theirs to size.
    if (too_small() && enabled_ && !asked_to_grow_) {
        asked_to_grow_ = true;
        size_ = ask_to_grow(fd_, size_);
    }
    request_shown_ = false;
    writer_.invalidate();
    writer_.set_origin(centred_origin(size_));
    show();
}

void TerminalScreen::set_enabled(bool enabled) {
    enabled_ = enabled;
    if (enabled) refresh_size();
}

void TerminalScreen::show() {
    if (!enabled_ || !signals_.screen_shown()) return;
    if (too_small()) {
        if (!request_shown_) {
            write_all(fd_, enlarge_request(size_));
            request_shown_ = true;
            writer_.invalidate();
        }
        return;
    }
    const std::string bytes = writer_.render(cells_, cursor_);
    if (!bytes.empty()) write_all(fd_, bytes);
}

}  // namespace platform
