// Reading UTF-8 one character at a time, telling well-formed characters from stray bytes.
#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

struct Utf8Step {
    // The character, or nothing when the byte at the position does not begin a
    // well-formed one (a stray continuation byte, a cut or overlong sequence, a
    // surrogate, a value beyond U+10FFFF).
    std::optional<char32_t> code_point;
    // Bytes taken: the character's encoding, or the one byte that is not one.
    std::size_t length = 1;
};

// The character that begins at `at` (at < text.size()).
Utf8Step next_utf8(std::string_view text, std::size_t at);

}  // namespace platform
