// One thing the user did: pressed a key, typed a character or used the mouse.
#pragma once
#include <cstdint>
#include <string>

#include "platform/keys.h"

namespace platform {

enum class MouseButton : std::uint8_t { none, left, middle, right };

enum class MouseAction : std::uint8_t { press, release, motion, wheel_up, wheel_down };

struct MouseEvent {
    MouseAction action = MouseAction::motion;
    // The button pressed or released; for motion the button held, if any.
    MouseButton button = MouseButton::none;
    // The cell of the 80 x 25 screen under the pointer, from 1, 1 at the top left.
    int column = 1;
    int row = 1;
    friend bool operator==(const MouseEvent&, const MouseEvent&) = default;
};

struct InputEvent {
    enum class Kind : std::uint8_t { key, character, mouse };

    Kind kind = Kind::key;
    Key key = Key::none;      // kind key
    char32_t code_point = 0;  // kind character: the character as typed
    // kind character: its byte in code page 437, which texts and set files hold; 0 when
    // the code page has no such character. Never a control code (below 32, or 127).
    std::uint8_t cp437 = 0;
    MouseEvent mouse{};  // kind mouse

    static constexpr InputEvent of_key(Key key) { return {.kind = Kind::key, .key = key}; }
    static InputEvent of_character(char32_t code_point);
    static constexpr InputEvent of_mouse(const MouseEvent& mouse) { return {.kind = Kind::mouse, .mouse = mouse}; }

    constexpr bool is(Key k) const { return kind == Kind::key && key == k; }
    constexpr bool is_character() const { return kind == Kind::character; }
    constexpr bool is_mouse() const { return kind == Kind::mouse; }
    // A mouse button going down (a press; not a release, a motion or the wheel).
    constexpr bool is_press() const { return is_mouse() && mouse.action == MouseAction::press; }

    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

// A short account of an event for logs and test messages: "key 200", "character U+00E9
// (cp437 130)", "mouse press left at 12,7".
std::string describe(const InputEvent& event);

}  // namespace platform
