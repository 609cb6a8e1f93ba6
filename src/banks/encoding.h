// The characters of banks: a bank file's bytes as UTF-8 text, and texts between UTF-8 and
// the code page 437 bytes of set records.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace banks {

struct DecodedBank {
    std::string text;  // UTF-8, lines ended by "\n" alone
    std::string note;  // how the bank was read when it was not UTF-8; empty when it was
};

// A bank's bytes as UTF-8 text: a UTF-8 byte-order mark dropped, UTF-16 with its mark
// turned into UTF-8, bytes that are not UTF-8 read as Latin-1 (Windows-1252), and line
// ends (CR LF, CR) made "\n".
DecodedBank decode_bank(std::span<const std::uint8_t> bytes);

struct Cp437Text {
    std::string text;
    // The characters code page 437 lacks, each once, as UTF-8 ("U+001B" for a control
    // character); each of them stands as "?" in text.
    std::string missing;
};

// UTF-8 text as code page 437 bytes that a record can show (32 to 126 and 128 to 254).
// Typographic quotes, dashes, the ellipsis and unusual spaces become their plain forms,
// a tab a space, invisible characters (zero-width spaces, soft hyphens) nothing; "\n" is
// kept. Anything else the code page lacks becomes "?".
Cp437Text to_cp437(std::string_view utf8);

// Code page 437 bytes as UTF-8, every byte as the glyph the screen shows for it (0 as a
// space).
std::string to_utf8(std::string_view cp437);

}  // namespace banks
