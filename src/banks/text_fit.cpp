/*
 * Fits texts into the fixed-width lines of a record and joins record lines back into one text.
 * wrap_text cuts the text at each "\n" into paragraphs and hands each to wrap_paragraph, which
 * breaks it at spaces or, for a word too long, mid-word. one_line flattens a text to a single cut
 * line instead. All of them work on bytes, so width counts bytes.
 */
#include "banks/text_fit.h"

#include <algorithm>

namespace banks {

std::string_view trim_blanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // A text of spaces and tabs only gives an empty view.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

namespace {

std::string_view trim_right_spaces(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    // Only spaces are dropped here, not tabs.
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// Appends the lines of one paragraph (a text without "\n"), stopping once `limit` lines
// are there.
void wrap_paragraph(std::string_view paragraph, std::size_t width, std::size_t limit, std::vector<std::string>& lines) {
    std::string_view rest = trim_right_spaces(paragraph);
    // An empty paragraph still takes a line, so blank lines inside the text stay.
    if (rest.empty()) {
        lines.emplace_back();
        return;
    }
    // limit is max_lines + 1, so one line too many can be gathered and wrap_text can tell the text
    // was cut.
    while (!rest.empty() && lines.size() < limit) {
        if (rest.size() <= width) {
            lines.emplace_back(rest);
            return;
        }
        // rfind looks at index width too, so a space just past a full line counts: "abcd efg" at
        // width 4 breaks at index 4, giving "abcd".
        const auto space = rest.rfind(' ', width);
        const std::string_view before =
            space == std::string_view::npos ? std::string_view{} : trim_right_spaces(rest.substr(0, space));
        // No space, or only spaces before it: the line is cut hard at width.
        if (before.empty()) {
            lines.emplace_back(rest.substr(0, width));
            rest.remove_prefix(width);
        } else {
            lines.emplace_back(before);
            rest.remove_prefix(space);
        }
        // Drops the spaces the break left at the start of the next line.
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    }
}

}  // namespace

WrappedText wrap_text(std::string_view text, std::size_t width, std::size_t max_lines) {
    // Blank lines at the end are no part of the text: without them, any line past the
    // last one wanted means the text was cut.
    const auto last = text.find_last_not_of(" \t\n");
    text = last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
    WrappedText wrapped;
    const std::size_t limit = max_lines + 1;
    // Stops once the extra line is there, so a long text is not wrapped past it.
    for (std::size_t from = 0; !text.empty() && wrapped.lines.size() < limit;) {
        const auto end = std::min(text.find('\n', from), text.size());
        wrap_paragraph(text.substr(from, end - from), width, limit, wrapped.lines);
        // The last paragraph has no "\n" after it; going on would search from past the end.
        if (end == text.size()) break;
        from = end + 1;
    }
    if (wrapped.lines.size() > max_lines) {
        wrapped.cut = true;
        wrapped.lines.resize(max_lines);
    }
    return wrapped;
}

LineText one_line(std::string_view text, std::size_t width) {
    std::string line(text);
    std::replace(line.begin(), line.end(), '\n', ' ');
    // A text of exactly width characters fits and is not cut.
    if (line.size() <= width) return {std::move(line), false};
    line.resize(width);
    // Spaces left at the cut are dropped, so a cut line can be shorter than width.
    return {std::string(trim_right_spaces(line)), true};
}

std::string joined_lines(std::span<const std::string> lines) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!trim_blanks(lines[i]).empty()) kept = i + 1;
    std::string text;
    for (std::size_t i = 0; i < kept; ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

}  // namespace banks
