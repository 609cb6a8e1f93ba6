// What a text field keeps of a typed character. A text that goes into a set file is held
// as code page 437 bytes (char), as the file holds it; a name of a file is held as the
// characters typed (char32_t), since the file system holds names in UTF-8 and no set
// file holds them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "screen/widget_input.h"

namespace screen {

// The character a field of Char keeps for a typed one; nothing when it refuses it: a
// character that code page 437 lacks in a set text, a control character in a name.
template <class Char>
std::optional<Char> kept_character(const WidgetInput& typed);
template <>
std::optional<char> kept_character<char>(const WidgetInput& typed);
template <>
std::optional<char32_t> kept_character<char32_t>(const WidgetInput& typed);

// The code page 437 byte the screen shows for a field's character: a set text's byte
// itself; for a name's character that the code page lacks "?", as the file lists show it.
std::uint8_t shown_byte(char ch);
std::uint8_t shown_byte(char32_t ch);

// A field's text as the screen shows it.
template <class Char>
std::string shown_text(std::basic_string_view<Char> text) {
    std::string shown;
    shown.reserve(text.size());
    for (const Char ch : text) shown.push_back(static_cast<char>(shown_byte(ch)));
    return shown;
}

}  // namespace screen
