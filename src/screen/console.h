// The console model: the 80 x 25 cell screen the program draws on, the current text
// window and colour, the cursor, and the input as the program reads it.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"
#include "platform/machine.h"
#include "screen/colours.h"

namespace screen {

using platform::Cell;
using platform::CellGrid;
using platform::CursorShape;
constexpr int columns = platform::screen_columns;
constexpr int rows = platform::screen_rows;

// A rectangle of screen cells, 1-based and inclusive.
struct Rect {
    int left = 1;
    int top = 1;
    int right = columns;
    int bottom = rows;
    friend bool operator==(const Rect&, const Rect&) = default;
};

constexpr Rect whole_screen{1, 1, columns, rows};

// A pop-up window's record of what it covered (windows.h).
struct OpenWindow;

// An off-screen page: drawn on while the visible screen stays as it is, then shown
// (pages.h). Its rows are the page's height from the top of the screen.
struct ScreenPage {
    CellGrid cells{};
    int rows = platform::screen_rows;
};

class Console {
public:
    explicit Console(platform::Machine& machine);
    ~Console();

    platform::Machine& machine() { return machine_; }

    // Cells of the page being drawn on (the visible screen unless an off-screen page
    // is active), at absolute 1-based positions. Writes outside the screen are dropped.
    void put(int x, int y, std::uint8_t ch, std::uint8_t attr);
    Cell at(int x, int y) const;
    // The visible screen.
    const CellGrid& visible() const { return visible_; }
    CellGrid& visible_cells() { return visible_; }
    // Draw on `page` instead of the visible screen; nullptr returns to the visible screen.
    void draw_on(CellGrid* page) { target_ = page ? page : &visible_; }
    bool drawing_on(const CellGrid* page) const { return target_ == page; }

    // The current text window and colour attribute of console writes and clearing.
    const Rect& window() const { return window_; }
    void set_window(const Rect& window);
    std::uint8_t attribute() const { return attribute_; }
    void set_attribute(std::uint8_t attr) { attribute_ = attr; }

    // Console writes, relative to the current text window, in the current attribute.
    void clear_window();
    void goto_window(int x, int y);
    void write(std::string_view text);

    // The cursor at an absolute 1-based position.
    void cursor_to(int x, int y);
    int cursor_x() const { return cursor_.column + 1; }
    int cursor_y() const { return cursor_.row + 1; }
    void set_cursor_shape(CursorShape shape) { cursor_.shape = shape; }
    CursorShape cursor_shape() const { return cursor_.shape; }

    // What the screen means beyond its cells, for a display that says it rather than
    // paints it (display.h). The widget that has the focus reports it where it draws its
    // highlight (focus.h).
    const platform::Focus& focus() const { return focus_; }
    void set_focus(platform::Focus focus) { focus_ = std::move(focus); }
    // The text said in place of the area (absolute, 1-based) for as long as its cells stay
    // as they are now.
    void set_caption(const Rect& area, std::string text);
    // The state that the colours of `width` cells from (x, y) show, in words, said after
    // their text for as long as they stay as they are now; an empty state says nothing.
    // A mark on the same cells replaces the one before.
    void set_mark(int x, int y, int width, std::string state);
    // Drops every mark: the states they told no longer hold, even where the same cells
    // are drawn again (the next question's responses).
    void clear_marks() { marks_.clear(); }

    // Shows the screen as drawn so far, for the user to take in: called whenever the
    // program waits for the user, or has them read a note before it works on.
    void present();
    // Shows the screen, then waits for one input event. Waiting for an event ends the
    // run of timed waits under way.
    platform::InputEvent read_event();
    bool event_waiting();
    // Shows the screen in passing, then waits until the clock reaches deadline (ms).
    void wait_until(std::uint64_t deadline);
    std::uint64_t now_ms() const { return machine_.clock.now_ms(); }

    // State the helpers keep per console: the pop-up windows open now, oldest first
    // (windows.h); the off-screen pages by handle - 1, a disposed one empty (pages.h);
    // the deadline of the run of timed waits under way, from which the next wait and the
    // next sound count (timing.h).
    std::vector<OpenWindow>& open_windows() { return open_windows_; }
    std::vector<std::unique_ptr<ScreenPage>>& pages() { return pages_; }
    std::optional<std::uint64_t> run_deadline() const { return run_deadline_; }
    void set_run_deadline(std::uint64_t deadline) { run_deadline_ = deadline; }

private:
    platform::Cues cues() const;

    platform::Machine& machine_;
    CellGrid visible_{};
    CellGrid* target_ = &visible_;
    Rect window_ = whole_screen;
    std::uint8_t attribute_ = screen::attribute(Colours{});
    platform::CursorState cursor_{};
    std::vector<OpenWindow> open_windows_;
    std::vector<std::unique_ptr<ScreenPage>> pages_;
    std::optional<std::uint64_t> run_deadline_;
    platform::Focus focus_;
    platform::Caption caption_;
    std::vector<Cell> captioned_cells_;  // the caption's area as it was captioned
    struct KeptMark {
        platform::Mark mark;
        std::vector<Cell> cells;  // as they were marked
    };
    std::vector<KeptMark> marks_;
    bool still_shown(const KeptMark& kept) const;
};

}  // namespace screen
