/*
 * Runs a form of fixed-width text fields: make_room creates slots, add_field places them,
 * bind_text_field ties them to caller-owned strings, and run_fields edits them until F10 or Esc.
 * Only one field is edited at a time, in edit_.line, a fixed-width LineBuffer, whose text goes
 * back to the bound string only when the field is left storing. enter and leave pair up, since
 * enter saves the cells under a field's message and leave restores them. Each field's place names
 * the neighbouring ids that Enter, Tab and the arrow keys move to.
 */
#include "screen/fields.h"

#include <algorithm>
#include <utility>

#include "screen/draw.h"
#include "screen/focus.h"
#include "screen/timing.h"
#include "text/text.h"

namespace screen {

namespace {

// The character a picture position stores for a typed one, or nothing when it refuses it.
std::optional<char> accepted(char picture, std::uint8_t typed) {
    const char ch = static_cast<char>(typed);
    switch (picture) {
        // '#' takes digits, '-', '.', 'E' and 'e'; '!' takes whatever text::upper_case_letter
        // gives; any other picture character takes the byte as typed.
        case '#':
            if ((ch >= '0' && ch <= '9') || ch == '-' || ch == '.' || ch == 'E' || ch == 'e') return ch;
            return std::nullopt;
        case '!': return text::upper_case_letter(ch);
        default: return ch;
    }
}

}  // namespace

void FieldForm::make_room(int count) {
    // Every slot starts unplaced, so ids 1 to count exist but field() answers nullptr until
    // add_field places them; a negative count makes no slots.
    fields_.assign(static_cast<std::size_t>(std::max(count, 0)), Field{});
    edit_ = Edit{};
}

void FieldForm::clear() {
    fields_.clear();
    hook_ = nullptr;
    edit_ = Edit{};
}

FieldForm::Field* FieldForm::field(int id) {
    if (id < 1 || id > static_cast<int>(fields_.size())) return nullptr;
    Field& f = fields_[static_cast<std::size_t>(id - 1)];
    // The editing methods dereference this result directly, so they rely on edit_.id naming a
    // placed field.
    return f.added ? &f : nullptr;
}

void FieldForm::add_field(int id, const FieldPlace& place) {
    if (id < 1 || id > static_cast<int>(fields_.size())) return;
    Field& f = fields_[static_cast<std::size_t>(id - 1)];
    f.added = true;
    f.place = place;
}

void FieldForm::bind_text_field(int id, std::string& text, std::string_view picture) {
    if (Field* f = field(id)) {
        // The form keeps a pointer to the caller's string, which must outlive the form's use of
        // it.
        f->text = &text;
        f->picture = std::string(picture);
    }
}

void FieldForm::add_message(int id, int x, int y, std::string_view text) {
    if (Field* f = field(id)) f->message = Message{x, y, std::string(text)};
}

void FieldForm::draw_field(int id, bool active) {
    Field* f = field(id);
    if (f == nullptr) return;
    const std::string shown =
        active ? edit_.line.text() : text::pad_right(f->text ? *f->text : std::string(), f->width(), ' ');
    write_at(con_, f->place.x, f->place.y, active ? colours_.active : colours_.field, shown);
    if (active) focus_field(con_, f->place.x, f->place.y, f->width(), label_of(id));
}

// The prompt before the field on the screen; a field without one carries on the text of
// the nearest field before it that has one.
std::string FieldForm::label_of(int id) const {
    for (int first = id; first >= 1; --first) {
        const Field& f = fields_[static_cast<std::size_t>(first - 1)];
        if (!f.added) continue;
        const std::string label = label_before(con_, f.place.x, f.place.y);
        // If field 7 has no prompt and field 5 is the nearest before it with one, the label is
        // line_label of that prompt with 3.
        if (!label.empty()) return line_label(label, id - first + 1);
    }
    return {};
}

void FieldForm::draw_all() {
    for (int id = 1; id <= static_cast<int>(fields_.size()); ++id) draw_field(id, id == edit_.id);
}

void FieldForm::enter(int id) {
    Field& f = *field(id);
    edit_ = Edit{id, LineBuffer::fixed(text::pad_right(f.text ? *f.text : std::string(), f.width(), ' ')),
                 first_key_replaces_};
    draw_field(id, true);
    if (f.message) {
        // The cells the message will cover are saved before it is written, so leave can put them
        // back.
        under_message_.emplace(con_, Rect{f.message->x, f.message->y,
                                          f.message->x + static_cast<int>(f.message->text.size()) - 1, f.message->y});
        write_message();
    }
}

void FieldForm::write_message() {
    const Field* f = field(edit_.id);
    if (f == nullptr || !f->message) return;
    write_at(con_, f->message->x, f->message->y, colours_.message, f->message->text);
}

void FieldForm::leave(bool store) {
    Field& f = *field(edit_.id);
    // The write-back trims the blanks the fixed-width buffer padded on the right.
    if (store && f.text) *f.text = text::trim_right(edit_.line.text(), ' ');
    const int id = edit_.id;
    // Cleared before redrawing, so a draw_all before the next enter draws no field active.
    edit_.id = 0;
    draw_field(id, false);
    if (under_message_) under_message_->restore(con_);
    under_message_.reset();
}

FieldForm::Step FieldForm::go_to(int id) {
    // A neighbour of 0 ends the form storing; an id with no placed field keeps the current one.
    if (id == 0) return Step::end_storing;
    if (field(id) == nullptr) return Step::stay;
    leave(true);
    enter(id);
    return Step::moved;
}

void FieldForm::type_char(std::uint8_t typed, bool replacing) {
    const Field& f = *field(edit_.id);
    LineBuffer& line = edit_.line;
    // A zero-width field or a zero byte beeps; otherwise the picture character at the cursor
    // decides, so the picture must be at least as long as the field.
    const std::optional<char> ch = line.width() == 0 || typed == 0
                                       ? std::nullopt
                                       : accepted(f.picture[static_cast<std::size_t>(line.position())], typed);
    if (!ch) {
        beep(con_);
        return;
    }
    // The first accepted character after entering replaces the whole text: the line is blanked to
    // its width, keeping the insert mode, before the character goes in.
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
bool FieldForm::edit_key(Key key) {
    LineBuffer& line = edit_.line;
    switch (key) {
        case keys::home: line.home(); return true;
        case keys::end: line.end_of_words(); return true;
        case keys::ins: line.toggle_insert(); return true;
        case keys::backspace:
        case keys::del:
            if (line.width() == 0) return true;
            if (key != keys::del) line.left();
            line.delete_at_cursor();
            draw_field(edit_.id, true);
            return true;
        default: return false;
    }
}

int FieldForm::field_at(int x, int y) {
    for (int id = 1; id <= static_cast<int>(fields_.size()); ++id) {
        const Field* f = field(id);
        // The first placed field on row y whose cells cover x wins; 0 when none does.
        if (f != nullptr && f->place.y == y && within(x, f->place.x, f->width())) return id;
    }
    return 0;
}

FieldForm::Step FieldForm::act_on(const WidgetInput& in) {
    // Only the first input may replace the text; a move to another field arms it again.
    const bool replacing = std::exchange(edit_.replacing, false);
    switch (in.kind) {
        case WidgetInput::Kind::character: type_char(in.ch, replacing); return Step::stay;
        case WidgetInput::Kind::key: return act_on_key(in.key);
        case WidgetInput::Kind::choose: return click(in);
        default: return Step::stay;
    }
}

FieldForm::Step FieldForm::act_on_key(Key key) {
    const Field& f = *field(edit_.id);
    switch (key) {
        case keys::f10: return Step::end_storing;
        case keys::esc: return Step::end_discarding;
        case keys::enter:
        case keys::tab: return go_to(f.place.right);
        case keys::up: return go_to(f.place.up);
        case keys::down: return go_to(f.place.down);
        case keys::left:
            // At either end of the text the arrow crosses to a neighbouring field when there is
            // one; these keys answer stay, so they never end the form.
            if (edit_.line.position() > 0) edit_.line.left();
            else if (f.place.left != 0) go_to(f.place.left);
            return Step::stay;
        case keys::right:
            if (edit_.line.position() < edit_.line.last_position()) edit_.line.right();
            else if (f.place.right != 0) go_to(f.place.right);
            return Step::stay;
        default: edit_key(key); return Step::stay;
    }
}

FieldForm::Step FieldForm::click(const WidgetInput& in) {
    const Step step = in.item == edit_.id ? Step::stay : go_to(in.item);
    // The click is the field's first input: typing after it edits where it put the cursor.
    edit_.replacing = false;
    // The cursor lands at the click's offset from the field's first column.
    edit_.line.move_to(in.column - field(edit_.id)->place.x);
    return step;
}

void FieldForm::show_cursor() {
    const Field& f = *field(edit_.id);
    con_.cursor_to(f.place.x + edit_.line.position(), f.place.y);
    con_.set_cursor_shape(editing_cursor(edit_.line.inserting()));
}

Key FieldForm::run_fields(int first_id) {
    // An unplaced first field returns Key::none without drawing anything.
    if (field(first_id) == nullptr) return Key::none;
    const FocusScope focus(con_);
    const CursorShape shape = con_.cursor_shape();
    edit_ = Edit{};
    draw_all();
    enter(first_id);
    // A click on a field goes there; the pointer's motion and the wheel do nothing here.
    const MouseTerms mouse{.item_at = [this](int x, int y) { return field_at(x, y); }, .follow_pointer = false};
    WidgetInput in;
    Step step = Step::stay;
    while (step != Step::end_storing && step != Step::end_discarding) {
        show_cursor();
        in = read_input(con_, mouse);
        // The hook, when set, sees each input with the current field id and may replace it, ask
        // for a redraw (the message is written again, as draw_all can cover it) or move to another
        // field in place of acting on the input.
        const KeyHookAction action = hook_ ? hook_(in, edit_.id) : KeyHookAction{.input = in};
        in = action.input;
        if (action.redraw) {
            draw_all();
            write_message();
        }
        if (action.go_to && *action.go_to != edit_.id) step = go_to(*action.go_to);
        else if (in.kind != WidgetInput::Kind::none) step = act_on(in);
    }
    leave(step == Step::end_storing);
    con_.set_cursor_shape(shape);
    // Gives the key of the last input read, such as F10 or Esc when a key ended the form, after
    // the earlier cursor shape is restored.
    return in.key;
}

}  // namespace screen
