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
bool is_word_char(char c) {
    return is_ascii_alpha(c) || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Tags that end a line of text where they open or close.
constexpr std::array<std::string_view, 16> block_tags{"p",  "div", "li", "ul", "ol",    "h1",         "h2",  "h3",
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

// Answers "where is the first position from `from` on that passes the test", remembering
// the answer: the markdown reader asks with ever larger `from`, so each finder walks its
// text once.
class NextFinder {
public:
    template <typename Test>
    std::size_t next(std::size_t from, std::size_t size, Test test) {
        // The answer kept stands when it was looked for from no later than `from` and
        // lies at or after it: nothing between passed the test.
        const bool kept = searched_from_ <= from && (found_ == none || found_ >= from);
        if (!kept) {
            std::size_t at = from;
            while (at < size && !test(at)) ++at;
            found_ = at < size ? at : none;
            searched_from_ = from;
        }
        return found_;
    }

    static constexpr std::size_t none = std::string_view::npos;

private:
    std::size_t searched_from_ = std::string_view::npos;
    std::size_t found_ = none;
};

// A span of marked text: its inside and where it ends.
struct Span {
    std::string_view inside;
    std::size_t end;
};

class MarkdownReader {
public:
    explicit MarkdownReader(std::string_view text) : text_(text) {}

    std::string read() {
        std::string out;
        for (std::size_t i = 0; i < text_.size();) {
            const char c = text_[i];
            if ((i == 0 || text_[i - 1] == '\n') && c == '#') {
                std::size_t j = i;
                while (j < text_.size() && text_[j] == '#') ++j;
                if (j < text_.size() && text_[j] == ' ') {
                    i = j + 1;
                    continue;
                }
            }
            std::optional<Span> span;
            if (c == '*' || c == '_') span = emphasis_at(i);
            if (c == '[' || c == '!') span = link_at(i);
            if (c == '`') {
                const std::size_t close = next_char(code_, i + 1, '`');
                if (close < line_end(i)) {
                    out.append(text_.substr(i + 1, close - i - 1));
                    i = close + 1;
                    continue;
                }
            }
            if (span) {
                out += MarkdownReader(span->inside).read();
                i = span->end;
                continue;
            }
            out += c;
            ++i;
        }
        return out;
    }

private:
    std::size_t next_char(NextFinder& finder, std::size_t from, char c) {
        return finder.next(from, text_.size(), [this, c](std::size_t at) { return text_[at] == c; });
    }
    std::size_t line_end(std::size_t from) {
        const std::size_t end = next_char(line_ends_, from, '\n');
        return end == NextFinder::none ? text_.size() : end;
    }

    // Whether a run of `run` marks at `at` can close an emphasis: the whole run, after
    // something other than a blank, and for "_" not inside a word.
    bool closes(std::size_t at, char mark, std::size_t run) const {
        if (at == 0 || text_[at - 1] == ' ' || text_.size() - at < run) return false;
        for (std::size_t k = 0; k < run; ++k)
            if (text_[at + k] != mark) return false;
        const std::size_t after = at + run;
        if (after < text_.size() && text_[after] == mark) return false;
        return !(mark == '_' && after < text_.size() && is_word_char(text_[after]));
    }

    // An emphasis opened by the run of one or two marks at `at` and closed later on the
    // same line.
    std::optional<Span> emphasis_at(std::size_t at) {
        const char mark = text_[at];
        std::size_t run = 0;
        while (at + run < text_.size() && text_[at + run] == mark) ++run;
        if (run > 2) return std::nullopt;
        const std::size_t from = at + run;
        if (from >= text_.size() || text_[from] == ' ' || text_[from] == '\n') return std::nullopt;
        if (mark == '_' && at > 0 && is_word_char(text_[at - 1])) return std::nullopt;
        NextFinder& finder = closers_[(mark == '_' ? 2 : 0) + run - 1];
        const std::size_t close =
            finder.next(from + 1, text_.size(), [&](std::size_t p) { return closes(p, mark, run); });
        if (close == NextFinder::none || close >= line_end(from)) return std::nullopt;
        return Span{text_.substr(from, close - from), close + run};
    }

    // A link "[text](target)" or image "![text](target)" at `at`, on one line.
    std::optional<Span> link_at(std::size_t at) {
        const std::size_t open = text_[at] == '!' ? at + 1 : at;
        if (open >= text_.size() || text_[open] != '[') return std::nullopt;
        const std::size_t close = link_middles_.next(open + 1, text_.size(), [this](std::size_t p) {
            return text_[p] == ']' && p + 1 < text_.size() && text_[p + 1] == '(';
        });
        const std::size_t end = close == NextFinder::none ? NextFinder::none : next_char(link_ends_, close + 2, ')');
        if (end == NextFinder::none || end >= line_end(open)) return std::nullopt;
        return Span{text_.substr(open + 1, close - open - 1), end + 1};
    }

    std::string_view text_;
    NextFinder line_ends_, code_, link_middles_, link_ends_;
    std::array<NextFinder, 4> closers_;  // "*", "**", "_", "__"
};

}  // namespace

std::string markdown_as_text(std::string_view markdown) { return MarkdownReader(markdown).read(); }

}  // namespace banks
