#include "screen/fields.h"

#include <algorithm>
#include <utility>

#include "platform/keys.h"
#include "screen/draw.h"
#include "screen/text.h"
#include "screen/timing.h"

namespace screen {

namespace {

// Codes of keys and mouse actions the form acts on; they are never typed into a field.
bool is_named_key(std::uint8_t key) {
    if (keys::is_mouse_code(key)) return true;
    if (key >= keys::f1 && key <= keys::f10) return true;
    switch (key) {
        case keys::home: case keys::up: case keys::pgup: case keys::left: case keys::right:
        case keys::end: case keys::down: case keys::pgdn: case keys::ins: case keys::del:
            return true;
        default: return false;
    }
}

// The character a picture position stores for a typed key, or nothing when it refuses it.
std::optional<char> accepted(char picture, std::uint8_t key) {
    const char ch = static_cast<char>(key);
    switch (picture) {
        case '#':
            if ((key >= '0' && key <= '9') || key == '-' || key == '.' || key == 'E' || key == 'e') return ch;
            return std::nullopt;
        case '!':
            return upper_case_letter(ch);
        default:
            return ch;
    }
}

}  // namespace

void FieldForm::Create_Fields(int maximum) {
    fields_.assign(static_cast<std::size_t>(std::max(maximum, 0)), Field{});
    edit_ = Edit{};
}

void FieldForm::Dispose_fields() {
    fields_.clear();
    hook_ = nullptr;
    edit_ = Edit{};
}

FieldForm::Field* FieldForm::field(int id) {
    if (id < 1 || id > static_cast<int>(fields_.size())) return nullptr;
    Field& f = fields_[static_cast<std::size_t>(id - 1)];
    return f.added ? &f : nullptr;
}

void FieldForm::Add_Field(int id, int up, int down, int left, int right, int x, int y) {
    if (id < 1 || id > static_cast<int>(fields_.size())) return;
    Field& f = fields_[static_cast<std::size_t>(id - 1)];
    f.added = true;
    f.up = up;
    f.down = down;
    f.left = left;
    f.right = right;
    f.x = x;
    f.y = y;
}

void FieldForm::bind_text_field(int id, std::string& text, std::string_view picture) {
    if (Field* f = field(id)) {
        f->text = &text;
        f->picture = std::string(picture);
    }
}

void FieldForm::Add_Message(int id, int x, int y, std::string_view text) {
    if (Field* f = field(id)) f->message = Message{x, y, std::string(text)};
}

void FieldForm::draw_field(int id, bool active) {
    Field* f = field(id);
    if (f == nullptr) return;
    const std::string shown = active ? edit_.line.text() : pad_right(f->text ? *f->text : std::string(), f->width(), ' ');
    write_at(con_, f->x, f->y, active ? colours_.active_fg : colours_.field_fg,
             active ? colours_.active_bg : colours_.field_bg, shown);
}

void FieldForm::draw_all() {
    for (int id = 1; id <= static_cast<int>(fields_.size()); ++id) draw_field(id, id == edit_.id);
}

void FieldForm::enter(int id) {
    Field& f = *field(id);
    edit_ = Edit{id, LineBuffer::fixed(pad_right(f.text ? *f.text : std::string(), f.width(), ' ')),
                 first_key_replaces_};
    draw_field(id, true);
    if (f.message) {
        under_message_.emplace(con_, Rect{f.message->x, f.message->y,
                                          f.message->x + static_cast<int>(f.message->text.size()) - 1,
                                          f.message->y});
        write_message();
    }
}

void FieldForm::write_message() {
    const Field* f = field(edit_.id);
    if (f == nullptr || !f->message) return;
    write_at(con_, f->message->x, f->message->y, colours_.message_fg, colours_.message_bg, f->message->text);
}

void FieldForm::leave(bool store) {
    Field& f = *field(edit_.id);
    if (store && f.text) *f.text = trim_right(edit_.line.text(), ' ');
    const int id = edit_.id;
    edit_.id = 0;
    draw_field(id, false);
    if (under_message_) under_message_->restore(con_);
    under_message_.reset();
}

FieldForm::Step FieldForm::go_to(int id) {
    if (id == 0) return Step::end_storing;
    if (field(id) == nullptr) return Step::stay;
    leave(true);
    enter(id);
    return Step::moved;
}

void FieldForm::type_char(std::uint8_t key, bool replacing) {
    const Field& f = *field(edit_.id);
    LineBuffer& line = edit_.line;
    const std::optional<char> ch =
        line.width() == 0 ? std::nullopt : accepted(f.picture[static_cast<std::size_t>(line.position())], key);
    if (!ch) {
        beep(con_);
        return;
    }
    if (replacing) {  // the cursor is still at the start
        const bool inserting = line.inserting();
        line = LineBuffer::fixed(std::string(static_cast<std::size_t>(line.width()), ' '));
        line.set_inserting(inserting);
    }
    line.type(*ch);
    draw_field(edit_.id, true);
}

// Moves and deletes inside the field; false when the key is not one of those. Deleting
// closes the field up behind the cursor, so a blank under the cursor goes rather than
// the field's last character.
bool FieldForm::edit_key(std::uint8_t key) {
    LineBuffer& line = edit_.line;
    switch (key) {
        case keys::home: line.home(); return true;
        case keys::end: line.end_of_words(); return true;
        case keys::ins: line.toggle_insert(); return true;
        case keys::backspace: case keys::del_char: case keys::del:
            if (line.width() == 0) return true;
            if (key != keys::del) line.left();
            line.delete_at_cursor();
            draw_field(edit_.id, true);
            return true;
        default: return false;
    }
}

FieldForm::Step FieldForm::act_on(std::uint8_t key) {
    const Field& f = *field(edit_.id);
    // Only the first key may replace the text; a move to another field arms it again.
    const bool replacing = std::exchange(edit_.replacing, false);
    switch (key) {
        case keys::f10: return Step::end_storing;
        case keys::esc: case keys::right_button: return Step::end_discarding;
        case keys::enter: case keys::tab: case keys::left_button: return go_to(f.right);
        case keys::up: case keys::mouse_up: return go_to(f.up);
        case keys::down: case keys::mouse_down: return go_to(f.down);
        case keys::left: case keys::mouse_left:
            if (edit_.line.position() > 0) edit_.line.left();
            else if (f.left != 0) go_to(f.left);
            return Step::stay;
        case keys::right: case keys::mouse_right:
            if (edit_.line.position() < edit_.line.last_position()) edit_.line.right();
            else if (f.right != 0) go_to(f.right);
            return Step::stay;
        default: break;
    }
    if (edit_key(key)) return Step::stay;
    if (key >= 32 && !is_named_key(key)) type_char(key, replacing);
    return Step::stay;
}

void FieldForm::show_cursor() {
    const Field& f = *field(edit_.id);
    con_.cursor_to(f.x + edit_.line.position(), f.y);
    set_cursor_shape(con_, edit_.line.inserting() ? 'F' : 'N');
}

std::uint8_t FieldForm::run_fields(int first_id) {
    if (field(first_id) == nullptr) return 0;
    const CursorShape shape = con_.cursor_shape();
    edit_ = Edit{};
    draw_all();
    enter(first_id);
    std::uint8_t key = 0;
    Step step = Step::stay;
    while (step != Step::end_storing && step != Step::end_discarding) {
        show_cursor();
        key = con_.read_key();
        int id = edit_.id;
        bool refresh = false;
        if (hook_) hook_(key, id, refresh);
        if (refresh) {
            draw_all();
            write_message();
        }
        if (id != edit_.id) step = go_to(id);
        else if (key != 0) step = act_on(key);
    }
    leave(step == Step::end_storing);
    con_.set_cursor_shape(shape);
    return key;
}

}  // namespace screen
