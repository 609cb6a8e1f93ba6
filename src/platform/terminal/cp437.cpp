/*
 * Maps code page 437 bytes to Unicode glyphs and ASCII look-alikes, and typed code points back to
 * bytes. Forward lookups read the constant tables directly. unicode_to_cp437 builds a sorted
 * reverse table on its first call and binary-searches it, while glyph_bytes likewise builds each
 * byte's UTF-8 and ASCII string once. utf8_to_cp437 and cp437_to_utf8 run these lookups one
 * character at a time for text entering or leaving the program.
 */
#include "platform/terminal/cp437.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/utf8.h"

namespace platform {

namespace {

// Glyphs of bytes 0..31 (0 is shown blank).
constexpr std::array<char32_t, 32> low_glyphs{0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
                                              0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
                                              0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
                                              0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

constexpr char32_t house_glyph = 0x2302;  // byte 127

// Glyphs of bytes 128..255.
constexpr std::array<char32_t, 128> high_glyphs{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// ASCII stand-ins for bytes 0..31 and 128..255.
constexpr std::string_view low_fallback = " oo****.#o#mfdd*><|!PS-|^v><L-^v";
// Each quoted run holds 16 characters, the first being the byte named in its comment.
constexpr std::string_view high_fallback =
    "CueaaaaceeeiiiAA"   // 128
    "EaAooouuyOUcLYPf"   // 144
    "aiounNao?--%%!<>"   // 160
    ".:#|++++++|+++++"   // 176
    "++++-++++++++=++"   // 192
    "+++++++++++#####"   // 208 (219..223 blocks)
    "aBGpSsutFTOd8fen"   // 224
    "=+><()/~o..Vn2# ";  // 240

// Guards the index arithmetic in cp437_ascii_fallback: a shorter string would be read past its
// end.
static_assert(low_fallback.size() == 32 && high_fallback.size() == 128);

// Look-alike code points accepted on input besides the table's own.
constexpr std::array<std::pair<char32_t, std::uint8_t>, 3> input_aliases{{
    {0x03B2, 225},  // Greek small beta for the sharp s
    {0x2126, 234},  // ohm sign for omega
    {0x2205, 237},  // empty set for phi
}};

// Reverse-lookup entries sorted by code point; size counts the filled slots, bytes 1..255 plus the
// aliases.
struct ReverseTable {
    std::array<std::pair<char32_t, std::uint8_t>, 256 + input_aliases.size()> entries{};
    std::size_t size = 0;
};

ReverseTable make_reverse_table() {
    ReverseTable table;
    // Byte 0 is left out because its blank glyph is also byte 32's; including it would make a
    // typed space look up as byte 0 instead of 32.
    for (int byte = 1; byte < 256; ++byte) {
        table.entries[table.size++] = {cp437_to_unicode(static_cast<std::uint8_t>(byte)),
                                       static_cast<std::uint8_t>(byte)};
    }
    for (const auto& alias : input_aliases) table.entries[table.size++] = alias;
    // Pairs sort by code point, then by byte, the order lower_bound in unicode_to_cp437 relies on.
    std::sort(table.entries.begin(), table.entries.begin() + static_cast<long>(table.size));
    return table;
}

struct GlyphTable {
    std::array<std::string, 256> utf8;
    std::array<std::string, 256> ascii;
};

GlyphTable make_glyph_table() {
    GlyphTable table;
    for (int byte = 0; byte < 256; ++byte) {
        const auto b = static_cast<std::uint8_t>(byte);
        append_utf8(table.utf8[b], cp437_to_unicode(b));
        table.ascii[b] = std::string(1, cp437_ascii_fallback(b));
    }
    return table;
}

}  // namespace

char32_t cp437_to_unicode(std::uint8_t byte) {
    if (byte < low_glyphs.size()) return low_glyphs[byte];
    if (byte == 127) return house_glyph;
    // Bytes 32..126 are ASCII and equal their code points.
    if (byte < 128) return byte;
    return high_glyphs[byte - 128u];
}

std::optional<std::uint8_t> unicode_to_cp437(char32_t code_point) {
    // A function-local static, so the table is built only on the first call.
    static const ReverseTable table = make_reverse_table();
    const auto* first = table.entries.begin();
    const auto* last = first + table.size;
    // Byte 0 sorts lowest, so lower_bound lands on the code point's entry whenever one exists.
    const auto* found = std::lower_bound(first, last, std::pair<char32_t, std::uint8_t>{code_point, 0});
    if (found == last || found->first != code_point) return std::nullopt;
    return found->second;
}

std::string utf8_to_cp437(std::string_view text, char unknown) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Step step = next_utf8(text, at);
        // Example: é (U+00E9) becomes byte 130; a newline, which no byte's glyph matches, becomes
        // unknown, as do bytes that are not UTF-8.
        const std::optional<std::uint8_t> byte = step.code_point ? unicode_to_cp437(*step.code_point) : std::nullopt;
        out.push_back(byte ? static_cast<char>(*byte) : unknown);
        at += step.length;
    }
    return out;
}

char cp437_ascii_fallback(std::uint8_t byte) {
    // Bytes 32..126 are shown as themselves; the rest come from the tables, e.g. 201 gives '+'.
    if (byte < low_fallback.size()) return low_fallback[byte];
    if (byte == 127) return '^';
    if (byte < 128) return static_cast<char>(byte);
    return high_fallback[byte - 128u];
}

std::string to_utf8(std::u32string_view text) {
    std::string out;
    // Reserves one byte per character, the least each can take.
    out.reserve(text.size());
    for (const char32_t cp : text) append_utf8(out, cp);
    return out;
}

void append_utf8(std::string& out, char32_t cp) {
    const auto put = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    // Example: U+2302 is below 0x10000, so it takes three bytes: E2 8C 82.
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
}

std::string cp437_to_utf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    // Each byte's glyph comes from the cached table, so byte 0 becomes a space rather than NUL.
    for (const char byte : bytes) text += glyph_bytes(static_cast<std::uint8_t>(byte), GlyphSet::utf8);
    return text;
}

std::string_view glyph_bytes(std::uint8_t byte, GlyphSet set) {
    static const GlyphTable table = make_glyph_table();
    // The views point into a static table, so they stay valid for the rest of the run.
    return set == GlyphSet::utf8 ? table.utf8[byte] : table.ascii[byte];
}

}  // namespace platform
