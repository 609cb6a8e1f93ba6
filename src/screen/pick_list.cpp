/*
 * Shows a scrolling pick list. lay_out sizes the box from the settings and the longest item, and
 * PickListView draws the frame and rows while it tracks the highlighted item and the item on the
 * first row. show_pick_list saves what the box covers and hides the cursor, then routes mouse and
 * keys into view moves until an end key, Esc or a click ends it. Afterwards it puts back the area
 * and the cursor shape. Items are 1-based throughout.
 */
#include "screen/pick_list.h"

#include <algorithm>
#include <string_view>

#include "screen/draw.h"
#include "screen/focus.h"
#include "screen/saved_area.h"
#include "screen/widget_input.h"
#include "text/text.h"

namespace screen {

namespace {

// Character codes drawn on the right edge in place of the frame when items lie above or below the
// view.
constexpr std::uint8_t more_above = 24;
constexpr std::uint8_t more_below = 25;

// The box and the window of items it shows.
struct PickBox {
    Rect box;
    int text_width = 1;
    int shown = 1;  // item rows
    int count = 0;
    int top = 1;  // item on the first row

    // With box.top 7 and top 4, item 5 sits on row 7 + 1 + 5 - 4 = 9.
    int row_of(int item) const { return box.top + 1 + item - top; }
    int last_shown() const { return std::min(top + shown - 1, count); }
};

PickBox lay_out(const PickListSettings& s, std::span<const std::string> items, int count) {
    PickBox p;
    p.count = count;
    // Leaves room for the two frame columns and the blank on each side of the text.
    const int widest = columns - 4;
    int longest = 1;
    for (int i = 0; i < count; ++i)
        longest = std::max(longest, static_cast<int>(items[static_cast<std::size_t>(i)].size()));
    p.text_width = std::clamp(s.width > 0 ? s.width : longest, 1, widest);
    const int width = p.text_width + 4;

    // Keeps the top row high enough for at least one item row and the bottom edge.
    const int top = std::clamp(s.y, 1, rows - 2);
    const int room = rows - top - 1;
    // Shown rows never exceed room, so the bottom edge, at top + shown + 1, stays on the screen.
    p.shown = std::min({count, room, s.max_rows > 0 ? s.max_rows : room});
    p.box.top = top;
    p.box.bottom = top + p.shown + 1;
    // Centring with 80 columns and a box 24 wide gives left = 28 + 1 = 29; otherwise the box is
    // clamped so its right edge fits.
    p.box.left = s.x == 0 ? (columns - width) / 2 + 1 : std::clamp(s.x, 1, columns - width + 1);
    p.box.right = p.box.left + width - 1;
    return p;
}

class PickListView {
public:
    PickListView(Console& con, const PickListSettings& s, std::span<const std::string> items, const PickBox& p)
        : con_(con), s_(s), items_(items), p_(p) {}

    void draw_frame() {
        const Rect& b = p_.box;
        // A blank box draws neither frame nor title; other styles, shadowed_blank among them, go
        // to draw_box.
        if (s_.box == BoxStyle::blank) return;
        draw_box(con_, b, s_.frame, s_.box);
        if (!s_.title.empty()) write_centred(con_, b.left + 1, b.right - 1, b.top, s_.frame, s_.title);
    }

    void draw_item(int item, bool chosen) {
        const Colours colours = chosen ? s_.chosen : s_.item;
        const std::string_view text = items_[static_cast<std::size_t>(item - 1)];
        const int y = p_.row_of(item);
        write_at(con_, p_.box.left + 1, y, colours, " " + text::pad_right(text, p_.text_width, ' ') + " ");
        if (chosen) focus_item(con_, p_.box.left + 1, y, p_.text_width + 2);
        // The hot letter is recoloured only on rows that are not highlighted, and only when it
        // falls within the shown width.
        const std::size_t hot = text::hot_letter_index(text);
        if (!chosen && hot != std::string_view::npos && static_cast<int>(hot) < p_.text_width)
            con_.put(p_.box.left + 2 + static_cast<int>(hot), y, static_cast<std::uint8_t>(text[hot]),
                     attribute({s_.hot, colours.bg}));
    }

    // The highlighted item.
    int current() const { return current_; }

    // Every row, and the marks on the right edge that tell of items out of view.
    void draw_rows() {
        for (int item = p_.top; item <= p_.last_shown(); ++item) draw_item(item, item == current_);
        if (s_.box == BoxStyle::blank || s_.box == BoxStyle::shadowed_blank) return;
        const std::uint8_t attr = attribute(s_.frame);
        // The plain edge character from the box's frame set, drawn when no items lie beyond that
        // end.
        const std::uint8_t edge = frame_of_box(s_.box)[4];
        con_.put(p_.box.right, p_.box.top + 1, p_.top > 1 ? more_above : edge, attr);
        con_.put(p_.box.right, p_.box.bottom - 1, p_.last_shown() < p_.count ? more_below : edge, attr);
    }

    // The item shown on the cell, or 0.
    int item_at(int x, int y) const {
        // Turns the screen row into an item number; the column must lie strictly between the frame
        // columns.
        const int item = p_.top + y - p_.box.top - 1;
        if (x <= p_.box.left || x >= p_.box.right || item < p_.top || item > p_.last_shown()) return 0;
        return item;
    }

    // Moves the highlight, scrolling just enough to bring the item into view.
    void move(int next) {
        int top = p_.top;
        if (next < top) top = next;
        // With 5 rows shown and top 1, moving to item 7 makes top 3, so item 7 lands on the last
        // row.
        if (next > top + p_.shown - 1) top = next - p_.shown + 1;
        show(next, top);
    }

    // Moves the highlight and the view by a box-full (direction -1 or 1), so that the
    // highlight keeps its row where the list allows.
    void page(int direction) {
        // With 12 items and 5 rows, the last useful top is 8; with fewer items than rows it is 1.
        const int last_top = std::max(p_.count - p_.shown + 1, 1);
        const int top = std::clamp(p_.top + direction * p_.shown, 1, last_top);
        // With 12 items and 5 rows, PgDn from top 1, item 2 gives top 6, item 7, on the same row;
        // the outer clamp keeps the highlight within the new view.
        const int next = std::clamp(current_ + direction * p_.shown, 1, p_.count);
        show(std::clamp(next, top, top + p_.shown - 1), top);
    }

private:
    // A scroll redraws every row and the edge marks; otherwise only the old and the new row are
    // redrawn.
    void show(int next, int top) {
        const int before = current_;
        current_ = next;
        if (top != p_.top) {
            p_.top = top;
            draw_rows();
        } else if (next != before) {
            draw_item(before, false);
            draw_item(next, true);
        }
    }

    Console& con_;
    // Holds a reference, so the settings must outlive the view, as they do within show_pick_list.
    const PickListSettings& s_;
    std::span<const std::string> items_;
    PickBox p_;
    int current_ = 1;
};

// The next item after current, wrapping, whose first capital letter is the key's letter.
int next_with_letter(std::span<const std::string> items, int count, int current, std::uint8_t letter) {
    for (int step = 1; step <= count; ++step) {
        // The search starts just after current and wraps: with 5 items and current 4 it tries 5,
        // 1, 2, 3, and 4 last.
        const int item = (current - 1 + step) % count + 1;
        if (text::is_hot_letter(items[static_cast<std::size_t>(item - 1)], letter)) return item;
    }
    return current;
}

int moved_item(int current, int count, Key key) {
    switch (key) {
        // Up and Down stop at the ends instead of wrapping.
        case keys::up: return std::max(current - 1, 1);
        case keys::down: return std::min(current + 1, count);
        case keys::home: return 1;
        case keys::end: return count;
        default: return current;
    }
}

}  // namespace

PickResult show_pick_list(Console& con, const PickListSettings& settings, std::span<const std::string> items,
                          int count) {
    count = std::min(count, static_cast<int>(items.size()));
    // An empty list, or a count of 0 or less, ends at once as if Esc were pressed.
    if (count < 1) return {0, keys::esc};
    const PickBox layout = lay_out(settings, items, count);
    // Saves the area the box covers for this style; it is put back explicitly just before
    // returning.
    const SavedArea under(con, covered_area(layout.box, settings.box));
    const FocusScope focus(con);
    // The cursor shape is kept so that it can be restored after the cursor is hidden for the list.
    const CursorShape shape = con.cursor_shape();
    cursor_hidden(con);

    PickListView view(con, settings, items, layout);
    view.draw_frame();
    view.draw_rows();

    const MouseTerms mouse = vertical_items([&view](int x, int y) { return view.item_at(x, y); });
    PickResult result;
    for (;;) {
        const WidgetInput in = read_input(con, mouse);
        if (in.kind == WidgetInput::Kind::point || in.kind == WidgetInput::Kind::choose) {
            view.move(in.item);
            // Pointing only moves the highlight; a click picks the item under it and reports Enter
            // as the key.
            if (in.kind == WidgetInput::Kind::point) continue;
            result = {view.current(), keys::enter};
            break;
        }
        // Esc is checked before the end keys, so it leaves the list even if it is listed among
        // them.
        if (in.is(keys::esc)) {
            result = {0, keys::esc};
            break;
        }
        if (in.kind == WidgetInput::Kind::key &&
            std::find(settings.end_keys.begin(), settings.end_keys.end(), in.key) != settings.end_keys.end()) {
            result = {view.current(), in.key};
            break;
        }
        if (in.is(keys::pgup) || in.is(keys::pgdn)) view.page(in.is(keys::pgup) ? -1 : 1);
        else if (text::is_ascii_letter(in.character()))
            view.move(next_with_letter(items, count, view.current(), in.character()));
        else if (in.kind == WidgetInput::Kind::key) view.move(moved_item(view.current(), count, in.key));
    }
    // The covered area and the cursor shape are put back on every way out of the loop.
    under.restore(con);
    con.set_cursor_shape(shape);
    return result;
}

}  // namespace screen
