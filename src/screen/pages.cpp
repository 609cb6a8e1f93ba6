/*
 * Keeps up to eight off-screen pages in the console's page list, each named by a handle equal to
 * its slot index plus one. A freed slot holds null and is reused before the list grows.
 * activate_screen sends drawing to a page's cells until activate_visible or dispose_screen sends
 * it back. slide_screen_in copies a page over a snapshot of the visible grid, optionally in steps
 * from the bottom with a short delay between frames, and then presents the result.
 */
#include "screen/pages.h"

#include <algorithm>

#include "screen/timing.h"

namespace screen {

namespace {

constexpr std::size_t max_pages = 8;
constexpr int slide_rows_per_frame = 3;
constexpr unsigned slide_frame_ms = 15;
constexpr int slide_from_bottom = 1;

ScreenPage* page_of(Console& con, int handle) {
    auto& pages = con.pages();
    // A freed slot passes this range check but yields null through get(), so freed handles are
    // ignored as well.
    if (handle < 1 || handle > static_cast<int>(pages.size())) return nullptr;
    return pages[static_cast<std::size_t>(handle - 1)].get();
}

// Cells are stored row by row, so row 1 starts at index 0 and row 3 at 2 * columns.
std::size_t cell_index(int row) { return static_cast<std::size_t>((row - 1) * columns); }

// The visible screen as `before`, with the page's rows placed from screen row `first`
// down as far as the screen goes.
void show_page_from(Console& con, const CellGrid& before, const ScreenPage& page, int first) {
    CellGrid& shown = con.visible_cells();
    // Each frame starts again from the snapshot, so the rows the page covered one frame earlier
    // show what was there before the slide.
    shown = before;
    // Page rows that would fall below the screen are dropped: from first = rows - 2, only the
    // page's top three rows are copied.
    for (int row = 1; row <= page.rows && first + row - 1 <= rows; ++row) {
        const auto from = page.cells.begin() + static_cast<std::ptrdiff_t>(cell_index(row));
        std::copy(from, from + columns, shown.begin() + static_cast<std::ptrdiff_t>(cell_index(first + row - 1)));
    }
}

}  // namespace

int create_screen(Console& con, int rows_wanted) {
    auto& pages = con.pages();
    auto page = std::make_unique<ScreenPage>();
    // A request outside 1..rows is clamped instead of refused.
    page->rows = std::clamp(rows_wanted, 1, rows);
    // A freed slot is reused before the list grows, so a handle can be given out again after
    // dispose_screen.
    const auto free_slot = std::find(pages.begin(), pages.end(), nullptr);
    if (free_slot != pages.end()) {
        *free_slot = std::move(page);
        return static_cast<int>(free_slot - pages.begin()) + 1;
    }
    if (pages.size() >= max_pages) return 0;
    pages.push_back(std::move(page));
    return static_cast<int>(pages.size());
}

void activate_screen(Console& con, int handle) {
    if (ScreenPage* page = page_of(con, handle)) con.draw_on(&page->cells);
}

void activate_visible(Console& con) { con.draw_on(nullptr); }

void slide_screen_in(Console& con, int handle, int effect) {
    const ScreenPage* page = page_of(con, handle);
    if (!page) return;
    // The snapshot is taken once, before the first frame, so every frame builds on the same
    // background.
    const CellGrid before = con.visible();
    if (effect == slide_from_bottom) {
        // A key already waiting cuts the slide short; the wait after the slide reads it.
        for (int first = rows - slide_rows_per_frame + 1; first > 1 && !key_or_button_waiting(con);
             first -= slide_rows_per_frame) {
            show_page_from(con, before, *page, first);
            delay_ms(con, slide_frame_ms);
        }
    }
    // The page always ends fully placed from row 1, whether the slide ran, was cut short, or the
    // effect was not a slide.
    show_page_from(con, before, *page, 1);
    con.present();
}

void dispose_screen(Console& con, int handle) {
    ScreenPage* page = page_of(con, handle);
    if (!page) return;
    // Drawing is sent back to the visible screen before the cells are freed, so the console never
    // keeps drawing into a freed page.
    if (con.drawing_on(&page->cells)) con.draw_on(nullptr);
    con.pages()[static_cast<std::size_t>(handle - 1)].reset();
}

}  // namespace screen
