// Code page 437: the glyph each byte stands for, and the byte a typed character stands for.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// How glyphs reach the terminal: as UTF-8, or as plain ASCII look-alikes where the
// terminal's character set is not UTF-8.
enum class GlyphSet : std::uint8_t { utf8, ascii };

// The Unicode code point shown for a byte. 0 is a blank; 1..31 and 127 are the PC's
// symbols, never control characters.
char32_t cp437_to_unicode(std::uint8_t byte);

// The byte whose glyph is the code point, if any. A few look-alikes (Greek beta for
// the sharp s, the ohm sign for omega) are accepted as well.
std::optional<std::uint8_t> unicode_to_cp437(char32_t code_point);

// UTF-8 text (a file name, say) as code-page-437 bytes: each character the code page
// shows becomes its byte, any other character, control character or byte that is not
// UTF-8 becomes `unknown`.
std::string utf8_to_cp437(std::string_view text, char unknown = '?');

// Code-page-437 bytes as the UTF-8 text of their glyphs (as the screen shows them), for
// anything that leaves the program as text: a database, a CSV file, a file's name.
std::string cp437_to_utf8(std::string_view bytes);

// The printable ASCII character standing in for a byte: itself for 32..126, box
// drawing as + - |, shades and blocks as #, accented letters as their base letter.
char cp437_ascii_fallback(std::uint8_t byte);

// Appends the UTF-8 encoding of a code point.
void append_utf8(std::string& out, char32_t code_point);
// Characters (a name as typed) as UTF-8 text.
std::string to_utf8(std::u32string_view text);

// The bytes that show the byte's glyph in the given glyph set; never a control character.
std::string_view glyph_bytes(std::uint8_t byte, GlyphSet set);

}  // namespace platform
