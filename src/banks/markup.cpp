#include "banks/markup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "platform/terminal/cp437.h"

namespace banks {

namespace {

bool is_html_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f'; }
bool is_ascii_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_word_char(char c) { return is_ascii_alpha(c) || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Tags that end a line of text where they open or close.
constexpr std::array<std::string_view, 16> block_tags{"p",  "div", "li", "ul", "ol", "h1", "h2", "h3",
                                                      "h4", "h5",  "h6", "tr", "table", "blockquote", "pre", "hr"};

struct NamedReference {
    std::string_view name;
    char32_t value;
};
constexpr std::array<NamedReference, 6> named_references{
    {{"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", 0x00A0}}};

// The character a reference ("amp", "#233", "#xE9") stands for.
std::optional<char32_t> reference_value(std::string_view name) {
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = lower(name[1]) == 'x';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        std::uint32_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
        if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
        if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0xFFFD;
        return value;
    }
    for (const NamedReference& reference : named_references)
        if (reference.name == name) return reference.value;
    return std::nullopt;
}

// Plain text built up with white space collapsed and line breaks kept.
class TextBuilder {
public:
    void space() { pending_space_ = true; }
    void block_break() {
        if (!text_.empty() && text_.back() != '\n') text_ += '\n';
        pending_space_ = false;
    }
    void line_break() {
        text_ += '\n';
        pending_space_ = false;
    }
    void put(std::string_view s) {
        if (pending_space_ && !text_.empty() && text_.back() != '\n') text_ += ' ';
        pending_space_ = false;
        text_ += s;
    }
    std::string take() {
        while (!text_.empty() && (text_.back() == '\n' || text_.back() == ' ')) text_.pop_back();
        return std::move(text_);
    }

private:
    std::string text_;
    bool pending_space_ = false;
};

// Finds the ends of tags and comments, each search starting where the last one found
// its answer, so that a text full of "<" is still read in one pass.
class TagEnds {
public:
    explicit TagEnds(std::string_view html) : html_(html) {}

    // The tag at `at` ("<" then a letter, "/" or "!"): where it ends (after its ">"), or
    // nothing when it is no tag.
    std::optional<std::size_t> tag_end(std::size_t at) {
        if (at + 1 >= html_.size()) return std::nullopt;
        const char next = html_[at + 1];
        if (!is_ascii_alpha(next) && next != '/' && next != '!') return std::nullopt;
        if (html_.compare(at, 4, "<!--") == 0) return after(comment_end_, at + 4, "-->");
        return after(greater_than_, at, ">");
    }

private:
    // The end of the first `what` from `from` on, kept in `found` for later searches.
    std::optional<std::size_t> after(std::size_t& found, std::size_t from, std::string_view what) {
        if (found != none_left_ && (found == std::string_view::npos || found < from)) {
            found = html_.find(what, from);
            if (found == std::string_view::npos) found = none_left_;
        }
        if (found == none_left_) return std::nullopt;
        return found + what.size();
    }

    static constexpr std::size_t none_left_ = std::string_view::npos - 1;
    std::string_view html_;
    std::size_t greater_than_ = std::string_view::npos;
    std::size_t comment_end_ = std::string_view::npos;
};

void take_tag(std::string_view tag, TextBuilder& out) {
    std::size_t i = 1;
    if (i < tag.size() && tag[i] == '/') ++i;
    std::string name;
    while (i < tag.size() && (is_ascii_alpha(tag[i]) || (tag[i] >= '0' && tag[i] <= '9'))) name += lower(tag[i++]);
    if (name == "br") {
        out.line_break();
    } else if (std::find(block_tags.begin(), block_tags.end(), name) != block_tags.end()) {
        out.block_break();
    }
}

}  // namespace

std::string html_as_text(std::string_view html) {
    TextBuilder out;
    TagEnds tags(html);
    for (std::size_t i = 0; i < html.size();) {
        const char c = html[i];
        if (c == '<') {
            if (const auto end = tags.tag_end(i)) {
                take_tag(html.substr(i, *end - i), out);
                i = *end;
                continue;
            }
        } else if (c == '&') {
            const auto semicolon = html.find(';', i);
            if (semicolon != std::string_view::npos && semicolon - i <= 10) {
                if (const auto value = reference_value(html.substr(i + 1, semicolon - i - 1))) {
                    std::string utf8;
                    platform::append_utf8(utf8, *value);
                    out.put(utf8);
                    i = semicolon + 1;
                    continue;
                }
            }
        } else if (is_html_space(c)) {
            out.space();
            ++i;
            continue;
        }
        out.put(html.substr(i, 1));
        ++i;
    }
    return out.take();
}

namespace {

// How far ahead a closing mark is looked for: emphasis, code and links in a question
// are short, and a text full of unclosed marks must not take long to read.
constexpr std::size_t longest_span = 256;

std::string_view ahead(std::string_view text, std::size_t from) {
    const std::string_view rest = text.substr(std::min(from, text.size()), longest_span);
    return rest.substr(0, rest.find('\n'));
}

// The run of the emphasis mark at `at` ("*", "**", "_", "__"), when one of one or two
// marks opens an emphasis closed later on the same line: its inside and where the
// closing run ends.
struct Emphasis {
    std::string_view inside;
    std::size_t end;
};

std::optional<Emphasis> emphasis_at(std::string_view text, std::size_t at) {
    const char mark = text[at];
    std::size_t run = 0;
    while (at + run < text.size() && text[at + run] == mark) ++run;
    if (run > 2) return std::nullopt;
    const std::size_t from = at + run;
    if (from >= text.size() || text[from] == ' ' || text[from] == '\n') return std::nullopt;
    if (mark == '_' && at > 0 && is_word_char(text[at - 1])) return std::nullopt;
    const std::string_view marks = text.substr(at, run);
    const std::string_view line = ahead(text, from);
    for (std::size_t found = line.find(marks, 1); found != std::string_view::npos; found = line.find(marks, found + 1)) {
        const std::size_t close = from + found;
        const bool longer_run = close + run < text.size() && text[close + run] == mark;
        const bool after_word = mark == '_' && close + run < text.size() && is_word_char(text[close + run]);
        if (text[close - 1] != ' ' && !longer_run && !after_word) return Emphasis{text.substr(from, close - from), close + run};
    }
    return std::nullopt;
}

// A link "[text](target)" or image "![text](target)" at `at`: its text and its end.
std::optional<Emphasis> link_at(std::string_view text, std::size_t at) {
    const std::size_t open = text[at] == '!' ? at + 1 : at;
    if (open >= text.size() || text[open] != '[') return std::nullopt;
    const std::string_view line = ahead(text, open);
    const auto close = line.find("](");
    if (close == std::string_view::npos) return std::nullopt;
    const auto end = line.find(')', close + 2);
    if (end == std::string_view::npos) return std::nullopt;
    return Emphasis{line.substr(1, close - 1), open + end + 1};
}

}  // namespace

std::string markdown_as_text(std::string_view markdown) {
    std::string out;
    for (std::size_t i = 0; i < markdown.size();) {
        const char c = markdown[i];
        if ((i == 0 || markdown[i - 1] == '\n') && c == '#') {
            std::size_t j = i;
            while (j < markdown.size() && markdown[j] == '#') ++j;
            if (j < markdown.size() && markdown[j] == ' ') {
                i = j + 1;
                continue;
            }
        }
        std::optional<Emphasis> span;
        if (c == '*' || c == '_') {
            span = emphasis_at(markdown, i);
        } else if (c == '[' || c == '!') {
            span = link_at(markdown, i);
        } else if (c == '`') {
            const std::string_view line = ahead(markdown, i + 1);
            const auto close = line.find('`');
            if (close != std::string_view::npos) {
                out.append(line.substr(0, close));
                i += close + 2;
                continue;
            }
        }
        if (span) {
            out += markdown_as_text(span->inside);
            i = span->end;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace banks
