#include "platform/terminal/terminal_screen.h"

#include "platform/terminal/terminal_signals.h"

namespace platform {

TerminalScreen::TerminalScreen(int fd, const TerminalProfile& profile, const SignalGuard& signals)
    : fd_(fd), mode_(profile.display), writer_(profile.writer), transcript_(profile.writer.glyphs), signals_(signals) {}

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
    if (mode_ == DisplayMode::linear) {
        say_again();
        return;
    }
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
    if (!enabled) return;
    if (mode_ == DisplayMode::painted) {
        refresh_size();
        return;
    }
    say_again();
}

void TerminalScreen::say_again() {
    if (!enabled_ || !signals_.screen_shown()) return;
    // What another program or the shell wrote meanwhile stands between, maybe up to the
    // middle of a line: the screen is said whole again, from a line of its own.
    if (said_) write_all(fd_, "\n");
    transcript_.invalidate();
    show();
}

void TerminalScreen::show() {
    if (!enabled_ || !signals_.screen_shown()) return;
    if (mode_ == DisplayMode::linear) {
        const std::string lines = transcript_.render(cells_, cues_);
        if (lines.empty()) return;
        write_all(fd_, lines);
        said_ = true;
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
