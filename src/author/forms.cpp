#include "author/forms.h"

#include <algorithm>

#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/text.h"
#include "screen/timing.h"

namespace author {

namespace {

constexpr int label_fg = 14, label_bg = 1;
constexpr int field_fg = 0, field_bg = 15;
constexpr int help_fg = 0, help_bg = 3;

// Control keys of the field editor besides the cursor keys.
constexpr std::uint8_t ctrl_a = 1, ctrl_d = 4, ctrl_f = 6, ctrl_g = 7, ctrl_s = 19;

int length_of(const std::string& text) { return static_cast<int>(text.size()); }

// Writes text at (x, y) in the current attribute, as console output does.
void put_text(screen::Console& con, int x, int y, std::string_view text) {
    screen::put_text(con, x, y, text, con.attribute());
}

void put_blanks(screen::Console& con, int x, int y, int count) {
    for (int i = 0; i < count; ++i) con.put(x + i, y, ' ', con.attribute());
}

void blank_field_area(screen::Console& con, const FieldSpec& field) {
    screen::write_at(con, field.column - 1, field.row, field_fg, field_bg,
                     std::string(static_cast<std::size_t>(std::max(field.width + 2, 0)), ' '));
}

// The single-line editor's state: the text, its field and the cursor position.
class FieldEditor {
public:
    FieldEditor(screen::Console& con, std::string& text, int width, int x, int y)
        : con_(con), text_(text), width_(width), x_(x), y_(y) {}

    std::uint8_t run(const KeySet& allowed, const KeySet& end_keys) {
        put_text(con_, x_, y_, text_);
        bool first = true;
        std::uint8_t key = 0;
        for (;;) {
            con_.cursor_to(x_ + p_, y_);
            key = screen::read_key(con_);
            if (end_keys.test(screen::upper_case_key(key))) break;
            if (key >= 32 && key <= 175)
                type(key, first, allowed);
            else
                command(key);
            first = false;
        }
        p_ = length_of(text_);
        con_.cursor_to(x_ + p_, y_);
        put_blanks(con_, x_ + p_, y_, width_ - p_);
        return screen::upper_case_key(key);
    }

private:
    void type(std::uint8_t key, bool first, const KeySet& allowed) {
        if (p_ >= width_ || !allowed.test(key)) {
            screen::beep(con_);
            return;
        }
        if (first) {
            put_blanks(con_, x_, y_, width_);
            text_.clear();
            p_ = 0;
        }
        if (length_of(text_) >= width_) text_.pop_back();
        text_.insert(static_cast<std::size_t>(p_), 1, static_cast<char>(key));
        rewrite_from_cursor(0);
        ++p_;
    }

    void command(std::uint8_t key) {
        const int length = length_of(text_);
        switch (key) {
            case keys::left:
            case ctrl_s:
                if (p_ > 0) --p_;
                break;
            case keys::right:
            case ctrl_d:
                if (p_ < length) ++p_;
                break;
            case keys::home:
            case ctrl_a: p_ = 0; break;
            case keys::end:
            case ctrl_f: p_ = length; break;
            case keys::del:
            case ctrl_g:
                if (p_ < length) {
                    text_.erase(static_cast<std::size_t>(p_), 1);
                    rewrite_from_cursor(1);
                }
                break;
            case keys::backspace:
                if (p_ > 0) {
                    --p_;
                    text_.erase(static_cast<std::size_t>(p_), 1);
                    rewrite_from_cursor(1);
                }
                break;
            case keys::ctrl_y:
                text_.erase(static_cast<std::size_t>(std::min(p_, length)));
                put_blanks(con_, x_ + p_, y_, width_ - p_);
                break;
            default: break;
        }
    }

    // Writes the text from the cursor to the end of the field, then `blanks` blanks
    // where characters were removed; nothing is written beyond the field.
    void rewrite_from_cursor(int blanks) {
        const int room = width_ - p_;
        if (room <= 0) return;
        std::string shown = text_.substr(static_cast<std::size_t>(std::min(p_, length_of(text_))));
        shown.append(static_cast<std::size_t>(blanks), ' ');
        if (length_of(shown) > room) shown.resize(static_cast<std::size_t>(room));
        put_text(con_, x_ + p_, y_, shown);
    }

    screen::Console& con_;
    std::string& text_;
    int width_;
    int x_;
    int y_;
    int p_ = 0;
};

KeySet key_range(int from, int to) {
    KeySet set;
    for (int k = from; k <= to; ++k) set.set(static_cast<std::size_t>(k));
    return set;
}

}  // namespace

KeySet editor_characters() { return key_range(32, 175); }

KeySet editor_end_keys() {
    KeySet set;
    for (std::uint8_t key : {keys::enter, keys::esc, keys::f1, keys::f10, keys::up, keys::down}) set.set(key);
    return set;
}

void draw_form_labels(screen::Console& con, std::span<const FieldSpec> fields) {
    for (const FieldSpec& field : fields) {
        screen::write_at(con, field.column - static_cast<int>(field.label.size()) - 1, field.row, label_fg, label_bg,
                         field.label);
        blank_field_area(con, field);
    }
}

void show_form_values(screen::Console& con, std::span<const FieldSpec> fields, FormValues values) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        blank_field_area(con, fields[i]);
        if (i < values.size() && values[i] != nullptr)
            screen::write_at(con, fields[i].column, fields[i].row, field_fg, field_bg, *values[i]);
    }
}

void clear_form_values(screen::Console& con, std::span<const FieldSpec> fields) {
    for (const FieldSpec& field : fields) blank_field_area(con, field);
}

void show_help_lines(screen::Console& con) {
    static constexpr std::string_view keys_line =
        "F10 - Exit & save changes     F1 - Help      ESC - Exit & abandon changes";
    static const std::string moves_line = std::string("\x11\xC4\xD9, \x19 Next  \x18 Previous \x1A Cursor Right  ") +
                                          "\x1B Cursor Left  DEL Delete Char";
    screen::write_at(con, 1, 24, help_fg, help_bg, screen::centre_text(keys_line, 80, ' '));
    screen::write_at(con, 1, 25, help_fg, help_bg, screen::centre_text(moves_line, 80, ' '));
}

std::uint8_t edit_field(screen::Console& con, std::string& text, int width, int x, int y, const KeySet& allowed,
                        const KeySet& end_keys) {
    return FieldEditor(con, text, width, x, y).run(allowed, end_keys);
}

std::uint8_t run_form(screen::Console& con, std::span<const FieldSpec> fields, FormValues values,
                      const FieldHelp& help) {
    show_help_lines(con);
    screen::set_colours(con, field_fg, field_bg);
    const std::size_t count = std::min(fields.size(), values.size());
    if (count == 0) return keys::esc;
    const KeySet allowed = editor_characters();
    const KeySet end_keys = editor_end_keys();
    std::size_t current = 0;
    for (;;) {
        const FieldSpec& field = fields[current];
        const std::uint8_t key = edit_field(con, *values[current], field.width, field.column, field.row, allowed,
                                            end_keys);
        switch (key) {
            case keys::enter:
            case keys::down: current = (current + 1) % count; break;
            case keys::up: current = (current + count - 1) % count; break;
            case keys::f1:
                if (help) help(current);
                break;
            case keys::esc:
            case keys::f10: return key;
            default: break;
        }
    }
}

}  // namespace author
