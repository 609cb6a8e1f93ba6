#include "screen/menu.h"

#include <algorithm>
#include <string_view>

#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/saved_area.h"
#include "screen/widget_input.h"
#include "text/text.h"

namespace screen {

MenuRecord menu_defaults() {
    MenuRecord menu;
    menu.topic_count = 0;
    menu.columns = 1;
    menu.prefix = 0;
    menu.x = 0;
    menu.y = 0;
    menu.style = 7;
    menu.chosen_fg = 15;
    menu.chosen_bg = 4;
    menu.other_fg = 0;
    menu.other_bg = 7;
    menu.frame_colour = 1;
    menu.gap = 2;
    menu.esc_allowed = 1;
    return menu;
}

namespace {

constexpr int max_gap = 10;
// Frame column and one blank margin on each side of the topics.
constexpr int side_room = 2;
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

    int bar_width() const { return label_width + text_width + 2; }
    int topic_x(int topic) const { return topics_left + ((topic - 1) % columns) * (bar_width() + gap); }
    int topic_y(int topic) const { return topics_top + (topic - 1) / columns; }
    // The topic whose bar holds the cell, or 0.
    int topic_at(int x, int y) const {
        for (int t = 1; t <= count; ++t)
            if (y == topic_y(t) && within(x, topic_x(t), bar_width())) return t;
        return 0;
    }
};

int label_width_of(int prefix) {
    switch (prefix) {
        case 1: case 2: return 2;  // "1 " or "A "
        case 3: return 4;          // "F10 "
        default: return 0;
    }
}

std::string_view topic_text(const MenuRecord& menu, int topic) {
    const std::string& text = menu.topics[static_cast<std::size_t>(topic - 1)];
    return std::string_view(text).substr(0, MenuRecord::topic_capacity);
}

int place(int wanted, int size, int screen_size) {
    if (wanted == 0) return (screen_size - size) / 2 + 1;
    return std::clamp(wanted, 1, screen_size - size + 1);
}

// Lays the menu out so that the whole box fits on the screen: more columns when the
// topics are too many for the rows, shorter topics when they are too wide.
MenuLayout lay_out(const MenuRecord& menu) {
    MenuLayout l;
    l.count = std::clamp(menu.topic_count, 1, MenuRecord::max_topics);
    l.gap = std::clamp(menu.gap, 0, max_gap);
    l.label_width = label_width_of(menu.prefix);
    l.heading_rows = (text::is_blank(menu.heading_1) ? 0 : 1) + (text::is_blank(menu.heading_2) ? 0 : 1);
    l.separator = l.heading_rows > 0;

    const int room_rows = rows - 2 - l.heading_rows - (l.separator ? 1 : 0);
    const int fewest_columns = (l.count + room_rows - 1) / room_rows;
    const int most_columns = (max_inner_width + l.gap) / (l.label_width + 3 + l.gap);
    l.columns = std::clamp(std::max(menu.columns, fewest_columns), 1, std::min(l.count, most_columns));
    l.rows = (l.count + l.columns - 1) / l.columns;

    int longest = 1;
    for (int t = 1; t <= l.count; ++t) longest = std::max(longest, static_cast<int>(topic_text(menu, t).size()));
    const int widest = (max_inner_width - (l.columns - 1) * l.gap) / l.columns - l.label_width - 2;
    l.text_width = std::min(longest, std::max(widest, 1));

    const int topics_width = l.columns * l.bar_width() + (l.columns - 1) * l.gap;
    int heading_width = 0;
    for (const std::string* h : {&menu.heading_1, &menu.heading_2})
        heading_width = std::max(heading_width, static_cast<int>(h->size()));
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

bool has_shadow(const MenuRecord& menu) { return menu.style >= 6 && menu.style <= 9; }

// The box type of the frame: style 5 (rules only), 0 and any unknown style have none.
int frame_box(const MenuRecord& menu) {
    return menu.style >= 1 && menu.style <= 9 && menu.style != 5 ? menu.style : 0;
}

// The rule under the headings, joined to the sides of the frame.
void draw_separator(Console& con, const MenuRecord& menu, const MenuLayout& l, int y) {
    const int box = frame_box(menu);
    if (box == 0 && menu.style != 5) return;
    const std::uint8_t attr = colour(menu.frame_colour, menu.other_bg);
    std::uint8_t left_end = 196;
    std::uint8_t right_end = 196;
    if (box != 0) {
        const FrameSet frame = frame_of_box(box);
        const bool double_sides = frame[3] == 186;
        left_end = double_sides ? 199 : 195;
        right_end = double_sides ? 182 : 180;
    }
    con.put(l.box.left, y, left_end, attr);
    for (int x = l.box.left + 1; x < l.box.right; ++x) con.put(x, y, 196, attr);
    con.put(l.box.right, y, right_end, attr);
}

void draw_frame(Console& con, const MenuRecord& menu, const MenuLayout& l) {
    const Rect& b = l.box;
    draw_box(con, b.left, b.top, b.right, b.bottom, menu.frame_colour, menu.other_bg, frame_box(menu));
    if (menu.style == 5) {
        const std::uint8_t attr = colour(menu.frame_colour, menu.other_bg);
        for (int x = b.left; x <= b.right; ++x) {
            con.put(x, b.top, 196, attr);
            con.put(x, b.bottom, 196, attr);
        }
    }
    int y = b.top + 1;
    for (const std::string* h : {&menu.heading_1, &menu.heading_2}) {
        if (text::is_blank(*h)) continue;
        write_centred(con, b.left + side_room, b.right - side_room, y++, menu.frame_colour, menu.other_bg, *h);
    }
    if (l.separator) draw_separator(con, menu, l, y);
}

std::string prefix_label(int prefix, int topic) {
    switch (prefix) {
        case 1: return topic <= 10 ? std::string{static_cast<char>('0' + topic % 10), ' '} : "  ";
        case 2: return topic <= 26 ? std::string{static_cast<char>('A' + topic - 1), ' '} : "  ";
        case 3: return topic <= 10 ? text::pad_right("F" + std::to_string(topic), 4, ' ') : "    ";
        default: return {};
    }
}

void draw_topic(Console& con, const MenuRecord& menu, const MenuLayout& l, int topic, bool chosen) {
    const int fg = chosen ? menu.chosen_fg : menu.other_fg;
    const int bg = chosen ? menu.chosen_bg : menu.other_bg;
    const std::string_view text = topic_text(menu, topic);
    const std::string bar = " " + prefix_label(menu.prefix, topic) + text::pad_right(text, l.text_width, ' ') + " ";
    const int x = l.topic_x(topic);
    const int y = l.topic_y(topic);
    write_at(con, x, y, fg, bg, bar);
    if (menu.prefix == 4 && !chosen) {
        const std::size_t hot = text::hot_letter_index(text);
        const int hot_fg = menu.chosen_bg != menu.other_bg ? menu.chosen_bg : menu.chosen_fg;
        if (hot != std::string_view::npos && static_cast<int>(hot) < l.text_width)
            con.put(x + 1 + static_cast<int>(hot), y, static_cast<std::uint8_t>(text[hot]), colour(hot_fg, bg));
    }
}

// The topic a movement key (or Space) leads to from `current`, or 0 when the input does
// not move. The arrows wrap around.
int moved_topic(const MenuLayout& l, int current, const WidgetInput& in) {
    const int n = l.count;
    const int cols = l.columns;
    const int column = (current - 1) % cols;
    const int last_in_column = column + 1 + ((n - 1 - column) / cols) * cols;
    if (in.character() == ' ') return current % n + 1;
    if (in.kind != WidgetInput::Kind::key) return 0;
    switch (in.key) {
        case keys::right: return current % n + 1;
        case keys::left: return current == 1 ? n : current - 1;
        case keys::down: return current + cols <= n ? current + cols : column + 1;
        case keys::up: return current - cols >= 1 ? current - cols : last_in_column;
        case keys::home: return 1;
        case keys::end: return n;
        default: return 0;
    }
}

// The topic a prefix key chooses directly, or 0.
int prefix_topic(const MenuRecord& menu, const MenuLayout& l, const WidgetInput& in) {
    const std::uint8_t ch = in.character();
    int topic = 0;
    switch (menu.prefix) {
        case 1:
            if (ch >= '1' && ch <= '9') topic = ch - '0';
            if (ch == '0') topic = 10;
            break;
        case 2:
            if (text::is_ascii_letter(ch)) topic = (ch >= 'a' ? ch - 'a' : ch - 'A') + 1;
            break;
        case 3:
            for (int f = 1; f <= 10; ++f)
                if (in.is(platform::function_key(f))) topic = f;
            break;
        case 4:
            for (int t = 1; t <= l.count; ++t)
                if (text::is_ascii_letter(ch) && text::is_hot_letter(topic_text(menu, t), ch)) return t;
            break;
        default: break;
    }
    return topic <= l.count ? topic : 0;
}

}  // namespace

void show_menu(Console& con, const MenuRecord& menu, bool remove, int& choice, int& code) {
    const MenuLayout l = lay_out(menu);
    const Rect covered{l.box.left, l.box.top, l.box.right + (has_shadow(menu) ? 2 : 0),
                       l.box.bottom + (has_shadow(menu) ? 1 : 0)};
    const SavedArea under(con, covered);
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
    for (;;) {
        const WidgetInput in = read_input(con, mouse);
        const bool esc = in.is(keys::esc);
        if (esc && menu.esc_allowed == 1) {
            code = 1;
            break;
        }
        const int direct = in.kind == WidgetInput::Kind::choose ? in.item : prefix_topic(menu, l, in);
        if (in.kind == WidgetInput::Kind::point) highlight(in.item);
        else if (esc) highlight(l.count);
        else highlight(direct != 0 ? direct : moved_topic(l, current, in));
        if (direct != 0 || in.is(keys::enter)) {
            choice = current;
            code = 0;
            break;
        }
    }
    if (remove) under.restore(con);
    con.set_cursor_shape(shape);
}

}  // namespace screen
