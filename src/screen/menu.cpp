/*
 * Draws a framed menu of topics and runs its selection loop until a topic is chosen, or until Esc
 * when the menu allows it. lay_out computes every position once from the Menu settings into a
 * MenuLayout. The drawing helpers and the mouse hit test share that layout, and draw_topic
 * repaints a single bar, so moving the highlight redraws only the old and new topics. show_menu
 * saves the covered area and the cursor shape, restores the shape on return and, with
 * AfterMenu::removed, the screen underneath.
 */
#include "screen/menu.h"

#include <algorithm>
#include <string_view>

#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/focus.h"
#include "screen/saved_area.h"
#include "screen/widget_input.h"
#include "text/text.h"

namespace screen {

namespace {

// Upper bound for the gap between topic columns; a larger requested gap is clamped to it.
constexpr int max_gap = 10;
// Frame column and one blank margin on each side of the topics.
constexpr int side_room = 2;
// Width left for headings and topics inside the frame and margins on both sides.
constexpr int max_inner_width = columns - 2 * side_room;

// Where everything of one menu goes on the screen.
struct MenuLayout {
    int count = 1;
    int columns = 1;
    int rows = 1;
    int gap = 0;
    int label_width = 0;  // room for the prefix label in front of each topic
    int text_width = 1;   // every topic is padded or cut to this
    Rect box;
    int heading_rows = 0;
    bool separator = false;
    int topics_left = 1;
    int topics_top = 1;

    // A bar is a blank, the label, the padded text and a blank: with function-key labels and a
    // text width of 8 it is 14 cells.
    int bar_width() const { return label_width + text_width + 2; }
    // Topics fill rows left to right: with 3 columns, topic 5 is in column 1 and row 1 (from 0),
    // one bar and one gap right of topic 4.
    int topic_x(int topic) const { return topics_left + ((topic - 1) % columns) * (bar_width() + gap); }
    int topic_y(int topic) const { return topics_top + (topic - 1) / columns; }
    // The topic whose bar holds the cell, or 0.
    int topic_at(int x, int y) const {
        for (int t = 1; t <= count; ++t)
            if (y == topic_y(t) && within(x, topic_x(t), bar_width())) return t;
        return 0;
    }
};

int label_width_of(MenuPrefix prefix) {
    switch (prefix) {
        case MenuPrefix::digits:
        case MenuPrefix::letters: return 2;        // "1 " or "A "
        case MenuPrefix::function_keys: return 4;  // "F10 "
        default: return 0;
    }
}

std::string_view topic_text(const Menu& menu, int topic) {
    const std::string& text = menu.topics[static_cast<std::size_t>(topic - 1)];
    return std::string_view(text).substr(0, Menu::topic_capacity);
}

int place(int wanted, int size, int screen_size) {
    // 0 centres the box; any other position is clamped so the box stays on the screen: a box 20
    // wide on 80 columns is centred at 31.
    if (wanted == 0) return (screen_size - size) / 2 + 1;
    return std::clamp(wanted, 1, screen_size - size + 1);
}

// Lays the menu out so that the whole box fits on the screen: more columns when the
// topics are too many for the rows, shorter topics when they are too wide.
MenuLayout lay_out(const Menu& menu) {
    MenuLayout l;
    l.count = std::clamp(menu.topic_count, 1, Menu::max_topics);
    l.gap = std::clamp(menu.gap, 0, max_gap);
    l.label_width = label_width_of(menu.prefix);
    l.heading_rows = (text::is_blank(menu.heading_1) ? 0 : 1) + (text::is_blank(menu.heading_2) ? 0 : 1);
    l.separator = l.heading_rows > 0;

    // Rows left for topics after the two frame rows, the headings and the separator.
    const int room_rows = rows - 2 - l.heading_rows - (l.separator ? 1 : 0);
    // Enough columns for the topics to fit those rows: 50 topics in 22 rows need 3.
    const int fewest_columns = (l.count + room_rows - 1) / room_rows;
    // The most bars that fit the inner width with each bar's text one character wide, n bars
    // needing n - 1 gaps.
    const int most_columns = (max_inner_width + l.gap) / (l.label_width + 3 + l.gap);
    // The menu's own column count is raised to fewest_columns, then held between 1 and both the
    // topic count and most_columns.
    l.columns = std::clamp(std::max(menu.columns, fewest_columns), 1, std::min(l.count, most_columns));
    l.rows = (l.count + l.columns - 1) / l.columns;

    int longest = 1;
    for (int t = 1; t <= l.count; ++t) longest = std::max(longest, static_cast<int>(topic_text(menu, t).size()));
    // Each column's share of the inner width, less label and blanks, bounds the text width, which
    // never drops below 1 or exceeds the longest topic.
    const int widest = (max_inner_width - (l.columns - 1) * l.gap) / l.columns - l.label_width - 2;
    l.text_width = std::min(longest, std::max(widest, 1));

    const int topics_width = l.columns * l.bar_width() + (l.columns - 1) * l.gap;
    int heading_width = 0;
    for (const std::string* h : {&menu.heading_1, &menu.heading_2})
        heading_width = std::max(heading_width, static_cast<int>(h->size()));
    // Headings can widen the box beyond the topics, but never beyond max_inner_width; the topics
    // are then centred under them.
    const int inner = std::min(std::max(heading_width, topics_width), max_inner_width);
    const int width = inner + 2 * side_room;
    const int height = 2 + l.heading_rows + (l.separator ? 1 : 0) + l.rows;

    l.box.left = place(menu.x, width, columns);
    l.box.top = place(menu.y, height, rows);
    l.box.right = l.box.left + width - 1;
    l.box.bottom = l.box.top + height - 1;
    l.topics_left = l.box.left + side_room + (inner - topics_width) / 2;
    l.topics_top = l.box.top + 1 + l.heading_rows + (l.separator ? 1 : 0);
    return l;
}

bool has_shadow(const Menu& menu) {
    return menu.frame >= MenuFrame::shadowed_single && menu.frame <= MenuFrame::shadowed_double_sides;
}
bool has_box(const Menu& menu) {
    return (menu.frame >= MenuFrame::single && menu.frame <= MenuFrame::double_sides) || has_shadow(menu);
}

// The box style of the frame, numbered as the menu's frames are; blank for none and rules.
BoxStyle frame_box(const Menu& menu) { return has_box(menu) ? static_cast<BoxStyle>(menu.frame) : BoxStyle::blank; }

// The rule under the headings, joined to the sides of the frame.
void draw_separator(Console& con, const Menu& menu, const MenuLayout& l, int y) {
    if (!has_box(menu) && menu.frame != MenuFrame::rules) return;
    const std::uint8_t attr = attribute({menu.frame_colour, menu.other.bg});
    // Without a box, the rule's ends are the same character as its middle; with a box, the ends
    // are chosen by the frame's side character so the rule joins single or double sides.
    std::uint8_t left_end = 196;
    std::uint8_t right_end = 196;
    if (has_box(menu)) {
        const FrameSet frame = frame_of_box(frame_box(menu));
        const bool double_sides = frame[3] == 186;
        left_end = double_sides ? 199 : 195;
        right_end = double_sides ? 182 : 180;
    }
    con.put(l.box.left, y, left_end, attr);
    for (int x = l.box.left + 1; x < l.box.right; ++x) con.put(x, y, 196, attr);
    con.put(l.box.right, y, right_end, attr);
}

void draw_frame(Console& con, const Menu& menu, const MenuLayout& l) {
    const Rect& b = l.box;
    const Colours frame_colours{menu.frame_colour, menu.other.bg};
    draw_box(con, b, frame_colours, frame_box(menu));
    // frame_box gives a blank box for rules, so the horizontal lines are drawn over its top and
    // bottom rows here.
    if (menu.frame == MenuFrame::rules) {
        const std::uint8_t attr = attribute(frame_colours);
        for (int x = b.left; x <= b.right; ++x) {
            con.put(x, b.top, 196, attr);
            con.put(x, b.bottom, 196, attr);
        }
    }
    int y = b.top + 1;
    for (const std::string* h : {&menu.heading_1, &menu.heading_2}) {
        if (text::is_blank(*h)) continue;
        write_centred(con, b.left + side_room, b.right - side_room, y++, frame_colours, *h);
    }
    if (l.separator) draw_separator(con, menu, l, y);
}

std::string prefix_label(MenuPrefix prefix, int topic) {
    switch (prefix) {
        // Digits label topics 1..10, with 0 for 10; letters go to 26 and function keys to 10;
        // later topics get blanks of the same width so the bars line up.
        case MenuPrefix::digits: return topic <= 10 ? std::string{static_cast<char>('0' + topic % 10), ' '} : "  ";
        case MenuPrefix::letters: return topic <= 26 ? std::string{static_cast<char>('A' + topic - 1), ' '} : "  ";
        case MenuPrefix::function_keys:
            return topic <= 10 ? text::pad_right("F" + std::to_string(topic), 4, ' ') : "    ";
        default: return {};
    }
}

void draw_topic(Console& con, const Menu& menu, const MenuLayout& l, int topic, bool chosen) {
    const Colours colours = chosen ? menu.chosen : menu.other;
    const std::string_view text = topic_text(menu, topic);
    const std::string bar = " " + prefix_label(menu.prefix, topic) + text::pad_right(text, l.text_width, ' ') + " ";
    const int x = l.topic_x(topic);
    const int y = l.topic_y(topic);
    write_at(con, x, y, colours, bar);
    if (chosen) focus_item(con, x, y, l.bar_width());
    if (menu.prefix == MenuPrefix::hot_letter && !chosen) {
        const std::size_t hot = text::hot_letter_index(text);
        // The hot letter takes the chosen background as its colour, or the chosen foreground when
        // both backgrounds match, so it stands out on an unchosen bar.
        const Colour hot_fg = menu.chosen.bg != menu.other.bg ? menu.chosen.bg : menu.chosen.fg;
        // Drawn only when the letter falls within the text width; x + 1 skips the leading blank,
        // since this prefix has no label in front.
        if (hot != std::string_view::npos && static_cast<int>(hot) < l.text_width)
            con.put(x + 1 + static_cast<int>(hot), y, static_cast<std::uint8_t>(text[hot]),
                    attribute({hot_fg, colours.bg}));
    }
}

// The topic a movement key (or Space) leads to from `current`, or 0 when the input does
// not move. The arrows wrap around.
int moved_topic(const MenuLayout& l, int current, const WidgetInput& in) {
    const int n = l.count;
    const int cols = l.columns;
    const int column = (current - 1) % cols;
    // The last topic of the current column: with 7 topics in 3 columns, column 0 ends at topic 7
    // and column 1 at topic 5.
    const int last_in_column = column + 1 + ((n - 1 - column) / cols) * cols;
    if (in.character() == ' ') return current % n + 1;
    if (in.kind != WidgetInput::Kind::key) return 0;
    switch (in.key) {
        case keys::right: return current % n + 1;
        case keys::left: return current == 1 ? n : current - 1;
        // Down past the bottom of a column goes to its top, and Up from the top goes to that
        // column's last topic.
        case keys::down: return current + cols <= n ? current + cols : column + 1;
        case keys::up: return current - cols >= 1 ? current - cols : last_in_column;
        case keys::home: return 1;
        case keys::end: return n;
        default: return 0;
    }
}

// The topic a prefix key chooses directly, or 0.
int prefix_topic(const Menu& menu, const MenuLayout& l, const WidgetInput& in) {
    const std::uint8_t ch = in.character();
    int topic = 0;
    switch (menu.prefix) {
        case MenuPrefix::digits:
            if (ch >= '1' && ch <= '9') topic = ch - '0';
            if (ch == '0') topic = 10;
            break;
        case MenuPrefix::letters:
            // Letters match in either case: 'c' and 'C' both give topic 3.
            if (text::is_ascii_letter(ch)) topic = (ch >= 'a' ? ch - 'a' : ch - 'A') + 1;
            break;
        case MenuPrefix::function_keys:
            for (int f = 1; f <= 10; ++f)
                if (in.is(platform::function_key(f))) topic = f;
            break;
        case MenuPrefix::hot_letter:
            for (int t = 1; t <= l.count; ++t)
                if (text::is_ascii_letter(ch) && text::is_hot_letter(topic_text(menu, t), ch)) return t;
            break;
        default: break;
    }
    return topic <= l.count ? topic : 0;
}

}  // namespace

std::optional<int> show_menu(Console& con, const Menu& menu, int choice, AfterMenu after) {
    const MenuLayout l = lay_out(menu);
    // The saved area takes in the shadow when there is one, so restore puts back everything the
    // menu drew.
    const SavedArea under(con, covered_area(l.box, has_shadow(menu) ? BoxStyle::shadowed_blank : BoxStyle::blank));
    const FocusScope focus(con);
    const CursorShape shape = con.cursor_shape();
    cursor_hidden(con);

    int current = choice >= 1 && choice <= l.count ? choice : 1;
    draw_frame(con, menu, l);
    for (int t = 1; t <= l.count; ++t) draw_topic(con, menu, l, t, t == current);
    const auto highlight = [&](int topic) {
        if (topic == 0 || topic == current) return;
        draw_topic(con, menu, l, current, false);
        draw_topic(con, menu, l, topic, true);
        current = topic;
    };

    const MouseTerms mouse = vertical_items([&l](int x, int y) { return l.topic_at(x, y); });
    std::optional<int> chosen;
    for (;;) {
        const WidgetInput in = read_input(con, mouse);
        const bool esc = in.is(keys::esc);
        if (esc && menu.esc_allowed) break;
        // A click chooses its topic directly; otherwise a prefix key may.
        const int direct = in.kind == WidgetInput::Kind::choose ? in.item : prefix_topic(menu, l, in);
        // A pointing move only highlights; Esc, when it may not cancel, moves the highlight to the
        // last topic; other inputs move by a direct choice or a movement key.
        if (in.kind == WidgetInput::Kind::point) highlight(in.item);
        else if (esc) highlight(l.count);
        else highlight(direct != 0 ? direct : moved_topic(l, current, in));
        // A direct choice has already been highlighted, so current is the topic returned; Enter
        // returns whatever is highlighted.
        if (direct != 0 || in.is(keys::enter)) {
            chosen = current;
            break;
        }
    }
    // Without AfterMenu::removed the menu stays drawn, but the cursor shape is restored either
    // way, and the FocusScope brings back the earlier focus on return.
    if (after == AfterMenu::removed) under.restore(con);
    con.set_cursor_shape(shape);
    return chosen;
}

}  // namespace screen
