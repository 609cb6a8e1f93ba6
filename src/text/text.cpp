/*
 * Fixed-width helpers for byte strings: padding, centring, trimming, ASCII-only upper-casing, hot
 * letters for menus, and on/off words. Case changes touch only a to z, so other code page 437
 * bytes pass through unchanged.
 */
#include "text/text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace text {

// A negative length gives the empty text.
void fill_text(std::string& text, char ch, int length) {
    text.assign(static_cast<std::size_t>(std::max(length, 0)), ch);
}

bool is_blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

std::string remove_blanks(std::string_view text) {
    std::string out;
    std::copy_if(text.begin(), text.end(), std::back_inserter(out), [](char c) { return c != ' '; });
    return out;
}

// A text made only of ch gives "".
std::string trim_right(std::string_view text, char ch) {
    const auto last = text.find_last_not_of(ch);
    return std::string(last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1));
}

// The result points into the caller's text and is valid only while that text is.
std::string_view trim_blanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Padding and cutting share one rule: the result is always exactly width characters, or empty for
// a negative width.
std::string pad_right(std::string_view text, int width, char ch) {
    const auto w = static_cast<std::size_t>(std::max(width, 0));
    if (text.size() >= w) return std::string(text.substr(0, w));
    std::string out(text);
    out.append(w - text.size(), ch);
    return out;
}

// The text starts at 0-based offset (w − length) / 2, so the left side gets the smaller share:
// "ab" at width 7 gives "  ab   ".
std::string centre_text(std::string_view text, int width, char ch) {
    const auto w = static_cast<std::size_t>(std::max(width, 0));
    if (text.size() >= w) return std::string(text.substr(0, w));
    std::string out(w, ch);
    out.replace((w - text.size()) / 2, text.size(), text);
    return out;
}

void upper_case_letters(std::string& text) {
    for (char& c : text) c = upper_case_letter(c);
}

std::string upper_case(std::string_view text) {
    std::string out(text);
    upper_case_letters(out);
    return out;
}

// A name starting with a dot, such as ".qiz", gives "".
std::string strip_extension(std::string_view name) { return std::string(name.substr(0, name.find('.'))); }

// Only A to Z count, so a name written all in lower case has no hot letter.
std::size_t hot_letter_index(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] >= 'A' && text[i] <= 'Z') return i;
    return std::string_view::npos;
}

bool is_hot_letter(std::string_view text, unsigned char key) {
    const std::size_t hot = hot_letter_index(text);
    return hot != std::string_view::npos && static_cast<std::uint8_t>(text[hot]) == upper_case_key(key);
}

// Only the value is lower-cased and the listed words are already lower case, so "  YES\t" gives
// true; an empty or all-blank value gives nothing.
std::optional<bool> on_off_word(std::string_view value) {
    static constexpr std::array<std::string_view, 4> on_words{"on", "1", "yes", "true"};
    static constexpr std::array<std::string_view, 4> off_words{"off", "0", "no", "false"};
    const auto first = value.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    const std::string_view word = value.substr(first, value.find_last_not_of(" \t") + 1 - first);
    const auto is = [word](std::string_view wanted) {
        return std::ranges::equal(word, wanted, [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
        });
    };
    if (std::ranges::any_of(on_words, is)) return true;
    if (std::ranges::any_of(off_words, is)) return false;
    return std::nullopt;
}

}  // namespace text
