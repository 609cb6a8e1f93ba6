#include "platform/terminal/terminal_screen.h"

namespace platform {

TerminalScreen::TerminalScreen(int fd, const TerminalProfile& profile)
    : fd_(fd), mode_(profile.display), writer_(profile.writer), transcript_(profile.writer.glyphs) {}

void TerminalScreen::present(const CellGrid& cells, const CursorState& cursor) {
    cells_ = cells;
    cursor_ = cursor;
    // Said only when the user is to take it in: the frames of a slide and the screen
    // while a tone sounds go by unsaid.
    if (mode_ == DisplayMode::painted) show();
}

void TerminalScreen::present_to_user(const CellGrid& cells, const CursorState& cursor, const Cues& cues) {
    cells_ = cells;
    cursor_ = cursor;
    cues_ = cues;
    show();
}

void TerminalScreen::refresh_size() {
    size_ = query_size(fd_);
    request_shown_ = false;
    writer_.invalidate();
    writer_.set_origin(centred_origin(size_));
    show();
}

void TerminalScreen::set_enabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) return;
    // What another program wrote meanwhile stands between: the screen is said whole again.
    transcript_.invalidate();
    refresh_size();
}

void TerminalScreen::show() {
    if (!enabled_) return;
    if (mode_ == DisplayMode::linear) {
        const std::string lines = transcript_.render(cells_, cues_);
        if (!lines.empty()) write_all(fd_, lines);
        return;
    }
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
