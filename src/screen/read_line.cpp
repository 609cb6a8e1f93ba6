#include "screen/read_line.h"

#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/line_buffer.h"

namespace screen {

namespace {

// Where the field stands on the screen, relative to the current text window.
class LineView {
public:
    LineView(Console& con, int column, int row) : con_(con), column_(column), row_(row) {}

    void show(const LineBuffer& line) {
        if (!inside_window(column_)) return;
        con_.goto_window(column_, row_);
        con_.write(line.text());
    }

    void place_cursor(const LineBuffer& line) {
        const int x = column_ + line.position();
        if (inside_window(x)) con_.goto_window(x, row_);
    }

private:
    bool inside_window(int x) const {
        const Rect& w = con_.window();
        return x >= 1 && row_ >= 1 && w.left + x - 1 <= w.right && w.top + row_ - 1 <= w.bottom;
    }

    Console& con_;
    int column_;
    int row_;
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

// Acts on a key that does not end the input; true when the text changed.
bool edit(Console& con, LineBuffer& line, std::uint8_t code) {
    switch (code) {
        case keys::left: line.left(); return false;
        case keys::right: line.right(); return false;
        case keys::home: line.home(); return false;
        case keys::end: line.end_of_words(); return false;
        case keys::backspace:
        case keys::del_char:
            line.left();
            line.delete_at_cursor();
            return line.width() > 0;
        case keys::del:
            line.delete_at_cursor();
            return line.width() > 0;
        case keys::ins:
            line.toggle_insert();
            set_cursor_shape(con, line.inserting() ? 'F' : 'N');
            return false;
        default:
            if (code < keys::space || line.width() == 0) return false;
            line.type(static_cast<char>(code));
            return true;
    }
}

}  // namespace

void read_line(Console& con, std::string& text, int column, int row, std::uint8_t& key) {
    if (key == keys::f10) return;
    LineBuffer line = LineBuffer::fixed(text);
    LineView view(con, column, row);
    view.show(line);
    for (;;) {
        view.place_cursor(line);
        const std::uint8_t code = con.read_key();
        if (const std::uint8_t end = ending_key(code); end != 0) {
            if (end == keys::esc) line.clear();
            key = end;
            break;
        }
        if (edit(con, line, code)) view.show(line);
    }
    text = line.text();
    set_cursor_shape(con, 'N');
}

}  // namespace screen
