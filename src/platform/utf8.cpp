/*
 * Decodes one character at a position, its lead byte fixing the length, the payload bits and the
 * smallest value that length may encode; any failure returns an empty step of one byte so the
 * caller steps past it.
 */
#include "platform/utf8.h"

namespace platform {

Utf8Step next_utf8(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    // 0xc0 and 0xc1 are left out since they could only begin an overlong form of an ASCII
    // character.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, value = lead & 0x1fu, smallest = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, value = lead & 0x0fu, smallest = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, value = lead & 0x07u, smallest = 0x10000;
    } else {
        return {};
    }
    if (text.size() - at < length) return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return {};
        value = (value << 6) | (byte(i) & 0x3fu);
    }
    const bool surrogate = value >= 0xd800 && value <= 0xdfff;
    // Example: E0 80 80 folds to 0, below the 0x800 a three-byte lead requires, so it is refused
    // as overlong.
    if (value < smallest || value > 0x10ffff || surrogate) return {};
    return {value, length};
}

}  // namespace platform
