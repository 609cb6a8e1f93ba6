// Input as the widgets take it: keys and characters as they come, and the mouse turned
// into what it means to the widget, the same way everywhere:
//   - the pointer over one of a list's, menu's or bar's items highlights that item; off
//     the items it does nothing, and it never types, ends a wait or moves a highlight
//     by steps;
//   - a left click on an item highlights and chooses it; a click off the items does
//     nothing;
//   - the right button is Esc;
//   - the wheel is the arrow keys of a list, menu or bar, and does nothing in a text field.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/input_event.h"
#include "platform/keys.h"
#include "screen/console.h"

namespace screen {

using platform::Key;

// The widget's item on a cell of the screen (column, row from 1), 0 for none.
using ItemAt = std::function<int(int column, int row)>;

// How a widget takes the mouse.
struct MouseTerms {
    // Where the widget's items stand; none for a widget without items.
    ItemAt item_at;
    // The pointer over an item highlights it, as in lists, menus and bars. A form's
    // fields take clicks only: where typing goes never follows the pointer.
    bool follow_pointer = true;
    // The keys the wheel turns up and down stand for; none in a text field.
    Key wheel_up = Key::none;
    Key wheel_down = Key::none;
};

// The terms of a list of items one under another: the wheel moves as Up and Down.
MouseTerms vertical_items(ItemAt item_at);

// One input event as a widget takes it.
struct WidgetInput {
    enum class Kind : std::uint8_t {
        none,       // nothing for the widget (motion off its items, a release ...)
        key,        // a key, or the key a mouse action stands for
        character,  // a typed character
        point,      // the pointer is over an item: highlight it
        choose,     // a left click on an item: highlight it and choose it
    };
    Kind kind = Kind::none;
    Key key = Key::none;
    // A character's byte in code page 437; 0 when the code page lacks the character,
    // which a text field then refuses with its beep.
    std::uint8_t ch = 0;
    char32_t code_point = 0;  // character: the character as typed
    int item = 0;             // point and choose: the item
    int column = 0;           // choose: the cell clicked
    int row = 0;

    bool is(Key k) const { return kind == Kind::key && key == k; }
    // The code page 437 byte of a typed character; 0 for anything else.
    std::uint8_t character() const { return kind == Kind::character ? ch : 0; }

    friend bool operator==(const WidgetInput&, const WidgetInput&) = default;
};

WidgetInput meaning_of(const platform::InputEvent& event, const MouseTerms& terms);

// Shows the screen and reads events until one means something to the widget.
WidgetInput read_input(Console& con, const MouseTerms& terms = {});

// A key, a character or a mouse button going down: what ends a wait. The pointer's
// motion, the wheel and releases never do.
bool ends_a_wait(const platform::InputEvent& event);

// The span [left, left + width) holds column.
bool within(int column, int left, int width);

}  // namespace screen
