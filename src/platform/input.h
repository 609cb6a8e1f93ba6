// The keyboard and the mouse, as a stream of input events (input_event.h).
#pragma once
#include "platform/input_event.h"

namespace platform {

// Mouse button bits as mouse_buttons() reports them.
constexpr int left_button_bit = 1;
constexpr int right_button_bit = 2;

class Input {
public:
    virtual ~Input() = default;
    // Blocks until an event arrives and returns it.
    virtual InputEvent wait_event() = 0;
    // True when an event is waiting; never blocks.
    virtual bool event_waiting() = 0;
    // Buttons held down now: left_button_bit | right_button_bit.
    virtual int mouse_buttons() = 0;
    // Forgets button state and drops mouse events not read yet.
    virtual void mouse_reset() = 0;
    // Drops the mouse events other than button presses (motion, wheel turns, releases)
    // waiting before the next key, character or press, which stay. A wait that only a
    // key or a button ends looks past them this way.
    virtual void drop_pointer_motion() = 0;
    // Drops every event waiting.
    virtual void flush() = 0;
    virtual bool mouse_present() const = 0;
};

}  // namespace platform
