/*
 * Runs a framed, scrolling pick list over the shared entry table. run_selection_list clamps the
 * count and width, draws a help band and the frame, then loops: draw_entries redraws the visible
 * rows from the caller's ListPosition, read_input turns a key or mouse action into its meaning,
 * and ListMover edits that same position through references. The loop ends on Enter, on Esc (the
 * right button reads as Esc) or on a left click on an entry, and the position is left where the
 * list stopped, ready for the next call.
 */
#include "screen/selection_list.h"

#include <algorithm>

#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/focus.h"
#include "screen/widget_input.h"
#include "text/text.h"

namespace screen {

void SelectionList::set(int number, std::string_view text) {
    // Numbers outside 1..capacity are ignored rather than indexing past the array.
    if (number < 1 || number > capacity) return;
    entry(number).text = std::string(text.substr(0, text_capacity));
}

namespace {

// Both the number of entries PgUp and PgDn move and the most rows the list shows at once.
constexpr int page_size = 11;
constexpr int list_top = 5;
constexpr Colours inside_colours{Colour::black, Colour::light_grey};
constexpr Colours frame_colours{Colour::black, Colour::cyan};
constexpr Colours marked_colours{Colour::yellow, Colour::red};
// Widest list whose window still fits on the screen.
constexpr int max_width = 77;

void draw_help_band(Console& con) {
    draw_box(con, {1, 24, columns, 25}, {Colour::black, Colour::cyan}, BoxStyle::blank);
    write_at(con, 2, 24, {Colour::black, Colour::cyan},
             text::centre_text("Use Mouse, Arrow keys, End, Home, PgUp or PgDn keys to move.", columns - 2, ' '));
    write_at(con, 2, 25, {Colour::black, Colour::cyan},
             text::centre_text("<ENTER> or Mouse Left Button select.    ESC or Mouse Right Button to exit.",
                               columns - 2, ' '));
}

// Moves the cursor and the first shown entry in a list of count entries on `rows` rows.
class ListMover {
public:
    ListMover(ListPosition& position, int count, int rows_shown)
        : top_(position.top), current_(position.current), count_(count), rows_(rows_shown) {
        // A position the caller kept from another list is brought inside this one.
        current_ = std::clamp(current_, 1, count_);
        // top is held so that current is on screen and the last page stays full. For example,
        // count 20, 11 rows and current 15 allow top from 5 to 10.
        top_ = std::clamp(top_, std::max(1, current_ - rows_ + 1), std::min(current_, count_ - rows_ + 1));
    }

    void down() {
        // While the cursor is above the last shown row it moves alone. On the last row the view
        // scrolls with it, and at the last entry nothing changes.
        if (current_ - top_ + 1 < rows_) {
            ++current_;
        } else if (current_ < count_) {
            ++current_;
            ++top_;
        }
    }
    void up() {
        if (current_ > 1) --current_;
        if (current_ < top_) top_ = current_;
    }
    void home() { top_ = current_ = 1; }
    void end() {
        current_ = count_;
        // This shows the last full page. Rows never exceed count, so top stays at least 1.
        top_ = count_ - rows_ + 1;
    }
    void page_down() {
        if (current_ + page_size > count_) {
            end();
        } else {
            // For example, with count 30 and current 5, top becomes 6 and current becomes 16, so
            // the cursor lands on the last row of the new page.
            top_ = current_ + 1;
            current_ += page_size;
        }
    }
    void page_up() {
        if (current_ - page_size < 1) {
            home();
        } else {
            // For example, current 20 makes top and current both 9, the first row of the page
            // above.
            top_ = current_ - page_size;
            current_ = top_;
        }
    }

private:
    int& top_;
    int& current_;
    int count_;
    int rows_;
};

void draw_entries(Console& con, SelectionList& list, int width, int rows_shown, const ListPosition& position) {
    con.clear_window();
    cursor_hidden(con);
    // The mark is set only while drawing, so the row loop can pick out the current entry, and it
    // is cleared afterwards.
    list.entry(position.current).mark = 1;
    for (int row = 1; row <= rows_shown; ++row) {
        const SelectionEntry& entry = list.entry(position.top + row - 1);
        if (entry.mark == 1) {
            fast_write(con, 2, row, marked_colours, " " + text::pad_right(entry.text, width - 2, ' '));
            focus_item(con, con.window().left + 1, con.window().top + row - 1, width - 1);
        } else fast_write(con, 3, row, inside_colours, entry.text);
    }
    list.entry(position.current).mark = 0;
}

}  // namespace

int run_selection_list(Console& con, SelectionList& list, std::string_view title, int width, int count,
                       ListPosition& position) {
    count = std::clamp(count, 1, SelectionList::capacity);
    width = std::clamp(width, 0, max_width);
    // Marks left from an earlier list are cleared so that only the row under the cursor is
    // highlighted.
    for (int n = 1; n <= count; ++n) list.entry(n).mark = 0;
    const FocusScope focus(con);
    draw_help_band(con);
    const int rows_shown = std::min(count, page_size);
    // The list is centred about column 39. For example, width 40 gives a frame from column 19 to
    // 61.
    const int left = 39 - width / 2;
    const int right = left + width + 2;
    // With 11 rows the frame spans rows 5 to 17 and the entries fill rows 6 to 16.
    framed_window(con, {.box = {left, list_top, right, rows_shown + list_top + 1},
                        .title = title,
                        .inside = inside_colours,
                        .frame = frame_colours});
    ListMover mover(position, count, rows_shown);
    const MouseTerms mouse = vertical_items([&](int x, int y) {
        const int row = y - list_top;
        // A cell maps to an entry only when it lies strictly between the frame's sides and on a
        // shown row. The row is counted from the frame's top, so row 1 is screen row 6.
        return x > left && x < right && row >= 1 && row <= rows_shown ? position.top + row - 1 : 0;
    });
    int result = -1;
    while (result < 0) {
        draw_entries(con, list, width, rows_shown, position);
        const WidgetInput in = read_input(con, mouse);
        // Pointing only moves the cursor. Only shown rows map to items, so top stays valid, and a
        // left click also ends the list with that entry.
        if (in.kind == WidgetInput::Kind::point || in.kind == WidgetInput::Kind::choose) {
            position.current = in.item;
            if (in.kind == WidgetInput::Kind::choose) result = in.item;
            continue;
        }
        if (in.kind != WidgetInput::Kind::key) continue;
        switch (in.key) {
            case keys::down: mover.down(); break;
            case keys::up: mover.up(); break;
            case keys::home: mover.home(); break;
            case keys::end: mover.end(); break;
            case keys::pgdn: mover.page_down(); break;
            case keys::pgup: mover.page_up(); break;
            case keys::esc: result = 0; break;
            case keys::enter: result = position.current; break;
            default: break;
        }
    }
    con.set_window(whole_screen);
    cursor_normal(con);
    return result;
}

}  // namespace screen
