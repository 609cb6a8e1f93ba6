/*
 * Console draws into a grid of cells through a text window and a cursor, and shows the visible
 * grid through the machine's display along with cues: a focus, marks and a caption. Marks and the
 * caption each keep a copy of the cells under them when they are set. They are reported only while
 * the visible grid still holds exactly those cells. Each wait for input presents the screen first.
 */
#include "screen/console.h"

#include <algorithm>

#include "screen/windows.h"

namespace screen {

namespace {

Cell cell_of(const CellGrid& grid, int x, int y) {
    // Positions off the 80 x 25 grid read as a default Cell.
    if (x < 1 || x > columns || y < 1 || y > rows) return Cell{};
    return grid[static_cast<std::size_t>((y - 1) * columns + (x - 1))];
}

}  // namespace

Console::Console(platform::Machine& machine) : machine_(machine) {}

Console::~Console() = default;

void Console::put(int x, int y, std::uint8_t ch, std::uint8_t attr) {
    // Writes off the grid are dropped without an error.
    if (x < 1 || x > columns || y < 1 || y > rows) return;
    (*target_)[static_cast<std::size_t>((y - 1) * columns + (x - 1))] = Cell{ch, attr};
}

Cell Console::at(int x, int y) const { return cell_of(*target_, x, y); }

void Console::set_window(const Rect& window) {
    Rect w = window;
    w.left = std::clamp(w.left, 1, columns);
    // Each edge is held on the screen, with right and bottom no less than left and top: {0, 0,
    // 100, 30} becomes {1, 1, 80, 25}.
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
    // Positions are 1-based within the window; a position outside it leaves the cursor where it
    // was.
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
        // With the window from column 1 to 80 and the cursor at 79, "abc" puts a at 79, b at 80
        // and c at column 1 of the next row.
        if (++x > window_.right) {
            x = window_.left;
            ++y;
        }
    }
    cursor_to(std::min(x, window_.right), std::min(y, window_.bottom));
}

void Console::cursor_to(int x, int y) {
    // The cursor is kept 0-based for the display, while callers pass 1-based positions.
    cursor_.column = std::clamp(x, 1, columns) - 1;
    cursor_.row = std::clamp(y, 1, rows) - 1;
}

void Console::set_caption(const Rect& area, std::string text) {
    // The caption is stored 0-based, and the cells now shown under the area are copied so that
    // cues can tell whether the caption still matches the screen.
    caption_ = {area.top - 1, area.left - 1, area.bottom - 1, area.right - 1, std::move(text)};
    captioned_cells_.clear();
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x) captioned_cells_.push_back(cell_of(visible_, x, y));
}

void Console::set_mark(int x, int y, int width, std::string state) {
    const platform::Mark mark{y - 1, x - 1, width, std::move(state)};
    // Setting a mark first drops any mark that overlaps it on the same row, and any mark whose
    // cells have changed.
    std::erase_if(marks_, [&](const KeptMark& kept) {
        const platform::Mark& other = kept.mark;
        const bool overlaps = other.row == mark.row && other.column < mark.column + mark.width &&
                              mark.column < other.column + other.width;
        return overlaps || !still_shown(kept);
    });
    // An empty state or a position off the screen only clears, and adds nothing.
    if (mark.state.empty() || width < 1 || x < 1 || x + width - 1 > columns || y < 1 || y > rows) return;
    KeptMark kept{mark, {}};
    for (int column = x; column < x + width; ++column) kept.cells.push_back(cell_of(visible_, column, y));
    marks_.push_back(std::move(kept));
}

bool Console::still_shown(const KeptMark& kept) const {
    for (std::size_t i = 0; i < kept.cells.size(); ++i)
        if (kept.cells[i] != cell_of(visible_, kept.mark.column + 1 + static_cast<int>(i), kept.mark.row + 1))
            return false;
    return true;
}

platform::Cues Console::cues() const {
    platform::Cues cues{focus_, {}, {}};
    for (const KeptMark& kept : marks_)
        if (still_shown(kept)) cues.marks.push_back(kept.mark);
    if (caption_.text.empty()) return cues;
    std::size_t i = 0;
    for (int y = caption_.top + 1; y <= caption_.bottom + 1; ++y)
        for (int x = caption_.left + 1; x <= caption_.right + 1; ++x)
            if (i >= captioned_cells_.size() || captioned_cells_[i++] != cell_of(visible_, x, y)) return cues;
    cues.caption = caption_;
    return cues;
}

void Console::present() { machine_.display.present_to_user(visible_, cursor_, cues()); }

platform::InputEvent Console::read_event() {
    run_deadline_.reset();
    present();
    return machine_.input.wait_event();
}

bool Console::event_waiting() { return machine_.input.event_waiting(); }

void Console::wait_until(std::uint64_t deadline) {
    // Presents without cues, then sleeps until the deadline in milliseconds.
    machine_.display.present(visible_, cursor_);
    machine_.clock.sleep_until_ms(deadline);
}

}  // namespace screen
