// Keys and the mouse, as the program's 8-bit codes (see keys.h).
#pragma once
#include <cstdint>

namespace platform {

// Mouse button bits as mouse_buttons() reports them.
constexpr int left_button_bit = 1;
constexpr int right_button_bit = 2;

// What the mouse did to give the last code read, and where the pointer was then.
enum class PointerAction : std::uint8_t {
    none,    // the code came from a key
    moved,   // the pointer moved (a code 128 to 131)
    wheel,   // the wheel turned (128 up, 129 down)
    button,  // a button went down (132 or 133)
};

struct PointerReport {
    PointerAction action = PointerAction::none;
    // The cell of the 80 x 25 screen under the pointer, from 1, 1 at the top left;
    // 0, 0 when action is none.
    int column = 0;
    int row = 0;
    friend bool operator==(const PointerReport&, const PointerReport&) = default;
};

class Input {
public:
    virtual ~Input() = default;
    // Blocks until a key code arrives and returns it.
    virtual std::uint8_t wait_key() = 0;
    // True when a key code is waiting; never blocks.
    virtual bool key_waiting() = 0;
    // Buttons held down now: left_button_bit | right_button_bit.
    virtual int mouse_buttons() = 0;
    // Forgets button state and drops mouse codes not read yet.
    virtual void mouse_reset() = 0;
    // Drops the pointer movements and wheel turns waiting before the next key or button
    // press, which stay. A wait that only a key or a button ends looks past them this way.
    virtual void drop_pointer_motion() = 0;
    // Drops every code typed ahead.
    virtual void flush() = 0;
    virtual bool mouse_present() const = 0;
    // The mouse's part in the code wait_key() returned last.
    virtual PointerReport last_pointer() const { return {}; }
};

}  // namespace platform
