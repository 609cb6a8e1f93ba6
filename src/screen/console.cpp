#include "screen/console.h"

#include <algorithm>

#include "screen/windows.h"

namespace screen {

Console::Console(platform::Machine& machine) : machine_(machine) {}

Console::~Console() = default;

void Console::put(int x, int y, std::uint8_t ch, std::uint8_t attr) {
    if (x < 1 || x > columns || y < 1 || y > rows) return;
    (*target_)[static_cast<std::size_t>((y - 1) * columns + (x - 1))] = Cell{ch, attr};
}

Cell Console::at(int x, int y) const {
    if (x < 1 || x > columns || y < 1 || y > rows) return Cell{};
    return (*target_)[static_cast<std::size_t>((y - 1) * columns + (x - 1))];
}

void Console::set_window(const Rect& window) {
    Rect w = window;
    w.left = std::clamp(w.left, 1, columns);
    w.right = std::clamp(w.right, w.left, columns);
    w.top = std::clamp(w.top, 1, rows);
    w.bottom = std::clamp(w.bottom, w.top, rows);
    window_ = w;
    cursor_to(w.left, w.top);
}

void Console::clear_window() {
    for (int y = window_.top; y <= window_.bottom; ++y)
        for (int x = window_.left; x <= window_.right; ++x) put(x, y, ' ', attribute_);
    cursor_to(window_.left, window_.top);
}

void Console::goto_window(int x, int y) {
    const int ax = window_.left + x - 1;
    const int ay = window_.top + y - 1;
    if (ax < window_.left || ax > window_.right || ay < window_.top || ay > window_.bottom) return;
    cursor_to(ax, ay);
}

void Console::write(std::string_view text) {
    // Writes run on along the row and wrap to the next row of the window; the window
    // does not scroll, so a write past its last cell is dropped.
    int x = cursor_x();
    int y = cursor_y();
    for (const char c : text) {
        if (y > window_.bottom) break;
        put(x, y, static_cast<std::uint8_t>(c), attribute_);
        if (++x > window_.right) {
            x = window_.left;
            ++y;
        }
    }
    cursor_to(std::min(x, window_.right), std::min(y, window_.bottom));
}

void Console::cursor_to(int x, int y) {
    cursor_.column = std::clamp(x, 1, columns) - 1;
    cursor_.row = std::clamp(y, 1, rows) - 1;
}

void Console::present() { machine_.display.present(visible_, cursor_); }

platform::InputEvent Console::read_event() {
    run_deadline_.reset();
    present();
    return machine_.input.wait_event();
}

bool Console::event_waiting() { return machine_.input.event_waiting(); }

void Console::wait_until(std::uint64_t deadline) {
    present();
    machine_.clock.sleep_until_ms(deadline);
}

}  // namespace screen
