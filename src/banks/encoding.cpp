/*
 * Turns a bank file's raw bytes into UTF-8 text, and converts text between UTF-8 and code page
 * 437. decode_bank checks the opening bytes for a byte-order mark and then decodes in one of three
 * ways: UTF-16 in the mark's byte order, valid UTF-8 kept as it is, or anything else read as
 * Windows-1252. Every one of those paths ends in with_plain_line_ends. to_cp437 walks the UTF-8
 * text one code point at a time, tries the fixed substitute table before the platform's code page
 * lookup, and collects the characters it could not show; to_utf8 maps each byte back through the
 * platform table.
 */
#include "banks/encoding.h"

#include <array>
#include <utility>

#include "platform/terminal/cp437.h"
#include "platform/utf8.h"

namespace banks {

namespace {

// Stands in for anything that cannot be decoded: an unpaired surrogate, an odd last byte of
// UTF-16, or an invalid UTF-8 sequence met by to_cp437.
constexpr char32_t replacement_character = 0xFFFD;

// Windows-1252 bytes 0x80..0x9F (the rest of the code page is Latin-1).
constexpr std::array<char32_t, 32> windows_1252_high{0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                                     0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Advances by each step's length and stops at the first position next_utf8 cannot decode; an empty
// text counts as UTF-8.
bool is_utf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const platform::Utf8Step step = platform::next_utf8(text, at);
        if (!step.code_point) return false;
        at += step.length;
    }
    return true;
}

std::string from_windows_1252(std::string_view bytes) {
    std::string out;
    // Bytes from 0x80 up take two or three bytes in UTF-8, so an eighth more is reserved; the
    // string still grows if more is needed.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Only bytes 0x80..0x9F are looked up in the table (byte 0x85 reads index 5); every other
        // byte becomes the code point of the same value.
        platform::append_utf8(out, byte >= 0x80 && byte < 0xA0 ? windows_1252_high[byte - 0x80u] : char32_t{byte});
    }
    return out;
}

// Reads two bytes per code unit in the given order and joins a high surrogate to a following low
// one. A high surrogate with no low one after it, a lone low surrogate and an odd last byte each
// become U+FFFD.
std::string from_utf16(std::span<const std::uint8_t> bytes, bool big_endian) {
    std::string out;
    const auto unit = [&](std::size_t i) -> char32_t {
        const std::uint8_t first = bytes[i];
        const std::uint8_t second = bytes[i + 1];
        return big_endian ? char32_t(first << 8 | second) : char32_t(second << 8 | first);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t value = unit(i);
        // The `i + 3 < size` test makes sure a whole second unit exists before unit(i + 2) reads
        // it.
        if (value >= 0xD800 && value <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // For example, 0xD83D then 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x10000 +
                // 0xF400 + 0x200 = 0x1F600.
                value = 0x10000 + ((value - 0xD800) << 10) + (low - 0xDC00);
                // Skips the low unit; the loop's own `i += 2` then moves past the pair.
                i += 2;
            }
        }
        // Catches surrogates left unpaired by the step above, since UTF-8 cannot carry them.
        if (value >= 0xD800 && value <= 0xDFFF) value = replacement_character;
        platform::append_utf8(out, value);
    }
    // The loop stops before a lone last byte, so an odd length adds one U+FFFD at the end.
    if (bytes.size() % 2 != 0) platform::append_utf8(out, replacement_character);
    return out;
}

// CR LF becomes one "\n", a lone CR becomes "\n" and LF stays, so "a\r\n\rb" gives "a\n\nb".
std::string with_plain_line_ends(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out.push_back(text[i]);
        } else {
            out.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        }
    }
    return out;
}

// False when the bytes are shorter than the mark, so an empty or one-byte file never matches a
// two-byte mark.
bool starts_with(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> mark) {
    if (bytes.size() < mark.size()) return false;
    std::size_t i = 0;
    for (const std::uint8_t b : mark)
        if (bytes[i++] != b) return false;
    return true;
}

// What a character becomes before the code page is asked: its plain form, or nothing.
struct Substitute {
    char32_t from;
    std::string_view to;
};
// Searched in order by substitute_for; an empty `to` drops the character.
constexpr std::array<Substitute, 30> substitutes{{
    {U'\t', " "},   {0x00A0, " "},  {0x00AD, ""},   {0x2002, " "},   {0x2003, " "}, {0x2004, " "},
    {0x2005, " "},  {0x2006, " "},  {0x2007, " "},  {0x2008, " "},   {0x2009, " "}, {0x200A, " "},
    {0x200B, ""},   {0x200C, ""},   {0x200D, ""},   {0x2010, "-"},   {0x2011, "-"}, {0x2012, "-"},
    {0x2013, "-"},  {0x2014, "-"},  {0x2015, "-"},  {0x2018, "'"},   {0x2019, "'"}, {0x201A, "'"},
    {0x201C, "\""}, {0x201D, "\""}, {0x201E, "\""}, {0x2026, "..."}, {0x2212, "-"}, {0xFEFF, ""},
}};

// Returns a pointer into the static table, valid for the whole program, or null when the character
// has no substitute.
const Substitute* substitute_for(char32_t c) {
    for (const Substitute& s : substitutes)
        if (s.from == c) return &s;
    return nullptr;
}

// Bytes 0 to 31, 127 and 255 are refused, so a character the code page places there is treated as
// missing.
bool is_shown_byte(std::uint8_t byte) { return (byte >= 32 && byte <= 126) || (byte >= 128 && byte <= 254); }

// Names code points below 0x20 and 0x7F..0x9F as "U+00" plus two hex digits (0x9F gives "U+009F"),
// since their own bytes show nothing readable. Only the low byte is printed, which covers every
// value this branch takes. Any other character is listed as its own UTF-8 bytes.
std::string shown_missing(char32_t c, std::string_view bytes) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
        constexpr char hex[] = "0123456789ABCDEF";
        std::string name = "U+00";
        name += hex[(c >> 4) & 0xF];
        name += hex[c & 0xF];
        return name;
    }
    return std::string(bytes);
}

}  // namespace

DecodedBank decode_bank(std::span<const std::uint8_t> bytes) {
    // The UTF-8 mark is dropped first, and the bytes after it still go through the UTF-16 and
    // UTF-8 tests below.
    if (starts_with(bytes, {0xEF, 0xBB, 0xBF})) bytes = bytes.subspan(3);
    // Only a mark selects UTF-16; without one, the bytes are tested as UTF-8 and otherwise read as
    // Windows-1252.
    if (starts_with(bytes, {0xFF, 0xFE})) return {with_plain_line_ends(from_utf16(bytes.subspan(2), false)), {}};
    if (starts_with(bytes, {0xFE, 0xFF})) return {with_plain_line_ends(from_utf16(bytes.subspan(2), true)), {}};
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (is_utf8(text)) return {with_plain_line_ends(text), {}};
    // Only this path sets a note; the others return an empty one.
    return {with_plain_line_ends(from_windows_1252(text)), "not UTF-8: read as Latin-1 (Windows-1252)"};
}

Cp437Text to_cp437(std::string_view utf8) {
    // At most eight distinct characters are listed; a ninth adds " ..." once, and `listed` then
    // passes max_listed so nothing more is added.
    constexpr int max_listed = 8;
    Cp437Text out;
    int listed = 0;
    out.text.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const platform::Utf8Step step = platform::next_utf8(utf8, at);
        // Taken before `at` advances: the raw bytes of this one code point, used when it is listed
        // as missing.
        const std::string_view bytes = utf8.substr(at, step.length);
        at += step.length;
        // An undecodable sequence is handled from here on as U+FFFD.
        const char32_t c = step.code_point.value_or(replacement_character);
        if (c == U'\n') {
            out.text.push_back('\n');
            continue;
        }
        if (const Substitute* s = substitute_for(c)) {
            out.text.append(s->to);
            continue;
        }
        // The bullet has no glyph of its own above the control range; the bullet operator does.
        const std::optional<std::uint8_t> byte = platform::unicode_to_cp437(c == 0x2022 ? char32_t{0x2219} : c);
        if (byte && is_shown_byte(*byte)) {
            out.text.push_back(static_cast<char>(*byte));
            continue;
        }
        out.text.push_back('?');
        // When decoding failed, a fixed sequence is listed instead of the raw bytes, so invalid
        // bytes never reach `missing`.
        const std::string shown = shown_missing(c, step.code_point ? bytes : std::string_view("\xEF\xBF\xBD"));
        // Searches the whole list text, so each character is listed at most once.
        if (out.missing.find(shown) != std::string::npos) continue;
        if (listed < max_listed) {
            if (!out.missing.empty()) out.missing += ' ';
            out.missing += shown;
            ++listed;
        } else if (listed == max_listed) {
            out.missing += " ...";
            ++listed;
        }
    }
    return out;
}

// Every byte, 0 included, goes through the platform table, so the result has one code point per
// input byte.
std::string to_utf8(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size());
    for (const char c : cp437) platform::append_utf8(out, platform::cp437_to_unicode(static_cast<std::uint8_t>(c)));
    return out;
}

}  // namespace banks
