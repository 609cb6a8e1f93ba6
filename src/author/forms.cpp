#include "author/forms.h"

#include <algorithm>
#include <vector>

#include "screen/draw.h"
#include "screen/focus.h"
#include "screen/line_buffer.h"
#include "screen/timing.h"
#include "screen/widget_input.h"
#include "text/text.h"

namespace author {

using screen::Colour;

namespace {

constexpr screen::Colours label_colours{Colour::yellow, Colour::blue};
constexpr screen::Colours field_colours{Colour::black, Colour::white};
constexpr screen::Colours help_colours{Colour::black, Colour::cyan};

// Writes text at (x, y) in the console's current colours, as console output does.
void write_in_console_colours(screen::Console& con, int x, int y, std::string_view text) {
    screen::write_at(con, x, y, screen::colours_of(con.attribute()), text);
}

void put_blanks(screen::Console& con, int x, int y, int count) {
    for (int i = 0; i < count; ++i) con.put(x + i, y, ' ', con.attribute());
}

// What a field of `width` cells shows of a text: a text from a file may hold more than
// the field shows, and the rest stays in the text but off the screen.
std::string_view shown_part(std::string_view text, int width) {
    return text.substr(0, static_cast<std::size_t>(std::max(width, 0)));
}

void blank_field_area(screen::Console& con, const FieldSpec& field) {
    screen::write_at(con, field.column - 1, field.row, field_colours,
                     std::string(static_cast<std::size_t>(std::max(field.width + 2, 0)), ' '));
}

// The fields of a form as the mouse finds them: the field on a cell is item index + 1.
struct FormCells {
    screen::ItemAt field_at;
    int self = 0;  // the item of the field being edited
};

// The cells of a lone field of `width` at (x, y).
FormCells lone_field(int width, int x, int y) {
    return {[=](int column, int row) { return row == y && screen::within(column, x, width) ? 1 : 0; }, 1};
}

// The label a form's field is known by: its own, or for a line that carries on the text
// of a labelled field above it, that label and the line's number.
std::string form_label(std::span<const FieldSpec> fields, std::size_t index) {
    std::size_t first = index;
    while (first > 0 && text::is_blank(fields[first].label)) --first;
    return screen::line_label(fields[first].label, static_cast<int>(index - first) + 1);
}

// The field editor: a text of at most `width` characters that always inserts, drawn at
// (x, y) by rewriting the field from the cursor after each change.
class FieldEditor {
public:
    FieldEditor(screen::Console& con, std::string& text, int width, int x, int y, std::string label)
        : con_(con),
          text_(text),
          line_(screen::LineBuffer::growing(text, width)),
          width_(width),
          x_(x),
          y_(y),
          label_(std::move(label)) {
        line_.set_inserting(true);
    }

    // Edits until one of the end keys or a click on another field of the form, which it
    // returns. A click in this field puts the cursor there; so does `clicked_column`, a
    // click that brought the editing here (0: none), which then counts as the first key.
    screen::WidgetInput run(const CharSet& allowed, EndKeys end_keys, const FormCells& cells, int clicked_column = 0) {
        const screen::FocusScope focus(con_);
        write_in_console_colours(con_, x_, y_, shown_part(line_.text(), width_));
        screen::focus_field(con_, x_, y_, width_, label_);
        const bool clicked = clicked_column != 0;
        bool first = !clicked;
        if (clicked) place_cursor(clicked_column);
        const screen::MouseTerms mouse{.item_at = cells.field_at, .follow_pointer = false};
        screen::WidgetInput in;
        for (;;) {
            con_.cursor_to(x_ + std::min(line_.position(), width_), y_);
            in = screen::read_input(con_, mouse);
            if (in.kind == screen::WidgetInput::Kind::key &&
                std::find(end_keys.begin(), end_keys.end(), in.key) != end_keys.end())
                break;
            if (in.kind == screen::WidgetInput::Kind::choose) {
                if (in.item != cells.self) break;
                place_cursor(in.column);
            } else if (in.kind == screen::WidgetInput::Kind::character) {
                type(in.ch, first, allowed);
            } else {
                command(in.key);
            }
            first = false;
        }
        text_ = line_.text();
        con_.cursor_to(x_ + std::min(line_.length(), width_), y_);
        put_blanks(con_, x_ + line_.length(), y_, width_ - line_.length());
        return in;
    }

private:
    void place_cursor(int column) { line_.move_to(std::min(column - x_, width_)); }

    void type(std::uint8_t ch, bool first, const CharSet& allowed) {
        if (ch == 0 || line_.position() >= width_ || !allowed.test(ch)) {
            screen::beep(con_);
            return;
        }
        if (first) {
            put_blanks(con_, x_, y_, width_);
            line_.clear();
        }
        const int at = line_.position();
        line_.type(static_cast<char>(ch));
        rewrite_from(at, 0);
    }

    void command(platform::Key key) {
        switch (key) {
            case keys::left:
            case keys::ctrl_s: line_.left(); break;
            case keys::right:
            case keys::ctrl_d: line_.right(); break;
            case keys::home:
            case keys::ctrl_a: line_.home(); break;
            case keys::end:
            case keys::ctrl_f: line_.end_of_text(); break;
            case keys::del:
            case keys::ctrl_g:
                if (line_.position() < line_.length()) {
                    line_.delete_at_cursor();
                    rewrite_from(line_.position(), 1);
                }
                break;
            case keys::backspace:
                if (line_.position() > 0) {
                    line_.backspace();
                    rewrite_from(line_.position(), 1);
                }
                break;
            case keys::ctrl_y:
                line_.cut_from_cursor();
                put_blanks(con_, x_ + line_.position(), y_, width_ - line_.position());
                break;
            default: break;
        }
    }

    // Writes the text from position p to the end of the field, then `blanks` blanks
    // where characters were removed; nothing is written beyond the field.
    void rewrite_from(int p, int blanks) {
        const int room = width_ - p;
        if (room <= 0) return;
        std::string shown = line_.text().substr(static_cast<std::size_t>(std::min(p, line_.length())));
        shown.append(static_cast<std::size_t>(blanks), ' ');
        if (static_cast<int>(shown.size()) > room) shown.resize(static_cast<std::size_t>(room));
        write_in_console_colours(con_, x_ + p, y_, shown);
    }

    screen::Console& con_;
    std::string& text_;
    screen::LineBuffer line_;
    int width_;
    int x_;
    int y_;
    std::string label_;
};

}  // namespace

CharSet editor_characters() {
    CharSet set;
    for (std::size_t ch = 32; ch <= 175; ++ch) set.set(ch);
    return set;
}

EndKeys editor_end_keys() {
    static constexpr platform::Key end_keys[] = {keys::enter, keys::esc, keys::f1, keys::f10, keys::up, keys::down};
    return end_keys;
}

void draw_form_labels(screen::Console& con, std::span<const FieldSpec> fields) {
    for (const FieldSpec& field : fields) {
        screen::write_at(con, field.column - static_cast<int>(field.label.size()) - 1, field.row, label_colours,
                         field.label);
        blank_field_area(con, field);
    }
}

void show_form_values(screen::Console& con, std::span<const FieldSpec> fields, FormValues values) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        blank_field_area(con, fields[i]);
        if (i < values.size() && values[i] != nullptr)
            screen::write_at(con, fields[i].column, fields[i].row, field_colours,
                             shown_part(*values[i], fields[i].width));
    }
}

void clear_form_values(screen::Console& con, std::span<const FieldSpec> fields) {
    for (const FieldSpec& field : fields) blank_field_area(con, field);
}

void show_help_lines(screen::Console& con) {
    static constexpr std::string_view keys_line =
        "F10 - Exit & save changes     F1 - Help      ESC - Exit & abandon changes";
    static const std::string moves_line =
        std::string("\x11\xC4\xD9, \x19 Next  \x18 Previous \x1A Cursor Right  ") + "\x1B Cursor Left  DEL Delete Char";
    screen::write_at(con, 1, 24, help_colours, text::centre_text(keys_line, 80, ' '));
    screen::write_at(con, 1, 25, help_colours, text::centre_text(moves_line, 80, ' '));
}

platform::Key edit_field(screen::Console& con, std::string& text, int width, int x, int y, const CharSet& allowed,
                         EndKeys end_keys) {
    return FieldEditor(con, text, width, x, y, screen::label_before(con, x, y))
        .run(allowed, end_keys, lone_field(width, x, y))
        .key;
}

platform::Key run_form(screen::Console& con, std::span<const FieldSpec> fields, FormValues values,
                       const FieldHelp& help) {
    show_help_lines(con);
    screen::set_colours(con, field_colours);
    const std::size_t count = std::min(fields.size(), values.size());
    if (count == 0) return keys::esc;
    const CharSet allowed = editor_characters();
    const auto field_at = [&](int column, int row) {
        for (std::size_t i = 0; i < count; ++i)
            if (fields[i].row == row && screen::within(column, fields[i].column, fields[i].width))
                return static_cast<int>(i) + 1;
        return 0;
    };
    std::size_t current = 0;
    int clicked_column = 0;
    for (;;) {
        const FieldSpec& field = fields[current];
        const screen::WidgetInput ended =
            FieldEditor(con, *values[current], field.width, field.column, field.row, form_label(fields, current))
                .run(allowed, editor_end_keys(), {field_at, static_cast<int>(current) + 1}, clicked_column);
        clicked_column = 0;
        if (ended.kind == screen::WidgetInput::Kind::choose) {
            current = static_cast<std::size_t>(ended.item - 1);
            clicked_column = ended.column;
            continue;
        }
        const platform::Key key = ended.key;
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

platform::Key run_form_undoing_esc(screen::Console& con, std::span<const FieldSpec> fields, FormValues values,
                                   const FieldHelp& help) {
    std::vector<std::string> before;
    before.reserve(values.size());
    for (const std::string* value : values) before.push_back(*value);
    const platform::Key key = run_form(con, fields, values, help);
    if (key == keys::esc) {
        for (std::size_t i = 0; i < values.size(); ++i) *values[i] = std::move(before[i]);
        show_form_values(con, fields, values);
    }
    return key;
}

}  // namespace author
