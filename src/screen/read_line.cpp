#include "screen/read_line.h"

#include "platform/keys.h"
#include "screen/draw.h"

namespace screen {

namespace {

// The field being edited: its text, the 1-based cursor position and the mode.
class LineEditor {
public:
    LineEditor(Console& con, std::string& text, int column, int row)
        : con_(con), text_(text), width_(static_cast<int>(text.size())), column_(column), row_(row) {}

    void show_text() {
        if (!inside_window(column_)) return;
        con_.goto_window(column_, row_);
        con_.write(text_);
    }

    void place_cursor() {
        const int x = column_ + position_ - 1;
        if (inside_window(x)) con_.goto_window(x, row_);
    }

    void move_left() {
        if (position_ > 1) --position_;
    }
    void move_right() {
        if (position_ < width_) ++position_;
    }
    void move_home() { position_ = 1; }

    void move_end() {
        const auto last = text_.find_last_not_of(' ');
        if (last == std::string::npos) position_ = 1;
        else position_ = std::min(static_cast<int>(last) + 2, width_);
    }

    // The character under the cursor goes and the rest of the field closes up behind it;
    // the last position becomes a blank.
    void delete_at_cursor() {
        if (width_ == 0) return;
        text_.erase(index(), 1);
        text_.push_back(' ');
        show_text();
    }

    void type(std::uint8_t code) {
        if (width_ == 0) return;
        const char ch = static_cast<char>(code);
        if (inserting_) {
            text_.insert(index(), 1, ch);
            text_.resize(static_cast<std::size_t>(width_));
        } else {
            text_[index()] = ch;
        }
        show_text();
        move_right();
    }

    void toggle_insert() {
        inserting_ = !inserting_;
        set_cursor_shape(con_, inserting_ ? 'F' : 'N');
    }

    void clear() { text_.clear(); }

private:
    std::size_t index() const { return static_cast<std::size_t>(position_ - 1); }
    bool inside_window(int x) const {
        const Rect& w = con_.window();
        return x >= 1 && row_ >= 1 && w.left + x - 1 <= w.right && w.top + row_ - 1 <= w.bottom;
    }

    Console& con_;
    std::string& text_;
    int width_;
    int column_;
    int row_;
    int position_ = 1;
    bool inserting_ = false;
};

// The key code the input ends with, or 0 when the key does not end it.
std::uint8_t ending_key(std::uint8_t code) {
    switch (code) {
        case keys::enter:
        case keys::left_button: return keys::enter;
        case keys::esc:
        case keys::right_button: return keys::esc;
        case keys::f10:
        case keys::up:
        case keys::pgup:
        case keys::down:
        case keys::pgdn: return code;
        default: return 0;
    }
}

void edit(LineEditor& editor, std::uint8_t code) {
    switch (code) {
        case keys::left: editor.move_left(); break;
        case keys::right: editor.move_right(); break;
        case keys::home: editor.move_home(); break;
        case keys::end: editor.move_end(); break;
        case keys::backspace:
        case keys::del_char:
            editor.move_left();
            editor.delete_at_cursor();
            break;
        case keys::del: editor.delete_at_cursor(); break;
        case keys::ins: editor.toggle_insert(); break;
        default:
            if (code >= keys::space) editor.type(code);
            break;
    }
}

}  // namespace

void read_line(Console& con, std::string& text, int column, int row, std::uint8_t& key) {
    if (key == keys::f10) return;
    LineEditor editor(con, text, column, row);
    editor.show_text();
    for (;;) {
        editor.place_cursor();
        const std::uint8_t code = con.read_key();
        if (const std::uint8_t end = ending_key(code); end != 0) {
            if (end == keys::esc) editor.clear();
            key = end;
            break;
        }
        edit(editor, code);
    }
    set_cursor_shape(con, 'N');
}

}  // namespace screen
