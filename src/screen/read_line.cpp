/*
 * Edits one line of text in place at a window-relative column and row, for byte strings and 32-bit
 * strings alike through one template. edit_line loads the text into a fixed-width line buffer,
 * shows it through LineView and loops: characters go to type, other keys to edit, and any ending
 * key stops the loop and is stored for the caller. The text is written back and the cursor set to
 * normal on leaving.
 */
#include "screen/read_line.h"

#include "screen/draw.h"
#include "screen/field_text.h"
#include "screen/focus.h"
#include "screen/line_buffer.h"
#include "screen/timing.h"
#include "screen/widget_input.h"

namespace screen {

namespace {

// Where the field stands on the screen, relative to the current text window.
class LineView {
public:
    LineView(Console& con, int column, int row) : con_(con), column_(column), row_(row) {}

    template <class Char>
    void show(const BasicLineBuffer<Char>& line) {
        // A field that starts outside the current window is neither drawn nor given the focus
        // mark.
        if (!inside_window(column_)) return;
        con_.goto_window(column_, row_);
        con_.write(shown_text<Char>(line.text()));
        // Turns the window-relative position into screen coordinates for the focus mark: window
        // left 11 and column 3 give x = 13.
        const int x = con_.window().left + column_ - 1;
        const int y = con_.window().top + row_ - 1;
        focus_field(con_, x, y, line.width(), label_before(con_, x, y));
    }

    template <class Char>
    void place_cursor(const BasicLineBuffer<Char>& line) {
        // The cursor stands at the field's start column plus the buffer position, so position 0
        // puts it on the first column.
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

// Enter, Esc, F10, Up, PgUp, Down and PgDn end editing, and the caller learns which one did.
bool ends_input(Key key) {
    switch (key) {
        case keys::enter:
        case keys::esc:
        case keys::f10:
        case keys::up:
        case keys::pgup:
        case keys::down:
        case keys::pgdn: return true;
        default: return false;
    }
}

// Puts a typed character at the cursor; true when the text changed. A character the
// field does not keep is refused with the beep.
template <class Char>
bool type(Console& con, BasicLineBuffer<Char>& line, const WidgetInput& in) {
    const std::optional<Char> ch = kept_character<Char>(in);
    if (!ch) {
        beep(con);
        return false;
    }
    // A zero-width field takes no characters, though a refused character is still beeped first.
    if (line.width() == 0) return false;
    line.type(*ch);
    return true;
}

// Acts on a key that does not end the input; true when the text changed. Keys without a
// meaning here are ignored.
template <class Char>
bool edit(Console& con, BasicLineBuffer<Char>& line, Key key) {
    switch (key) {
        case keys::left: line.left(); return false;
        case keys::right: line.right(); return false;
        case keys::home: line.home(); return false;
        case keys::end: line.end_of_words(); return false;
        case keys::backspace:
            line.left();
            line.delete_at_cursor();
            // A change is reported whenever the field has width, so the line is redrawn even when
            // nothing was deleted.
            return line.width() > 0;
        case keys::del: line.delete_at_cursor(); return line.width() > 0;
        case keys::ins:
            line.toggle_insert();
            // The cursor shape shows whether typing inserts or overwrites.
            con.set_cursor_shape(editing_cursor(line.inserting()));
            return false;
        default: return false;
    }
}

template <class Char>
void edit_line(Console& con, std::basic_string<Char>& text, int column, int row, Key& key) {
    // An incoming F10 skips editing altogether, leaving both text and key unchanged.
    if (key == keys::f10) return;
    const FocusScope focus(con);
    auto line = BasicLineBuffer<Char>::fixed(text);
    LineView view(con, column, row);
    view.show(line);
    for (;;) {
        view.place_cursor(line);
        const WidgetInput in = read_input(con);
        if (in.kind == WidgetInput::Kind::key && ends_input(in.key)) {
            // Esc clears the buffer, and the cleared buffer is what is written back to text.
            if (in.key == keys::esc) line.clear();
            key = in.key;
            break;
        }
        const bool changed = in.kind == WidgetInput::Kind::character ? type(con, line, in) : edit(con, line, in.key);
        // The line is redrawn only after the text changed; cursor moves just reposition the
        // cursor.
        if (changed) view.show(line);
    }
    // The edited text is written back on every ending key, and the cursor is set back to normal.
    text = line.text();
    cursor_normal(con);
}

}  // namespace

// Edits a byte string through the shared template.
void read_line(Console& con, std::string& text, int column, int row, Key& key) {
    edit_line(con, text, column, row, key);
}

// Edits a 32-bit string through the same template.
void read_line(Console& con, std::u32string& name, int column, int row, Key& key) {
    edit_line(con, name, column, row, key);
}

}  // namespace screen
