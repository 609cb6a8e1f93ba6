// The multi-field input form: text fields placed on the screen, each with the ids of
// its neighbours, edited one at a time until F10 or Esc.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/colours.h"
#include "screen/console.h"
#include "screen/line_buffer.h"
#include "screen/saved_area.h"
#include "screen/widget_input.h"

namespace screen {

struct FieldColours {
    Colours field{.fg = Colour::black, .bg = Colour::light_grey};  // fields not being edited
    Colours active{.fg = Colour::white, .bg = Colour::blue};       // the field being edited
    Colours message{.fg = Colour::yellow, .bg = Colour::red};
};

// Where a field stands and the ids of its neighbours: Up and Down go up and down, Enter
// and Tab go right, the arrows past either end of the text go left or right; moving to
// neighbour 0 ends the form (the arrows only move to fields).
struct FieldPlace {
    int x = 1;
    int y = 1;
    int up = 0;
    int down = 0;
    int left = 0;
    int right = 0;
};

// What a form's key hook makes of an input: the input the form acts on (the one read,
// another, or none to ignore it), a field to send the cursor to instead (0 ends the
// form), and whether every field is drawn again first.
struct KeyHookAction {
    WidgetInput input{};
    std::optional<int> go_to{};
    bool redraw = false;
};

class FieldForm {
public:
    // Called with every input, and the id of the field being edited, before the form acts
    // on it; {.input = input} lets the form go on as without a hook.
    using KeyHook = std::function<KeyHookAction(const WidgetInput& input, int id)>;

    explicit FieldForm(Console& con) : con_(con) {}

    // Room for fields with ids 1..count; forgets any fields added before.
    void make_room(int count);
    // The field `id` at its place. A click on a field goes to it, with the cursor where
    // the click was.
    void add_field(int id, const FieldPlace& place);
    // The text the field edits, and its picture, one character per position: "#" takes a
    // digit, "-", "." or E, "!" any character, upper-cased; any other takes any
    // character. A character refused, or one that code page 437 lacks, sounds the beep.
    // The picture's length is the field's width. The text must outlive the form.
    void bind_text_field(int id, std::string& text, std::string_view picture);
    // A note shown at x, y while the field is being edited.
    void add_message(int id, int x, int y, std::string_view text);
    void set_key_hook(KeyHook hook) { hook_ = std::move(hook); }
    void set_colours(const FieldColours& colours) { colours_ = colours; }
    // With `on`, a character typed first in a field replaces all of its text; any other
    // key first (Home, End, an arrow, a deletion) lets the characters after it edit inside.
    void set_first_key_replaces(bool on) { first_key_replaces_ = on; }

    // Edits the fields from first_id until F10, Esc, the right button or a move to
    // neighbour 0; returns that key (Esc for the right button). A field's text reaches
    // its variable, without trailing blanks, when the cursor leaves the field; Esc and the
    // right button end without storing the field being edited. Returns Key::none at once
    // when first_id is not a field.
    platform::Key run_fields(int first_id);
    // Forgets every field and the key hook; the form runs no more until fields are added.
    void clear();

private:
    struct Message {
        int x = 0;
        int y = 0;
        std::string text;
    };
    struct Field {
        bool added = false;
        FieldPlace place;
        std::string* text = nullptr;
        std::string picture;
        std::optional<Message> message;
        int width() const { return static_cast<int>(picture.size()); }
    };
    // The field being edited: its text as typed so far, the cursor in it and the mode.
    struct Edit {
        int id = 0;
        LineBuffer line = LineBuffer::fixed({});
        bool replacing = false;  // the next character replaces the whole text
    };
    enum class Step { stay, moved, end_storing, end_discarding };

    Field* field(int id);
    void draw_field(int id, bool active);
    std::string label_of(int id) const;
    void draw_all();
    void write_message();
    void enter(int id);
    void leave(bool store);
    Step go_to(int id);
    int field_at(int x, int y);
    Step act_on(const WidgetInput& in);
    Step act_on_key(platform::Key key);
    Step click(const WidgetInput& in);
    bool edit_key(platform::Key key);
    void type_char(std::uint8_t ch, bool replacing);
    void show_cursor();

    Console& con_;
    std::vector<Field> fields_;
    KeyHook hook_;
    FieldColours colours_;
    Edit edit_;
    std::optional<SavedArea> under_message_;
    bool first_key_replaces_ = false;
};

}  // namespace screen
