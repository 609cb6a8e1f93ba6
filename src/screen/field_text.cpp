/*
 * Decides which typed characters a field keeps and which code page 437 byte the screen shows for
 * each kept one.
 */
#include "screen/field_text.h"

#include "platform/terminal/cp437.h"

namespace screen {

template <>
std::optional<char> kept_character<char>(const WidgetInput& typed) {
    if (typed.character() == 0) return std::nullopt;
    return static_cast<char>(typed.character());
}

template <>
std::optional<char32_t> kept_character<char32_t>(const WidgetInput& typed) {
    const char32_t c = typed.kind == WidgetInput::Kind::character ? typed.code_point : 0;
    // Inputs that are not characters count as 0; C0 controls and 127 to 159 are refused.
    const bool control = c < 32 || (c >= 127 && c < 160);
    if (control) return std::nullopt;
    return c;
}

std::uint8_t shown_byte(char ch) { return static_cast<std::uint8_t>(ch); }

std::uint8_t shown_byte(char32_t ch) { return platform::unicode_to_cp437(ch).value_or('?'); }

}  // namespace screen
