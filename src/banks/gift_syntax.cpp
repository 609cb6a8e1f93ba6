/*
 * Implements GIFT's lexical rules: finding delimiters that no backslash escapes, turning a raw
 * piece into its text, and writing a text back with escapes. plain_text joins the file's line
 * breaks, undoes escapes and then strips html or markdown markup, in that order; escaped reverses
 * the escape step for the escapable characters and line breaks.
 */
#include "banks/gift_syntax.h"

#include "banks/markup.h"
#include "banks/text_fit.h"

namespace banks::gift {

namespace {

// The characters a backslash turns into themselves; escaped prefixes exactly these, so unescaped
// reads its output back.
constexpr std::string_view escapable = "~=#{}:\\";

bool is_blank_char(char c) { return c == ' ' || c == '\t'; }

// Line breaks of the file with the blanks around them as one space.
std::string without_file_breaks(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\n') {
            out += raw[i];
            continue;
        }
        while (!out.empty() && is_blank_char(out.back())) out.pop_back();
        while (i + 1 < raw.size() && (is_blank_char(raw[i + 1]) || raw[i + 1] == '\n')) ++i;
        out += ' ';
    }
    return out;
}

std::string unescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash before any other character, or at the very end, stays as it is.
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == 'n') {
                out += '\n';
                ++i;
                continue;
            }
            if (escapable.find(next) != std::string_view::npos) {
                out += next;
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace

std::size_t find_unescaped(std::string_view text, std::string_view what, std::size_t from) {
    if (what.empty()) return std::string_view::npos;
    const char* bytes = text.data();
    const std::size_t size = text.size();
    for (std::size_t i = from; i < size; ++i) {
        // A backslash skips the character after it, so in "\{{" the match is at 2.
        if (bytes[i] == '\\') {
            ++i;
        } else if (bytes[i] == what[0] && size - i >= what.size() && text.compare(i, what.size(), what) == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

std::size_t find_unescaped_any(std::string_view text, std::string_view any, std::size_t from) {
    const char* bytes = text.data();
    const std::size_t size = text.size();
    for (std::size_t i = from; i < size; ++i) {
        if (bytes[i] == '\\') {
            ++i;
        } else if (any.find(bytes[i]) != std::string_view::npos) {
            return i;
        }
    }
    return std::string_view::npos;
}

std::string plain_text(std::string_view raw, Markup markup) {
    // Most pieces have neither a line break nor an escape: they are taken as they are.
    std::string text = raw.find('\n') == std::string_view::npos ? std::string(raw) : without_file_breaks(raw);
    if (text.find('\\') != std::string::npos) text = unescaped(text);
    // Markup is read after escapes are undone, so an escaped character reaches the html or
    // markdown reader as itself.
    if (markup == Markup::html) text = html_as_text(text);
    if (markup == Markup::markdown) text = markdown_as_text(text);
    return std::string(trim_blanks(text));
}

std::string escaped(std::string_view text) {
    std::string out;
    // The extra eighth only reserves room for added backslashes; the string still grows past it
    // when needed.
    out.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (escapable.find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

}  // namespace banks::gift
