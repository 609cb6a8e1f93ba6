// Text helpers over code page 437 byte strings.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// text := length copies of ch
void fill_text(std::string& text, char ch, int length);
// True when every character is a blank (code 32); true for the empty text.
bool is_blank(std::string_view text);
std::string remove_blanks(std::string_view text);
// The text without its trailing run of ch.
std::string trim_right(std::string_view text, char ch);
// The text without its leading and trailing blanks.
std::string_view trim_blanks(std::string_view text);
// Shorter than width: ch appended up to width; otherwise the first width characters.
std::string pad_right(std::string_view text, int width, char ch);
// Shorter than width: the text placed from position (width - length) div 2 + 1 among
// copies of ch; otherwise the first width characters.
std::string centre_text(std::string_view text, int width, char ch);
// a..z to A..Z; every other byte unchanged.
constexpr char upper_case_letter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr std::uint8_t upper_case_key(std::uint8_t key) {
    return static_cast<std::uint8_t>(upper_case_letter(static_cast<char>(key)));
}
// a..z to A..Z in place; every other byte unchanged.
void upper_case_letters(std::string& text);
std::string upper_case(std::string_view text);
// The part before the first "."; the whole name when it has none.
std::string strip_extension(std::string_view name);
// Index of the first capital letter (A..Z) in text, the key that picks it in menus and
// lists; npos when it has none.
std::size_t hot_letter_index(std::string_view text);
// True when key is text's hot letter, typed in either case.
bool is_hot_letter(std::string_view text, unsigned char key);
// The word of a setting that is switched on or off, read alike by every such setting:
// on, 1, yes and true switch it on, off, 0, no and false off, in any letter case and
// with blanks and tabs around the word; anything else is neither.
std::optional<bool> on_off_word(std::string_view value);
// a..z and A..Z only, whatever the locale.
constexpr bool is_ascii_letter(unsigned char key) { return (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z'); }

}  // namespace text
