// Keys and the mouse, as the program's 8-bit codes (see keys.h).
#pragma once
#include <cstdint>

namespace platform {

// Mouse button bits as mouse_buttons() reports them.
constexpr int left_button_bit = 1;
constexpr int right_button_bit = 2;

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
};

}  // namespace platform
