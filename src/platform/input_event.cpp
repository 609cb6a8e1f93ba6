/*
 * Builds character events that carry their code page 437 byte, and turns any event into a one-line
 * description for logs and test messages.
 */
#include "platform/input_event.h"

#include <cstdio>

#include "platform/terminal/cp437.h"

namespace platform {

InputEvent InputEvent::of_character(char32_t code_point) {
    const std::optional<std::uint8_t> byte = unicode_to_cp437(code_point);
    // The code page's symbols for control codes stay out of texts, where their bytes
    // would be taken for the controls.
    const bool text_byte = byte && *byte >= 32 && *byte != 127;
    return {.kind = Kind::character, .code_point = code_point, .cp437 = text_byte ? *byte : std::uint8_t{0}};
}

namespace {

const char* button_name(MouseButton button) {
    switch (button) {
        // Every name but none starts with a space, so a motion with no button reads "mouse motion
        // at 3,4".
        case MouseButton::none: return "";
        case MouseButton::left: return " left";
        case MouseButton::middle: return " middle";
        case MouseButton::right: return " right";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

const char* action_name(MouseAction action) {
    switch (action) {
        case MouseAction::press: return "press";
        case MouseAction::release: return "release";
        case MouseAction::motion: return "motion";
        case MouseAction::wheel_up: return "wheel up";
        case MouseAction::wheel_down: return "wheel down";
    }
    return "";
}

}  // namespace

std::string describe(const InputEvent& event) {
    // snprintf cuts any longer text to fit the 64 bytes.
    char text[64];
    switch (event.kind) {
        case InputEvent::Kind::key: std::snprintf(text, sizeof text, "key %d", static_cast<int>(event.key)); break;
        case InputEvent::Kind::character:
            std::snprintf(text, sizeof text, "character U+%04X (cp437 %d)", static_cast<unsigned>(event.code_point),
                          event.cp437);
            break;
        case InputEvent::Kind::mouse:
            std::snprintf(text, sizeof text, "mouse %s%s at %d,%d", action_name(event.mouse.action),
                          button_name(event.mouse.button), event.mouse.column, event.mouse.row);
            break;
    }
    return text;
}

}  // namespace platform
