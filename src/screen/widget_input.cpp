#include "screen/widget_input.h"

namespace screen {

using platform::InputEvent;
using platform::MouseAction;
using platform::MouseButton;

MouseTerms vertical_items(ItemAt item_at) {
    return {.item_at = std::move(item_at), .wheel_up = keys::up, .wheel_down = keys::down};
}

namespace {

using Kind = WidgetInput::Kind;

WidgetInput as_key(Key key) { return key == Key::none ? WidgetInput{} : WidgetInput{.kind = Kind::key, .key = key}; }

WidgetInput mouse_meaning(const platform::MouseEvent& mouse, const MouseTerms& terms) {
    // The item lookup runs only when a branch needs it, and a widget without item_at has no items.
    const auto item = [&] { return terms.item_at ? terms.item_at(mouse.column, mouse.row) : 0; };
    switch (mouse.action) {
        case MouseAction::wheel_up: return as_key(terms.wheel_up);
        case MouseAction::wheel_down: return as_key(terms.wheel_down);
        case MouseAction::motion:
            if (!terms.follow_pointer) return {};
            // A cell with no item gives 0, so motion there means nothing.
            if (const int under = item(); under != 0) return {.kind = Kind::point, .item = under};
            return {};
        case MouseAction::press:
            if (mouse.button == MouseButton::right) return as_key(keys::esc);
            if (mouse.button != MouseButton::left) return {};
            if (const int under = item(); under != 0)
                return {.kind = Kind::choose, .item = under, .column = mouse.column, .row = mouse.row};
            return {};
        case MouseAction::release: return {};
    }
    return {};
}

}  // namespace

WidgetInput meaning_of(const InputEvent& event, const MouseTerms& terms) {
    switch (event.kind) {
        case InputEvent::Kind::key: return as_key(event.key);
        case InputEvent::Kind::character:
            return {.kind = Kind::character, .ch = event.cp437, .code_point = event.code_point};
        case InputEvent::Kind::mouse: return mouse_meaning(event.mouse, terms);
    }
    return {};
}

WidgetInput read_input(Console& con, const MouseTerms& terms) {
    for (;;) {
        const WidgetInput input = meaning_of(con.read_event(), terms);
        if (input.kind != Kind::none) return input;
    }
}

// Every non-mouse event ends a wait; of mouse events, only presses do.
bool ends_a_wait(const InputEvent& event) { return !event.is_mouse() || event.is_press(); }

bool within(int column, int left, int width) { return column >= left && column < left + width; }

}  // namespace screen
